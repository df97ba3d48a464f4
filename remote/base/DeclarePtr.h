#pragma once

// The pointer aliases live with the foundation, which uses them too.
#include "foundation/common/DeclarePtr.h"
