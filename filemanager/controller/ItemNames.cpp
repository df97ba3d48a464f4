/*
 * Works on item names and paths as plain strings, without looking at any file system. Paths can
 * come with the separator of either side: one function splits at it directly, while the folder
 * test first turns both paths into "/" form and cleans them, so that they can be compared as
 * prefixes.
 */
#include "filemanager/controller/ItemNames.h"

#include "filemanager/model/FileListNames.h"

#include <QDir>
#include <QStringList>

QString itemNameFromPath(const QString& path, QString separator)
{
    if (separator.isEmpty())
        separator = PATH_SEPARATOR;
    const QStringList parts = path.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    // Searching from the end skips trailing separators: "/a/b/" splits into "", "a", "b", "" and
    // gives "b", while "/" has only empty parts.
    for (auto part = parts.crbegin(); part != parts.crend(); ++part)
        if (!part->isEmpty())
            return *part;
    return path;
}

bool isUsableItemName(const QString& name, const QString& separator)
{
    return !(name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
             || name.contains(QLatin1Char('/')) || name.contains(QChar(0))
             || (!separator.isEmpty() && name.contains(separator)));
}

namespace {

// Cleaned in "/" form; a path that climbs above its root keeps its leading
// "..", which no folder prefix matches.
QString cleaned(const QString& path, const QString& separator)
{
    QString slashed = path;
    if (separator != PATH_SEPARATOR)
        slashed.replace(separator, PATH_SEPARATOR);
    return QDir::cleanPath(slashed);
}

} // namespace

bool isInsideFolder(const QString& folder, const QString& path, QString separator)
{
    if (separator.isEmpty())
        separator = PATH_SEPARATOR;
    QString prefix = cleaned(folder, separator);
    if (prefix.isEmpty() || prefix == QLatin1String("."))
        return false;
    // The closing separator keeps "/home/ab" from counting as inside "/home/a"; the root "/"
    // already ends with one.
    if (!prefix.endsWith(PATH_SEPARATOR))
        prefix += PATH_SEPARATOR;
    const QString inner = cleaned(path, separator);
    return inner.size() > prefix.size() && inner.startsWith(prefix);
}
