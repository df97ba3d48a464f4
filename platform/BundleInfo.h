#pragma once

#include <QString>

namespace platform {

// Stand-in for the system's bundle information: the values of an application
// bundle's <bundle>/Contents/Info.plist (an XML property list).
class BundleInfo
{
public:
    // The text of the top-level key, or empty text when the bundle, its
    // property list or the key is missing or the list cannot be read.
    static QString value(const QString& bundlePath, const QString& key);
};

} // namespace platform
