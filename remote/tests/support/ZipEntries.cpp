#include "remote/tests/support/ZipEntries.h"

#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>

namespace testsupport {

QStringList zipEntryNames(const QString& path)
{
    QuaZip zip(path);
    QStringList names;
    if (!zip.open(QuaZip::mdUnzip))
        return names;
    // The entry's information holds its name whole; getCurrentFileName
    // cuts it at 256 bytes.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        names.append(zip.getCurrentFileInfo(&info) ? info.name : QString());
    }
    return names;
}

} // namespace testsupport
