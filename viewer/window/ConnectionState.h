#pragma once

// The connection states live with the RFB client that reports them.
#include "viewer/rfb/ConnectionState.h"
