#pragma once

// Registers the console's window images (product icon and logo, the
// connection dialogs' icons). The widget library is static, so its resources
// are registered by the first window that needs them; the console may call
// this at start so that early questions carry the product icon.
void initWidgetResources();
