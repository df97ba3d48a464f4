#pragma once

#include <QString>

// The last non-empty component of `path` split at `separator` ("/" when
// empty); the path itself when it has none.
QString itemNameFromPath(const QString& path, QString separator);
