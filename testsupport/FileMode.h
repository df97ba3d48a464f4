#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace testsupport {

// The permission bits of a file or folder (0777 mask); 0 when it is missing.
inline uint fileModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

} // namespace testsupport
