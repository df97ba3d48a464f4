#pragma once

#include "remote/base/Error.h"

#include <QString>

#include <utility>

namespace remote::filesys {

// Limits of a path this side will touch.
constexpr int kMaxPathBytes = 4096;     // the whole path, UTF-8
constexpr int kMaxComponentBytes = 255; // one name in it, UTF-8

// Codes of this side's path errors that have no name of their own.
constexpr base::ErrorCode kInvalidObjectName = base::ErrorCode(1013);
constexpr base::ErrorCode kNotAFolder = base::ErrorCode(1014);
constexpr base::ErrorCode kAlreadyExists = base::ErrorCode(9);

// Whether a path from outside may be used at all: empty → INVALID_ARG;
// holding NUL or not absolute → 1013; over 4096 bytes, or a name in it over
// 255 bytes → NAME_TOO_LONG (1003). Such a path is refused before anything
// touches the disk, so it is never cut short at a NUL nor taken relative to
// the working folder.
base::Error checkPath(const QString& path);
// The same rules without the limit on the whole path, for what is reached
// one name at a time from an open folder, however deep.
base::Error checkPathNames(const QString& path);

// The answer to a path that leads out of the folder a host shares:
// ACCESS_DENIED "Path is outside the shared folder".
base::Error outsideSharedFolder();
bool isOutsideSharedFolder(const base::Error& error);

// The canonical absolute form of an existing path (links, "." and ".."
// resolved), in native separators; NOT_FOUND with integer -1 otherwise.
std::pair<QString, base::Error> canonicalizePath(const QString& path);

// Every `takeOut` in the path replaced by `putIn`; always OK.
std::pair<QString, base::Error> toPlatformSeparatorPath(const QString& path, const QString& putIn,
                                                        const QString& takeOut);

} // namespace remote::filesys
