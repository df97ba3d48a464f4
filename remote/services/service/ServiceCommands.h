#pragma once

#include "remote/handler/HandlerNames.h" // CMD_OPT_TOKEN

#include <QString>

// The vocabulary of the "remote-service" content. A state change or query
// names its service in "servname" and may name its command's token; the
// side running a command pushes its final state as "serv-progress".
namespace remote::handler {

inline const QString CMD_SERV_LIST = QStringLiteral("serv-list");
inline const QString CMD_SERV_START = QStringLiteral("serv-start");
inline const QString CMD_SERV_STOP = QStringLiteral("serv-stop");
inline const QString CMD_SERV_PAUSE = QStringLiteral("serv-pause");
inline const QString CMD_SERV_RESUME = QStringLiteral("serv-resume");
inline const QString CMD_SERV_QUERY = QStringLiteral("serv-query");
inline const QString CMD_SERV_QUERY2 = QStringLiteral("serv-query2");
inline const QString CMD_SERV_RESTART = QStringLiteral("serv-restart");
inline const QString CMD_SERV_STATUS = QStringLiteral("serv-command-status");
inline const QString CMD_SERV_PROGRESS = QStringLiteral("serv-progress");
inline const QString CMD_SERV_CONFIG = QStringLiteral("serv-config");

inline const QString CMD_OPT_SERV_QUERYNAME = QStringLiteral("servname");
inline const QString CMD_OPT_SERV_LIST = QStringLiteral("list");

// The command text of each service::Service::Command, by value.
inline const QString kServiceCommandTexts[] = {
    CMD_SERV_START, CMD_SERV_RESUME, CMD_SERV_STOP, CMD_SERV_PAUSE, CMD_SERV_QUERY, CMD_SERV_QUERY2, CMD_SERV_RESTART,
};

} // namespace remote::handler
