#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

// Folders and files of the demo that only its user may read, and the
// random bytes its secrets are made of. Header-only: the demo's parts and
// the tests that start them build it in.
namespace testsupport::demo {

inline const QFileDevice::Permissions PRIVATE_FOLDER =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

inline bool makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, PRIVATE_FOLDER);
}

// Whether `path` is a folder that nobody but its owner can enter or change.
inline bool isPrivateFolder(const QString& path)
{
    const QFileInfo folder(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    return folder.isDir() && !folder.isSymLink() && (folder.permissions() & others) == 0;
}

inline bool writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size();
}

inline QByteArray freshBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace testsupport::demo
