/*
 * Parses, prints and compares versions of four numbers with a validity flag. Parsing rejects the
 * whole text on the first bad component, and comparison takes the flag into account before the
 * numbers.
 */
#include "foundation/takeover/Version.h"

#include <QStringList>

#include <tuple>

namespace common {

Version::Version(int major, int minor, int build, int revision)
    : m_components{{major, minor, build, revision}}
    , m_valid(major >= 0 && minor >= 0 && build >= 0 && revision >= 0)
{
}

Version Version::parseVersion(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    Version version;
    // version is still invalid here, as m_valid is set only after every part has passed.
    if (parts.size() > 4)
        return version;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // Also catches an empty text, which split() returns as one empty part, and gaps as in
        // "1..2".
        if (part.isEmpty())
            return Version();
        // toInt() alone would accept a sign, as in "+1" or "-1".
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Version();
        }
        bool ok = false;
        const int value = part.toInt(&ok);
        // Digits alone can still overflow an int, as 2147483648 does.
        if (!ok)
            return Version();
        version.m_components[static_cast<size_t>(i)] = value;
    }
    version.m_valid = true;
    return version;
}

QString Version::toString() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_components[0])
        .arg(m_components[1])
        .arg(m_components[2])
        .arg(m_components[3]);
}

bool Version::operator<(const Version& other) const
{
    // Components compare as numbers from the left, so 10.9 is below 10.15; false sorts before
    // true.
    return std::tie(m_valid, m_components) < std::tie(other.m_valid, other.m_components);
}

bool Version::operator==(const Version& other) const
{
    return m_valid == other.m_valid && m_components == other.m_components;
}

} // namespace common
