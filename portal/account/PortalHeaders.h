#pragma once

#include <QLatin1String>

// Request headers of the portal and of the audit-log endpoint that name the
// signed-in user's company and session.
namespace portal::headers {

inline const QLatin1String Scope("X-SCOPE");
inline const QLatin1String AuthType("X-AUTH-TYPE");
inline const QLatin1String AuthToken("X-AUTH-TOKEN");

} // namespace portal::headers
