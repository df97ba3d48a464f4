// Unpacks arbitrary bytes as a ZIP archive into a fresh folder: nothing may
// crash, and nothing may appear outside that folder.
#include "remote/filesys/transfer/FolderArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 0;
    const QString archivePath = sandbox.filePath(QStringLiteral("input.zip"));
    const QString target = sandbox.filePath(QStringLiteral("target"));
    {
        QFile archive(archivePath);
        if (!archive.open(QIODevice::WriteOnly))
            return 0;
        archive.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QDir().mkpath(target);
    QFile archive(archivePath);
    remote::filesys::extractArchive(target, &archive, [] { return false; });
    // Only the archive and the target folder may be in the sandbox.
    const QStringList top = QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (top != QStringList{QStringLiteral("input.zip"), QStringLiteral("target")})
        std::abort();
    QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            std::abort();
    }
    return 0;
}
