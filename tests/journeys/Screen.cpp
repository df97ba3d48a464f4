/*
 * Runs the xdotool and xwd programs to act on the X display and to read it back, and sorts pixels
 * by colour. Window searches, geometry, typing and key presses all go through one xdotool call
 * that blocks until the program ends or WAIT_MS runs out. Both kinds of picture share one xwd
 * decoder, which gives a null image for a dump it cannot read. The colour tests take single pixels
 * of such images and keep no state.
 */
#include "tests/journeys/Screen.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

namespace journeys {

bool xdotool(const QStringList& arguments, QString* output)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // A timeout, a failed start, a crash and a non-zero exit all count as failure, and `output` is
    // then left as it was.
    if (!tool.waitForFinished(WAIT_MS) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    return true;
}

QStringList windowsNamed(const QString& title)
{
    QString found;
    // The title is escaped and anchored at both ends, so a longer title that merely contains it
    // does not match. The result is not checked: after a failure `found` is still empty and so is
    // the list.
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
            &found);
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QRect windowGeometry(const QString& window)
{
    QString shell;
    if (window.isEmpty() || !xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &shell))
        return {};
    QHash<QString, int> values;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        // "WIDTH=800" splits at 5 into the key WIDTH and the value 800.
        const int equals = line.indexOf(QLatin1Char('='));
        values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

namespace {

QImage xwdImage(const QStringList& arguments)
{
    QProcess xwd;
    xwd.start(QStringLiteral("xwd"), arguments + QStringList{QStringLiteral("-silent")});
    if (!xwd.waitForFinished(WAIT_MS) || xwd.exitCode() != 0)
        return {};
    const QByteArray dump = xwd.readAllStandardOutput();
    // The header: 25 big-endian 32-bit fields, then the window's name.
    constexpr int FIELDS = 25;
    if (dump.size() < FIELDS * 4)
        return {};
    const auto field = [&](int index) { return qFromBigEndian<quint32>(dump.constData() + index * 4); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                  bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    // The pixels follow the header and a colour table of 12 bytes an entry: a 104-byte header with
    // 256 colours puts them at 104 + 3072 = 3176.
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    // True colour, least significant byte first, packed in three or four
    // bytes a pixel.
    const quint32 bytesPerPixel = bitsPerPixel / 8;
    // The width limit is tested before the width is multiplied, which keeps the 32-bit product
    // small: at most 16384 * 4 = 65536.
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || byteOrder != 0 || width == 0 || width > 16384 || height > 16384
        || bytesPerLine < width * bytesPerPixel || dump.size() < pixels + qint64(bytesPerLine) * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < int(height); ++y) {
        // Rows are stepped by bytesPerLine, not by width, since a row may end in padding.
        const auto* line = reinterpret_cast<const uchar*>(dump.constData() + pixels + qint64(bytesPerLine) * y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (quint32 x = 0; x < width; ++x) {
            const uchar* pixel = line + x * bytesPerPixel;
            out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
    }
    return image;
}

} // namespace

QImage screenImage()
{
    return xwdImage({QStringLiteral("-root")});
}

QImage windowImage(const QString& window)
{
    return xwdImage({QStringLiteral("-id"), window});
}

bool type(const QString& text)
{
    // Without a window argument the keys go to whichever window has the keyboard focus, so click
    // into the target first.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool key(const QString& name)
{
    return xdotool({QStringLiteral("key"), name});
}

bool isGrey(QRgb pixel)
{
    return qAbs(qRed(pixel) - qGreen(pixel)) < 12 && qAbs(qGreen(pixel) - qBlue(pixel)) < 12 && qRed(pixel) > 120
           && qRed(pixel) < 200;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 90;
}

bool isLight(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 248 && qGreen(pixel) > 248 && qBlue(pixel) > 248;
}

bool isOnlineGreen(QRgb pixel)
{
    return qGreen(pixel) > 180 && qRed(pixel) < 120 && qBlue(pixel) > 100 && qBlue(pixel) < 170;
}

bool isOfflineGrey(QRgb pixel)
{
    // Each channel may be at most 9 away: red passes from 151 to 169.
    return qAbs(qRed(pixel) - 0xA0) < 10 && qAbs(qGreen(pixel) - 0xA4) < 10 && qAbs(qBlue(pixel) - 0xAA) < 10;
}

bool isFailedRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

} // namespace journeys
