#pragma once

#include <QString>

namespace platform {

// Stand-in for the workspace's "open this file with its application": the
// desktop's opener gets the file's URL. Tests catch the call with
// QDesktopServices::setUrlHandler("file", ...).
class FileOpener
{
public:
    // True when the desktop accepted the request; false for an empty path or
    // when no opener took it.
    static bool open(const QString& filePath);
};

} // namespace platform
