/*
 * Names the members under which ServiceJson writes and reads a service record; both ends of a
 * session must agree on these texts, so a changed one reads as absent at a peer that keeps the old
 * one.
 */
#pragma once

#include "remote/handler/HandlerNames.h" // CMD_OPT_TOKEN

#include <QString>

// JSON keys of a service record.
namespace remote::base::ServiceFields {

inline const QString& TOKEN = handler::CMD_OPT_TOKEN;
inline const QString STAGE = QStringLiteral("progress-stage");
inline const QString NAME = QStringLiteral("name");
inline const QString DISPLAY = QStringLiteral("display");
inline const QString GROUP = QStringLiteral("group");
inline const QString ACCEPT = QStringLiteral("accept");
inline const QString TYPE = QStringLiteral("type");
inline const QString PID = QStringLiteral("pid");
inline const QString START_TYPE = QStringLiteral("starttype");
inline const QString STATE = QStringLiteral("state");
inline const QString DEPENDENTS = QStringLiteral("dep");

} // namespace remote::base::ServiceFields
