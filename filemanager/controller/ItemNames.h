#pragma once

#include <QString>

// The last non-empty component of `path` split at `separator` ("/" when
// empty); the path itself when it has none.
QString itemNameFromPath(const QString& path, QString separator);

// False for a name that no folder can hold as one of its items: empty, "."
// or "..", or holding "/", `separator` or NUL. Names from the other side pass
// this before they are joined to a folder, so they never reach outside it.
bool isUsableItemName(const QString& name, const QString& separator);

// True when `path`, once cleaned ("." and ".." resolved, separators
// collapsed), lies below the cleaned `folder`; the folder itself is not
// below itself. Both use `separator` ("/" when empty).
bool isInsideFolder(const QString& folder, const QString& path, QString separator);
