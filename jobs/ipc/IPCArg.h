/*
 * Holds the payload keys as shared string constants, so that writing and reading code use one
 * spelling. The texts are part of the message format: changing one breaks the exchange with a
 * process still using the old text.
 */
#pragma once

#include <QString>

// JSON member names of IPC command payloads.
namespace remote::ipc::IPCArg {

inline const QString START_LINK = QStringLiteral("link");
inline const QString START_XMPP = QStringLiteral("xmpp");
inline const QString START_USER = QStringLiteral("user");
inline const QString START_POLICY = QStringLiteral("policy");
inline const QString ACTION_NAME = QStringLiteral("name");
inline const QString ACTION_DATA = QStringLiteral("data");
inline const QString TRANSFER_FILE = QStringLiteral("file");
inline const QString TRANSFER_PROGRESS = QStringLiteral("progress");
inline const QString TRANSFER_STATUS = QStringLiteral("status");
inline const QString TRANSFER_ERROR = QStringLiteral("error");

} // namespace remote::ipc::IPCArg
