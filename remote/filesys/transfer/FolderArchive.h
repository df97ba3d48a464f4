#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FolderBound.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QFile;
class QuaZip;

// Packing a folder into a ZIP archive for a relay upload and unpacking such
// an archive. Single calls on the transfer task's thread that check the
// task's abort flag between entries and chunks.
namespace remote::filesys {

using AbortCheck = std::function<bool()>;

// The archive limit of a packed folder: 50 MiB.
constexpr qint64 kPackedFolderLimit = 52428800;

// Limits an archive must keep before anything of it is unpacked.
constexpr int kMaxArchiveEntries = 100000;
constexpr qint64 kMaxUnpackedBytes = qint64(4) << 30;
constexpr qint64 kMaxUnpackRatio = 200;
constexpr int kMaxEntryNameBytes = 4096;

// Writes the folder as "<name>/" and its content below it into `archive`,
// which is open for writing or openable. Returns the error and the entries
// left out: files that could not be read, and whatever is not a regular
// file or a folder. An archive that grows past `sizeLimit` ends the walk
// with FILE_TOO_LARGE; a folder that cannot be opened or read ends it with
// the walk's error naming it (ACCESS_DENIED or FAIL). With a bound folder
// nothing from outside it is packed: a link that leads out is left out, and
// a folder that lies outside it, or is reached through a link, is refused
// (FolderWalk.h).
std::pair<base::Error, QStringList> zipFolder(const QString& folderPath, QFile* archive, qint64 sizeLimit,
                                              const AbortCheck& isAborted, const BoundFolder& bound = BoundFolder());
base::Error zipFolderContent(const QString& folderPath, QuaZip& zip, QStringList& skipped, qint64 sizeLimit,
                             const AbortCheck& isAborted, const BoundFolder& bound = BoundFolder());

// Unpacks the archive (open for reading, or openable) into `folder`. Every entry is checked first: a name
// that is absolute, holds "..", a backslash or NUL, or is longer than 4096
// bytes, more than 100,000 entries, or more than 4 GiB (or 200 times the
// archive) unpacked refuse the whole archive with 1013 and nothing is
// written. Links are never followed nor made. An unpack that is refused or
// aborted removes what it created, and only that.
base::Error extractArchive(const QString& folder, QFile* archive, const AbortCheck& isAborted);
// The same into the open folder `folderFd`; `folder` names it in texts.
base::Error extractArchive(int folderFd, const QString& folder, QFile* archive, const AbortCheck& isAborted);

} // namespace remote::filesys
