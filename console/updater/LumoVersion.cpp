/*
 * Reads dotted version numbers and the text of a version file, and grades how far a new version is
 * ahead of the held one. versionFileText makes text of a reply's bytes; parseVersionFileData takes
 * such text by line position: version, checksum, protocol, viewer protocol.
 */
#include "console/updater/CUpdater.h"

#include <QRegularExpression>
#include <QStringList>

using Level = CUpdater::VersionMajorityLevel;

CUpdater::LumoVersion::LumoVersion(const QString& text, int protocol, int viewerProtocol)
    : protocol(protocol)
    , viewerProtocol(viewerProtocol)
{
    setFromString(text);
}

void CUpdater::LumoVersion::setFromString(const QString& text)
{
    qint32* const parts[] = {&major, &minor, &third, &build};
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // Stops at the first piece that is not a number and leaves the remaining parts as they were:
    // "1.2.x.4" sets only major 1 and minor 2. Pieces past the fourth are ignored.
    for (int i = 0; i < pieces.size() && i < 4; ++i) {
        bool ok = false;
        const int value = pieces.at(i).toInt(&ok);
        if (!ok)
            return;
        *parts[i] = value;
    }
}

QString CUpdater::LumoVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(third).arg(build);
}

bool CUpdater::LumoVersion::operator<(const LumoVersion& other) const
{
    if (major != other.major)
        return major < other.major;
    if (minor != other.minor)
        return minor < other.minor;
    return third < other.third;
}

Level CUpdater::LumoVersion::getVersionVerdict(const LumoVersion& newVersion) const
{
    const auto known = [](int value) { return value != UNDEF_PROTOCOL; };
    // Protocols are compared before the numbers, so a higher known protocol is critical even when
    // the version itself is the same or older.
    if (known(protocol) && known(newVersion.protocol) && protocol < newVersion.protocol)
        return Level::critical;
    if (known(viewerProtocol) && known(newVersion.viewerProtocol) && viewerProtocol < newVersion.viewerProtocol)
        return Level::critical;
    if (major != newVersion.major)
        return major < newVersion.major ? Level::major : Level::actual;
    // A step from 1.2.9 to 1.3.0 counts as major; only a higher third number alone gives minor.
    if (minor != newVersion.minor)
        return minor < newVersion.minor ? Level::major : Level::actual;
    return third < newVersion.third ? Level::minor : Level::actual;
}

QString CUpdater::versionFileText(const QByteArray& reply)
{
    const int end = reply.indexOf('\0');
    return QString::fromUtf8(end < 0 ? reply : reply.left(end));
}

CUpdater::LumoVersion CUpdater::parseVersionFileData(const QString& text)
{
    // Empty lines count: a blank line shifts the lines after it.
    static const QRegularExpression lineEnd(QStringLiteral("(\r\n|\r|\n)"));
    const QStringList lines = text.split(lineEnd, Qt::KeepEmptyParts);
    LumoVersion version;
    version.setFromString(lines.value(0).trimmed());
    if (lines.size() < 2)
        return version;
    version.checksum = lines.at(1).trimmed();
    // A line that is not a number gives UNDEF_PROTOCOL, which getVersionVerdict leaves out of its
    // comparison.
    const auto readProtocol = [&lines](int index) {
        bool ok = false;
        const int value = lines.value(index).toInt(&ok);
        return ok ? value : LumoVersion::UNDEF_PROTOCOL;
    };
    if (lines.size() > 2)
        version.protocol = readProtocol(2);
    if (lines.size() > 3)
        version.viewerProtocol = readProtocol(3);
    return version;
}
