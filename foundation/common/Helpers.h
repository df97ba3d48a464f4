#pragma once

// The small shared helpers of the common namespace in one include.
#include "foundation/common/DisplayFormat.h"
#include "foundation/common/Identifiers.h"
#include "foundation/common/JsonText.h"
#include "foundation/common/NetworkForms.h"
#include "foundation/common/SystemEnv.h"
