#pragma once

// Registers the viewer window's images (the library is static); every widget
// that shows one calls it first. Safe to call often.
void initViewerImages();
