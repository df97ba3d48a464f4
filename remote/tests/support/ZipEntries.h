#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// The entry names of the ZIP archive at `path`, in the archive's order;
// empty when it cannot be opened.
QStringList zipEntryNames(const QString& path);

} // namespace testsupport
