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
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits,
                     kMaxMemLevel - (kMaxWindowBits - windowBits) / 2, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    const uLong bound = deflateBound(&stream, uLong(plain.size()));
    QByteArray out(kHeaderBytes + int(bound), Qt::Uninitialized);
    const quint32 size = quint32(plain.size());
    out[0] = char(size >> 24);
    out[1] = char(size >> 16);
    out[2] = char(size >> 8);
    out[3] = char(size);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + kHeaderBytes);
    stream.avail_out = uInt(bound);
    const int status = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        return {};
    out.resize(kHeaderBytes + int(written));
    return out;
}

} // namespace common
