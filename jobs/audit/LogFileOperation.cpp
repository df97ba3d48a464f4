/*
 * Files the names and the folder of each operation under the shared entries. itemFolder reads
 * `remote` when called, so the flag must be set before these methods.
 */
#include "jobs/audit/LogFileOperation.h"

namespace app::audit {

using namespace file_entries;

void LogFileDelete::fileName(const QString& path)
{
    sourceName(*this, fileNameOf(path));
    itemFolder(folderOf(path));
}

void LogFileRename::fileNames(const QString& source, const QString& destination)
{
    sourceName(*this, fileNameOf(source));
    itemFolder(folderOf(source));
    destName(*this, fileNameOf(destination));
}

void LogFileMakeDir::dirName(const QString& path)
{
    destName(*this, fileNameOf(path));
    itemFolder(folderOf(path));
}

void LogFileFavorite::alias(const QString& path, const QString& oldAlias, const QString& newAlias)
{
    sourceName(*this, oldAlias);
    destName(*this, newAlias);
    // The path is itself the favourite folder, so it is not split.
    itemFolder(path);
}

} // namespace app::audit
