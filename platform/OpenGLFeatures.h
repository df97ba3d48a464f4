#pragma once

#include <QJsonArray>

namespace OpenGL {

// The OpenGL features this machine's graphics stack should avoid, as entries
// of Qt's OpenGL bug list. Nothing is detected on this platform: Qt's own
// handling stays in force and the list is empty.
QJsonArray detectBlacklistedFeatures();

} // namespace OpenGL
