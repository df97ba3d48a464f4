/*
 * Turns a local path into a file URL for the desktop's opener, refusing an empty path before any
 * request.
 */
#include "platform/FileOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool FileOpener::open(const QString& filePath)
{
    if (filePath.isEmpty())
        return false;
    const QUrl url = QUrl::fromLocalFile(filePath);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
