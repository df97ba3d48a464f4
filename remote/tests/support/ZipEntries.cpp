#include "remote/tests/support/ZipEntries.h"

#include <quazip/quazip.h>

namespace testsupport {

QStringList zipEntryNames(const QString& path)
{
    QuaZip zip(path);
    QStringList names;
    if (!zip.open(QuaZip::mdUnzip))
        return names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        names.append(zip.getCurrentFileName());
    return names;
}

} // namespace testsupport
