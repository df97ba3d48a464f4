#pragma once

// Builders of Tight rectangles as a server writes them: headers, compact
// lengths, one deflate stream per Tight stream, JPEG images.

#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbWire.h"

#include <QByteArray>

#include <turbojpeg.h>
#include <zlib.h>

#include <cstdint>

namespace tightrects {

inline QByteArray header(int x, int y, int w, int h, int32_t encoding = FenViewer::RfbEncoding::Tight)
{
    QByteArray out;
    FenViewer::wire::putU16(out, uint32_t(x));
    FenViewer::wire::putU16(out, uint32_t(y));
    FenViewer::wire::putU16(out, uint32_t(w));
    FenViewer::wire::putU16(out, uint32_t(h));
    FenViewer::wire::putU32(out, uint32_t(encoding));
    return out;
}

inline QByteArray compactLength(int n)
{
    QByteArray out;
    out.append(char((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
    if (n > 0x7F) {
        out.append(char(((n >> 7) & 0x7F) | (n > 0x3FFF ? 0x80 : 0)));
        if (n > 0x3FFF)
            out.append(char(n >> 14));
    }
    return out;
}

inline QByteArray rgb(uint32_t pixel)
{
    QByteArray out;
    out.append(char(pixel >> 16)).append(char(pixel >> 8)).append(char(pixel));
    return out;
}

// One zlib stream across rectangles, flushed after each as a server does.
struct Deflater {
    z_stream zs {};
    Deflater() { deflateInit(&zs, 6); }
    ~Deflater() { deflateEnd(&zs); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    QByteArray operator()(const QByteArray& raw)
    {
        QByteArray out(raw.size() + raw.size() / 8 + 64, '\0');
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        zs.avail_in = uInt(raw.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = uInt(out.size());
        deflate(&zs, Z_SYNC_FLUSH);
        out.resize(out.size() - int(zs.avail_out));
        return out;
    }
};

// An RGB image compressed as JPEG.
inline QByteArray jpegOfPixels(const QByteArray& pixels, int w, int h)
{
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, reinterpret_cast<const unsigned char*>(pixels.constData()), w, w * 3, h, TJPF_RGB, &jpeg, &size,
                TJSAMP_444, 95, 0);
    QByteArray out(reinterpret_cast<const char*>(jpeg), int(size));
    tjFree(jpeg);
    tjDestroy(tj);
    return out;
}

// A flat JPEG whose red differs from green and blue.
inline QByteArray jpegOf(int w, int h, uint8_t value)
{
    QByteArray pixels(w * h * 3, char(value));
    for (int i = 0; i < pixels.size(); i += 3)
        pixels[i] = char(value / 2);
    return jpegOfPixels(pixels, w, h);
}

// Pixels that differ everywhere, from a seed (RGB, 3 bytes each).
inline QByteArray noisyRgb(int w, int h, uint32_t seed)
{
    QByteArray out(w * h * 3, '\0');
    uint32_t v = seed * 2654435761u + 1;
    for (int i = 0; i < out.size(); ++i) {
        v = v * 1103515245u + 12345u;
        out[i] = char(v >> 24);
    }
    return out;
}

// Whole Tight rectangles of a 32-bit, depth-24 screen; the writer keeps the
// four zlib streams a server keeps.
struct TightWriter {
    Deflater streams[4];

    // The server ends a stream (reset bit i of the next rectangle); the next
    // data of that stream starts a new zlib stream.
    void resetStream(int i) { deflateReset(&streams[i].zs); }

    QByteArray fill(int x, int y, int w, int h, uint32_t pixel) { return header(x, y, w, h) + char(0x80) + rgb(pixel); }
    QByteArray jpeg(int x, int y, int w, int h, const QByteArray& image, uint8_t resets = 0)
    {
        return header(x, y, w, h) + char(0x90 | resets) + compactLength(image.size()) + image;
    }
    // Full colour (copy filter) on stream 0, RGB bytes.
    QByteArray fullColour(int x, int y, int w, int h, const QByteArray& pixels)
    {
        return basic(x, y, w, h, 0, QByteArray(), pixels);
    }
    // A palette of 2 to 256 colours; indices one byte each (bits for 2).
    QByteArray palette(int x, int y, int w, int h, int stream, const QVector<uint32_t>& colours,
                       const QByteArray& indices)
    {
        QByteArray head = QByteArray(1, char(1)) + char(colours.size() - 1);
        for (uint32_t c : colours)
            head += rgb(c);
        return basic(x, y, w, h, stream, head, indices);
    }
    QByteArray basic(int x, int y, int w, int h, int stream, const QByteArray& filter, const QByteArray& raw)
    {
        QByteArray out = header(x, y, w, h) + char((stream << 4) | (filter.isEmpty() ? 0 : 0x40)) + filter;
        if (raw.size() < 12)
            return out + raw;
        const QByteArray z = streams[stream](raw);
        return out + compactLength(z.size()) + z;
    }
};

inline QByteArray copyRect(int x, int y, int w, int h, int sx, int sy)
{
    QByteArray out = header(x, y, w, h, FenViewer::RfbEncoding::CopyRect);
    FenViewer::wire::putU16(out, uint32_t(sx));
    FenViewer::wire::putU16(out, uint32_t(sy));
    return out;
}

inline QByteArray updateHeader(int rects)
{
    QByteArray out = QByteArray::fromHex("0000");
    FenViewer::wire::putU16(out, uint32_t(rects));
    return out;
}

} // namespace tightrects
