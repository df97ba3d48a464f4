#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/ListingRecords.h"

#include <QDateTime>
#include <QString>

#include <utility>

// The file operations this side runs on its own disk. Plain synchronous
// functions without shared state, safe on any thread; the local provider
// runs them on the thread pool. Every path first passes the path rules.
namespace remote::filesys {

using FileOperationPair = std::pair<FileOperationResponse, base::Error>;

// Renames an item. An existing destination of the same kind is replaced only
// with `overwrite` (else 9); one of the other kind gives 1013. A replaced
// destination is parked beside itself until the rename succeeded, and put
// back when it failed. A link is renamed, never its target.
FileOperationPair rename(const QString& source, const QString& destination, bool overwrite);

// Copies a file (a folder fails) with the same overwrite rules as rename.
FileOperationPair copy(const QString& source, const QString& destination, bool overwrite);

// Removes a file, a link (never what it points to) or a folder with all its
// contents; ACCESS_DENIED when that fails, possibly part way.
FileOperationPair erase(const QString& path);

// Creates a folder with its missing parents; 9 with the folder's path when
// it exists, FAIL when it cannot be made. Flags and permissions are not
// applied: the folder gets the platform's default mode.
FileOperationPair makeDir(const QString& path, File::Flags flags, File::Permissions permissions);

// The first free "name(n).suffix" beside an existing item, n counting on from
// the number the name already ends with; empty after 10001 taken names.
QString getAvailableVersion(const QString& path);

// Sets the modification time (and the access time to now); true on success.
bool setFileTime(const QString& path, const QDateTime& modified);

// The template with its trailing "XXXXXX" replaced so that the name does not
// exist at this moment. No file is made; empty when no name was found.
QString getTempFileName(const QString& nameTemplate);

// The template with its trailing "XXXXXX" replaced by random letters and
// digits, for a name its caller makes exclusively (and draws again when it
// is taken); empty for a template without them.
QString randomTempName(const QString& nameTemplate);

} // namespace remote::filesys
