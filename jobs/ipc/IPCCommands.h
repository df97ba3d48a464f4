#pragma once

#include <QMetaType>
#include <QString>

// Command names of the console-viewer IPC; each text equals its name.
namespace remote::ipc::IPCCommands {

// console -> viewer
inline const QString START = QStringLiteral("START");
inline const QString DEVICE_INFO = QStringLiteral("DEVICE_INFO");
inline const QString BRING_WINDOW_TO_TOP = QStringLiteral("BRING_WINDOW_TO_TOP");
inline const QString SHOW = QStringLiteral("SHOW");
inline const QString CLOSE = QStringLiteral("CLOSE");
// viewer -> console
inline const QString AUTH = QStringLiteral("AUTH");
inline const QString LUMOV_AUTH_FAILED = QStringLiteral("LUMOV_AUTH_FAILED");
inline const QString LUMOV_AUTH_SUCCEEDED = QStringLiteral("LUMOV_AUTH_SUCCEEDED");
inline const QString STATUS = QStringLiteral("STATUS");
inline const QString SHOW_ABOUT_DIALOG = QStringLiteral("SHOW_ABOUT_DIALOG");
// connection approval
inline const QString APPROVAL_WAIT = QStringLiteral("APPROVAL_WAIT");
inline const QString APPROVAL_DENY = QStringLiteral("APPROVAL_DENY");
inline const QString APPROVAL_DENY_BY_TIMEOUT = QStringLiteral("APPROVAL_DENY_BY_TIMEOUT");
inline const QString APPROVAL_CANCEL = QStringLiteral("APPROVAL_CANCEL");
// session life
inline const QString ABOUT_TO_CLOSE = QStringLiteral("ABOUT_TO_CLOSE");
inline const QString STOP = QStringLiteral("STOP");
inline const QString DISCONNECTED = QStringLiteral("DISCONNECTED");
inline const QString READY = QStringLiteral("READY");
inline const QString CONNECTION_DIRECTION = QStringLiteral("CONNECTION_DIRECTION");
inline const QString RESTART = QStringLiteral("RESTART");
inline const QString CONNECT = QStringLiteral("CONNECT");
inline const QString RECONNECT = QStringLiteral("RECONNECT");
// telemetry relayed by the viewer, and the user
inline const QString LOG_MIRVAK = QStringLiteral("LOG_MIRVAK");
inline const QString LOG_AUDIT = QStringLiteral("LOG_AUDIT");
inline const QString LOG_RMM = QStringLiteral("LOG_RMM");
inline const QString USER = QStringLiteral("USER");
// takeover actions and files
inline const QString TAKEOVER_ACTION_TO_VIEWER = QStringLiteral("TAKEOVER_ACTION_TO_VIEWER");
inline const QString TAKEOVER_ACTION_FROM_VIEWER = QStringLiteral("TAKEOVER_ACTION_FROM_VIEWER");
inline const QString TRANSFER_FILE = QStringLiteral("TRANSFER_FILE");

// Why a viewer closes: the value of ABOUT_TO_CLOSE, in decimal.
enum ViewerTerminationReason : int {
    TERMINATION_DEFAULT = 0,
    // The window closed: by the user, on CLOSE, or on loss of the IPC link.
    TERMINATION_WINDOW_CLOSED = 1,
    // The window closed itself because the session asked to close everything.
    TERMINATION_SESSION_CLOSED = 2,
};

} // namespace remote::ipc::IPCCommands

Q_DECLARE_METATYPE(remote::ipc::IPCCommands::ViewerTerminationReason)
