#include "foundation/common/Deflate.h"

#include <zlib.h>

namespace common {

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kMinWindowBits = 9;
constexpr int kMaxWindowBits = MAX_WBITS;
// zlib's own default for its largest window.
constexpr int kMaxMemLevel = 8;
// deflate reaches back at most the window less its lookahead.
constexpr int kLookahead = 262;
// Below this, deflating cannot make a body shorter than storing it, and
// building its Huffman codes costs more than the rest of the message.
constexpr int kStoredBelow = 64;
constexpr int kSlackBytes = 64;

int windowBitsFor(int size)
{
    int bits = kMinWindowBits;
    while (bits < kMaxWindowBits && (1 << bits) < size + kLookahead)
        ++bits;
    return bits;
}

} // namespace

QByteArray deflateQtBlock(const QByteArray& plain)
{
    // qCompress's form of nothing.
    if (plain.isEmpty())
        return QByteArray(kHeaderBytes, '\0');

    const int windowBits = windowBitsFor(plain.size());
    z_stream stream{};
    const int level = plain.size() < kStoredBelow ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits,
                     kMaxMemLevel - (kMaxWindowBits - windowBits) / 2, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(kHeaderBytes + int(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    const quint32 size = quint32(plain.size());
    out[0] = char(size >> 24);
    out[1] = char(size >> 16);
    out[2] = char(size >> 8);
    out[3] = char(size);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    int status = Z_OK;
    // The bound zlib gives can fall a few bytes short for a stored body.
    while (status == Z_OK) {
        const uLong written = stream.total_out;
        if (kHeaderBytes + written == uLong(out.size()))
            out.resize(out.size() + kSlackBytes);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + kHeaderBytes + written);
        stream.avail_out = uInt(out.size() - kHeaderBytes - int(written));
        status = deflate(&stream, Z_FINISH);
    }
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return {};
    out.resize(kHeaderBytes + int(written));
    return out;
}

} // namespace common
