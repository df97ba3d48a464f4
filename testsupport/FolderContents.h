#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace testsupport {

// Every entry below a folder, relative, sorted: "sub/" for a folder, "a.bin
// <SHA-256 hex>" for a file, so two trees compare equal when their names and
// contents are.
inline QStringList folderContents(const QString& root)
{
    QStringList entries;
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (walk.fileInfo().isDir()) {
            entries << relative + QLatin1Char('/');
            continue;
        }
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        entries << relative + QLatin1Char(' ') + QString::fromLatin1(hash.result().toHex());
    }
    entries.sort();
    return entries;
}

} // namespace testsupport
