#pragma once

#include <QString>

// Body fields of the agent-style host commands and their answers.
namespace hostcommands {
inline const QString LOG_EVENT_ID_FIELD = QStringLiteral("logEventId");
inline const QString RESULT_FIELD = QStringLiteral("result");
inline const QString RESULT_OK = QStringLiteral("ok");
inline const QString ARGS_FIELD = QStringLiteral("args");
inline const QString TYPE_FIELD = QStringLiteral("type");
inline const QString TYPE_ERROR = QStringLiteral("error");
inline const QString INFO_FIELD = QStringLiteral("info");
// Three f, as the agents expect it.
inline const QString INFO_FILE_OFFER = QStringLiteral("file offfer");
inline const QString RET_CODE_FIELD = QStringLiteral("retCode");
inline const QString ID_FIELD = QStringLiteral("id");
inline const QString ERROR_FIELD = QStringLiteral("error");
inline const QString ERROR_CONDITION_FIELD = QStringLiteral("error_condition");
// The answer of a relay check that this build cannot run.
inline const QString ERROR_NOT_SUPPORTED = QStringLiteral("not supported");
} // namespace hostcommands
