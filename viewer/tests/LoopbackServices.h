#pragma once

#include "testsupport/ViewerTraffic.h"

namespace testviewer {

using testsupport::keepViewerTrafficOnLoopback;

} // namespace testviewer
