#pragma once

#include <QLatin1String>

// The road of a native portal call through QML: the bridge emits
// portalRequest(id, kind, params) and the QML answerer replies with
// Transport.portalResponse(id, {status, code, data}).
//
//   kind            params                          data of a success
//   "relayUrl"      {}                              the relay URL (text)
//   "deviceDetails" {"token"}                       {"device_info": {...}}
//   "takeoverLink"  {"token", "variant"}            the portal's link answer
//   "toolLink"      {"token", "tool"}               the portal's link answer
namespace portal::request {

inline const QLatin1String RelayUrl("relayUrl");
inline const QLatin1String DeviceDetails("deviceDetails");
inline const QLatin1String TakeoverLink("takeoverLink");
inline const QLatin1String ToolLink("toolLink");

inline const QLatin1String Token("token");
inline const QLatin1String Variant("variant");
inline const QLatin1String Tool("tool");

// How long a call waits for its answer by default.
constexpr int DefaultTimeoutMs = 30000;

} // namespace portal::request
