#pragma once

// The console's launcher is the one both programs share.
#include "foundation/launcher/AppLauncher.h"
