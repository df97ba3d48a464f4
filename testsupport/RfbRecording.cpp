/*
 * Reads a recorded server byte stream with its text index back into memory, runs the external
 * program that writes such a folder, and measures how far two images differ. Loading parses the
 * tab-separated index lines into updates and rectangles, whose offsets and lengths are kept as
 * read. It also remembers the folder, because framebuffers stay on disk and are read one at a time
 * on request, so load() has to come before framebuffer(). Generating and comparing use no state of
 * a loaded recording.
 */
#include "testsupport/RfbRecording.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <cstdlib>

namespace testsupport {

namespace {
// Leaves `out` untouched when the file cannot be opened; `error` may be null.
bool readAll(const QString& path, QByteArray& out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    out = file.readAll();
    return true;
}
} // namespace

bool RfbRecording::load(const QString& folder, QString* error)
{
    mFolder = folder;
    QByteArray info, updatesText, rectsText;
    // Stops at the first file that cannot be read, so `error` names that one. The old updates and
    // rects are still in place then, though the stream may already be replaced.
    if (!readAll(folder + "/stream.bin", stream, error) || !readAll(folder + "/info.txt", info, error)
        || !readAll(folder + "/updates.tsv", updatesText, error) || !readAll(folder + "/rects.tsv", rectsText, error))
        return false;
    const QList<QByteArray> size = info.trimmed().split(' ');
    width = size.value(0).toInt();
    height = size.value(1).toInt();
    updates.clear();
    for (const QByteArray& line : updatesText.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        // Drops short lines, such as the empty piece that split() yields after a final newline.
        if (f.size() < 5)
            continue;
        // A line without columns 5 and 6 keeps the size from info.txt.
        Update u {QString::fromLatin1(f[1]), f[2].toLongLong(), f[3].toLongLong(), f[4].toInt(), width, height};
        if (f.size() >= 7) {
            u.width = f[5].toInt();
            u.height = f[6].toInt();
        }
        updates.append(u);
    }
    rects.clear();
    for (const QByteArray& line : rectsText.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 10)
            continue;
        Rect r;
        r.update = f[0].toInt();
        r.offset = f[2].toLongLong();
        r.length = f[3].toLongLong();
        r.x = f[4].toInt();
        r.y = f[5].toInt();
        r.w = f[6].toInt();
        r.h = f[7].toInt();
        r.encoding = f[8].toInt();
        r.kind = QString::fromLatin1(f[9]);
        rects.append(r);
    }
    // toInt() gives 0 for missing or malformed text, so a bad info.txt ends here too. An empty
    // rectangle list is accepted.
    if (width <= 0 || height <= 0 || updates.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty recording in ") + folder;
        return false;
    }
    return true;
}

// Gives an empty array when the file for that update cannot be read, with no reason reported.
QByteArray RfbRecording::framebuffer(int update) const
{
    QByteArray fb;
    readAll(mFolder + QStringLiteral("/fb_%1.raw").arg(update), fb, nullptr);
    return fb;
}

bool RfbRecording::generate(const QString& generator, const QString& folder, int width, int height, int repeats,
                            QString* error, const QString& suite)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(generator,
                  {folder, QString::number(width), QString::number(height), QString::number(repeats), suite});
    // Blocks for up to ten minutes. A generator that never started, ran out of time, crashed or
    // returned non-zero counts as failed.
    const bool ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (!ok && error)
        *error = QStringLiteral("generator failed: ") + QString::fromLocal8Bit(process.readAll());
    return ok;
}

// The top byte of a pixel is ignored. For one pair 0x102030 and 0x0F2233 the channels differ by 3,
// 2 and 1: maxChannel is 3, and over two pixels, the other one equal, meanChannel is 6 / (2 * 3) =
// 1.
PixelDifference comparePixels(const uint32_t* a, const uint32_t* b, qint64 pixels)
{
    PixelDifference d;
    qint64 sum = 0;
    for (qint64 i = 0; i < pixels; ++i) {
        const uint32_t x = a[i] & 0xFFFFFF, y = b[i] & 0xFFFFFF;
        if (x == y)
            continue;
        ++d.differentPixels;
        for (int shift = 0; shift < 24; shift += 8) {
            const int diff = std::abs(int((x >> shift) & 0xFF) - int((y >> shift) & 0xFF));
            sum += diff;
            d.maxChannel = std::max(d.maxChannel, diff);
        }
    }
    d.meanChannel = pixels ? double(sum) / double(pixels * 3) : 0;
    return d;
}

} // namespace testsupport
