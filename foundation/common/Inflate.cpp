#include "foundation/common/Inflate.h"

#include <zlib.h>

namespace common {

namespace {
constexpr int kHeaderBytes = 4;
constexpr int kInflateChunk = 64 * 1024;
} // namespace

quint32 declaredInflatedSize(const QByteArray& packed)
{
    if (packed.size() < kHeaderBytes)
        return 0;
    const auto* header = reinterpret_cast<const uchar*>(packed.constData());
    return (quint32(header[0]) << 24) | (quint32(header[1]) << 16) | (quint32(header[2]) << 8) | quint32(header[3]);
}

InflateResult inflateQtBlock(const QByteArray& packed, quint32 maxBytes, QByteArray& out, int* zlibStatus)
{
    out.clear();
    if (packed.size() < kHeaderBytes)
        return InflateResult::TooShort;
    const quint32 declared = declaredInflatedSize(packed);
    if (declared > maxBytes)
        return InflateResult::DeclaredTooLarge;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return InflateResult::NoMemory;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData() + kHeaderBytes));
    stream.avail_in = static_cast<uInt>(packed.size() - kHeaderBytes);

    out.reserve(static_cast<int>(qMin<quint32>(declared, 1024u * 1024u)));
    int status = Z_OK;
    while (status == Z_OK) {
        const int before = out.size();
        const int room = static_cast<int>(qMin<quint64>(kInflateChunk, quint64(maxBytes) + 1 - quint64(before)));
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - static_cast<int>(stream.avail_out));
        if (quint64(out.size()) > maxBytes) {
            inflateEnd(&stream);
            out.clear();
            return InflateResult::TooLarge;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_BUF_ERROR; // input ended before the stream did
    }
    inflateEnd(&stream);
    if (zlibStatus)
        *zlibStatus = status;
    if (status != Z_STREAM_END) {
        out.clear();
        return InflateResult::Damaged;
    }
    return InflateResult::Ok;
}

} // namespace common
