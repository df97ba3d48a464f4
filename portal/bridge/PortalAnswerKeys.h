#pragma once

#include <QLatin1String>

// Members of a portal answer as the QML portal client hands it to the native
// side: {"status", "code", "data"}. Success is status 1 with the default
// code 1.
namespace qmltransport::keys {

inline const QLatin1String Status("status");
inline const QLatin1String Code("code");
inline const QLatin1String Data("data");
// The session link in the data of a link answer.
inline const QLatin1String Link("link");

constexpr int StatusSuccess = 1;
constexpr int CodeDefault = 1;

} // namespace qmltransport::keys
