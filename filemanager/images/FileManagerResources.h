#pragma once

// Registers the file manager's images (the library is static); every widget
// of the library that shows one calls it first. Safe to call often.
void initFileManagerResources();
