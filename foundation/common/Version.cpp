#include "foundation/common/Version.h"
