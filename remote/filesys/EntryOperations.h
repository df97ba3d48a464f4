#pragma once

#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/FileOperations.h"

#include <functional>

#include <sys/stat.h>

// The operations on entries of FileOperations.h for a host's shared folder:
// each entry is reached through an EntryResolver and acted on by its name
// relative to the folder the resolver opened (unlinkat, renameat2,
// mkdirat), so a folder of its path swapped for a link afterwards changes
// nothing. A link on the way refuses the operation as outside the shared
// folder; a link that is the entry itself is erased or renamed as a link.
// Answers and codes are those of FileOperations.h, with paths as the
// entries were reached. Plain synchronous functions, safe on any thread.
namespace remote::filesys {

FileOperationPair erase(const EntryResolver& entries, const QString& path);
FileOperationPair rename(const EntryResolver& entries, const QString& source, const QString& destination,
                         bool overwrite);
FileOperationPair makeDir(const EntryResolver& entries, const QString& path);

// lstat of an entry by its name in its folder; false when it is not there.
bool statEntry(const PlacedEntry& entry, struct stat& info);

// Removes the folder `name` in the open folder with everything below it,
// through a removal walk (FolderWalk.h): without recursion and with few
// descriptors however deep, each entry removed by its name relative to the
// open folder holding it, links as links, and never on another mount than
// the folder's: a folder another file system is mounted on stays whole. An
// entry that cannot be removed, or a folder that cannot be opened, does not
// stop the removal of the rest, but fails it and keeps the folders above
// it; a folder moved or replaced while the walk was below it ends the
// removal, failed. OK, or FAIL with the reason of the first that stayed.
base::Error removeTree(int folderFd, const QByteArray& name);

// The names in an open folder ("." and ".." left out), read through a
// descriptor of its own; empty when it cannot be read.
QList<QByteArray> entryNames(int folderFd);

// A free name from `nameTemplate` (ending in "XXXXXX", drawn at random)
// that `claim` takes (0, or -1 with errno): drawn again while the name is
// taken (EEXIST), a few times; empty when none was taken.
QByteArray claimFreeName(const QString& nameTemplate, const std::function<int(const QByteArray&)>& claim);

// Moves `from` in one open folder to `to` in another (AT_FDCWD for paths)
// in one rename that never replaces an existing `to`: 0, or -1 with errno
// (EEXIST when `to` exists).
int moveWithoutReplacing(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);
// The same move on a file system that has no rename that never replaces
// (RENAME_NOREPLACE), which moveWithoutReplacing falls back to: a file by a
// hard link and the removal of the old name, the link removed again when
// that fails, so it moves whole or not at all; a folder by a check and a
// rename, which are not one step.
int moveWithoutTheNoReplaceFlag(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);

} // namespace remote::filesys
