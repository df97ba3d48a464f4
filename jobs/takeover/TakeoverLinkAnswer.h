#pragma once

#include "jobs/core/JobError.h"
#include "jobs/link/LumovLink.h"

#include <QString>

namespace qmltransport {
class QmlResponse;
}

namespace jobs {

// The portal's answer to a takeover-link request: its data {"status",
// "link", "conn_type": "hux" | "lumov", "takeover_policy": n}, where status
// 1 gives the link and another one names why there is no takeover (2
// offline, 3 not found, 4 not supported, 5 out of scope, 6 forbidden by
// access settings, 7 disabled by the server).
struct TakeoverLinkAnswer
{
    static TakeoverLinkAnswer read(const qmltransport::QmlResponse& answer);

    // NO_ERROR when the answer gives a valid link.
    JobError error = JobError::PORTAL_ERROR;
    LumovLink link;
    // The portal's connection type; without one, the link's kind.
    QString connectionType;
    int policy = 0;
};

} // namespace jobs
