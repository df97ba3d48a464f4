#pragma once

#include <QImage>
#include <QString>

namespace testsupport {

// The root window of an X display as xwd (Debian's x11-apps) dumps it, as an
// RGB32 image; a null image when xwd fails or writes what is not a 32-bit
// ZPixmap dump. Tests compare what a viewer shows with it. `authority`
// names the display's X authority file, when it has one.
QImage dumpDisplay(const QString& display, int timeoutMs, const QString& authority = QString());

} // namespace testsupport
