#include "filemanager/controller/ItemNames.h"

#include "filemanager/model/FileListNames.h"

#include <QStringList>

QString itemNameFromPath(const QString& path, QString separator)
{
    if (separator.isEmpty())
        separator = PATH_SEPARATOR;
    const QStringList parts = path.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (auto part = parts.crbegin(); part != parts.crend(); ++part)
        if (!part->isEmpty())
            return *part;
    return path;
}
