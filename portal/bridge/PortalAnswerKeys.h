#pragma once

#include <QLatin1String>

// Members of a portal answer as the QML portal client hands it to the native
// side: {"status", "code", "data"}. Success is status 1 with the default
// code 1.
namespace qmltransport::keys {

inline const QLatin1String Status("status");
inline const QLatin1String Code("code");
inline const QLatin1String Data("data");

constexpr int StatusSuccess = 1;
constexpr int CodeDefault = 1;

} // namespace qmltransport::keys
