#pragma once

#include <QString>

#include <cstddef>

namespace remote::filesys {

// Whether `path` is `folder` or lies below it, both canonical paths: by
// their names alone ("/" holds every absolute path).
bool pathLiesIn(const QString& path, const QString& folder);

// Whether the open descriptor lies in `folder` (a canonical path) now, as
// the kernel tells where it is; false when that cannot be told. Checked on
// what was opened, it holds however the path was swapped before.
//
// A folder deeper than the kernel can name (a path longer than PATH_MAX)
// is told by its parents instead: climbed to the first one the kernel
// names, which lies in `folder`, or above it and then `folder` must be the
// very folder (device and inode) that many steps up from the descriptor.
// Nothing is resolved from a path string on the way. A file that deep
// cannot be climbed from: not told, false (see linkLeadsInto).
bool descriptorLiesIn(int fd, const QString& folder);

// Whether the link `name` in the open folder `folderFd` leads into
// `folder`, where `targetFd` is what following it opened. As
// descriptorLiesIn, and for a file deeper than the kernel can name, by the
// folder that holds it under the last name the link (or a link it leads
// to) gives: that folder lies in `folder` and that name there is the very
// file opened.
bool linkLeadsInto(int folderFd, const char* name, int targetFd, const QString& folder);

// The folder `steps` (at least 1) levels above the open folder `fd`,
// opened with `flags` and O_DIRECTORY: by "..", never a link, so the
// parent the kernel knows however the folder was reached; -1 with errno
// where there is none.
int openAbove(int fd, size_t steps, int flags);

} // namespace remote::filesys
