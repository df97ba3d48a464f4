/*
 * Names the commands and JSON keys once for the handler and the transmitter, so that both ends of
 * a session use the same strings.
 */
#pragma once

#include <QString>

// The vocabulary of the "remote-process" content.
namespace remote::handler {

inline const QString CMD_PROC_LIST = QStringLiteral("proc-list");
inline const QString CMD_PROC_KILL = QStringLiteral("proc-kill");
inline const QString CMD_OPT_PROC_LIST = QStringLiteral("list");
inline const QString CMD_OPT_PID = QStringLiteral("pid");
inline const QString CMD_OPT_PROC_NAME = QStringLiteral("name");

} // namespace remote::handler
