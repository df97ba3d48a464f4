#pragma once

#include <QString>

// The vocabulary of the "remote-info" content. The result sits inside "reply"
// under the command's own name.
namespace remote::handler {

inline const QString CMD_SYSINFO = QStringLiteral("system-info");
inline const QString CMD_SYSINFO_METRICS = QStringLiteral("sysinfo-metrics");

} // namespace remote::handler
