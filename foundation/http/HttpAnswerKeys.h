#pragma once

#include <QLatin1String>

// Members of the JSON answer the QML bridge receives for each reply part.
namespace transport::answer {

inline const QLatin1String Code("code");
inline const QLatin1String RequestId("requestId");
inline const QLatin1String Error("error");
inline const QLatin1String Payload("payload");
inline const QLatin1String Headers("headers");

} // namespace transport::answer
