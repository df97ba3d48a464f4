/*
 * Finds names that nothing holds at the moment of asking, and sets modification times.
 * getAvailableVersion counts upwards and getTempFileName draws at random; both test candidates
 * with pathExists and return an empty string when their tries run out. Nothing is reserved, so a
 * name may be taken before its caller uses it.
 */
#include "remote/filesys/FileOperations.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>

#include <sys/stat.h>
#include <sys/time.h>

namespace remote::filesys {

namespace {

constexpr int kVersionCandidates = 10001;
constexpr int kTempNameTries = 100;
const QLatin1String kTempPlaceholder("XXXXXX");

bool pathExists(const QByteArray& native)
{
    // lstat does not follow links, so a dangling link counts as taken.
    struct stat info;
    return ::lstat(native.constData(), &info) == 0;
}

} // namespace

QString getAvailableVersion(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString suffix = info.suffix();
    // Only the last suffix is split off: "a.tar.gz" gives base "a.tar" and becomes "a.tar(1).gz".
    QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();

    static const QRegularExpression numbered(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    quint64 counter = 1;
    const QRegularExpressionMatch match = numbered.match(base);
    if (match.hasMatch()) {
        bool fits = false;
        const quint64 number = match.captured(2).toULongLong(&fits);
        base = match.captured(1);
        // "report(3)" continues as base "report" with counter 4; a number too large for 64 bits
        // starts again at 1.
        counter = fits ? number + 1 : 1;
    }
    for (int i = 0; i < kVersionCandidates; ++i, ++counter) {
        if (counter == 0)
            counter = 1;
        // The arg() with several texts fills all places in one pass, so a "%1" within a file name
        // stays as it is.
        const QString candidate = suffix.isEmpty()
            ? QStringLiteral("%1/%2(%3)").arg(folder, base, QString::number(counter))
            : QStringLiteral("%1/%2(%3).%4").arg(folder, base, QString::number(counter), suffix);
        if (!pathExists(QFile::encodeName(candidate)))
            return candidate;
    }
    return QString();
}

bool setFileTime(const QString& path, const QDateTime& modified)
{
    if (path.isEmpty() || path.contains(QChar(0)) || !modified.isValid())
        return false;
    const qint64 ms = modified.toMSecsSinceEpoch();
    struct timeval times[2];
    ::gettimeofday(&times[0], nullptr);
    times[1].tv_sec = ms / 1000;
    times[1].tv_usec = (ms % 1000) * 1000;
    // Before 1970 the remainder is negative: -1500 ms gives -1 s and -500000 us, turned here into
    // -2 s and 500000 us.
    if (times[1].tv_usec < 0) {
        times[1].tv_sec -= 1;
        times[1].tv_usec += 1000000;
    }
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

QString randomTempName(const QString& nameTemplate)
{
    if (!nameTemplate.endsWith(kTempPlaceholder) || nameTemplate.contains(QChar(0)))
        return QString();
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = nameTemplate.left(nameTemplate.size() - kTempPlaceholder.size());
    for (int i = 0; i < kTempPlaceholder.size(); ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))]);
    return name;
}

QString getTempFileName(const QString& nameTemplate)
{
    for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
        const QString name = randomTempName(nameTemplate);
        // An empty name means an unusable template, so it ends the loop at once.
        if (name.isEmpty() || !pathExists(QFile::encodeName(name)))
            return name;
    }
    return QString();
}

} // namespace remote::filesys
