#pragma once

namespace signalling {

// Makes the QML pages of this library (the device pages) reachable; they
// live in a static library, so a program registers them explicitly.
void initSignallingResources();

} // namespace signalling
