#pragma once

// Registers the images of the confirmation library's widgets; the library is
// static, so its resources are registered by the first widget that needs them.
void initConfirmResources();
