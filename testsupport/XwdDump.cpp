/*
 * Runs xwd on a display's root window, collects the dump from its standard output and copies the
 * pixels into a QImage. The header's own numbers say where the pixels are, so they are checked
 * against the size of the dump before a pixel is read.
 */
#include "testsupport/XwdDump.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

namespace testsupport {

namespace {
// The header's 32-bit fields, big-endian, by index.
constexpr int HEADER_SIZE = 0;
constexpr int PIXMAP_FORMAT = 2;
// A field's index times 4 is its byte offset: the width is read at byte 16.
constexpr int WIDTH = 4;
constexpr int HEIGHT = 5;
constexpr int IMAGE_BYTE_ORDER = 7;
constexpr int BITS_PER_PIXEL = 11;
constexpr int BYTES_PER_LINE = 12;
constexpr int COLOURS = 19;
constexpr int HEADER_FIELDS = 25;
constexpr quint32 Z_PIXMAP = 2;
constexpr int COLOUR_ENTRY_SIZE = 12;
} // namespace

QImage dumpDisplay(const QString& display, int timeoutMs, const QString& authority)
{
    QProcess xwd;
    if (!authority.isEmpty()) {
        // setProcessEnvironment replaces the whole environment, so the variable is added to a copy
        // of the current one; xwd still needs PATH and the like.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XAUTHORITY"), authority);
        xwd.setProcessEnvironment(environment);
    }
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-display"), display, QStringLiteral("-root"),
                                      QStringLiteral("-silent")});
    // The wait also fails when xwd cannot be started. After a timeout the QProcess destructor
    // kills it.
    if (!xwd.waitForFinished(timeoutMs) || xwd.exitCode() != 0)
        return {};
    const QByteArray dump = xwd.readAllStandardOutput();
    // The fixed fields take 25 * 4 = 100 bytes; a shorter dump would be read past its end below.
    if (dump.size() < HEADER_FIELDS * 4)
        return {};
    const auto field = [&dump](int index) { return qFromBigEndian<quint32>(dump.constData() + index * 4); };
    const int width = int(field(WIDTH));
    const int height = int(field(HEIGHT));
    const bool lsbFirst = field(IMAGE_BYTE_ORDER) == 0;
    const qint64 bytesPerLine = field(BYTES_PER_LINE);
    // The pixels follow the header and the colour table: a header of 104 bytes and 256 colours put
    // them at 104 + 256 * 12 = 3176.
    const qint64 start = qint64(field(HEADER_SIZE)) + qint64(field(COLOURS)) * COLOUR_ENTRY_SIZE;
    // A row may be longer than its pixels need, but not shorter. The sums are in 64 bits, so large
    // header values do not wrap.
    if (field(PIXMAP_FORMAT) != Z_PIXMAP || field(BITS_PER_PIXEL) != 32 || width <= 0 || height <= 0
        || bytesPerLine < qint64(width) * 4 || dump.size() < start + bytesPerLine * height)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const char* row = dump.constData() + start + qint64(y) * bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 pixel =
                lsbFirst ? qFromLittleEndian<quint32>(row + x * 4) : qFromBigEndian<quint32>(row + x * 4);
            // The top byte of a pixel carries no colour, so it is replaced by the opaque 0xFF that
            // RGB32 holds: 0x00123456 becomes 0xFF123456.
            out[x] = 0xFF000000u | (pixel & 0xFFFFFFu);
        }
    }
    return image;
}

} // namespace testsupport
