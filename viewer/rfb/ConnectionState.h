#pragma once

#include <QMetaType>

namespace FenViewer {

// The connection states the RFB client reports to the window.
enum ConnectionState : int {
    Idle = 0,
    Error = 1,
    Error_Fen = 2,
    Error_Busy = 3,
    Error_Auth = 4,
    Error_XmppAgentServiceUnavailable = 5,
    Error_UnexpectedResponse = 6,
    Connecting = 7,
    Connected_P2P = 8,
    Connected_Relay = 9,
    Response_Error = 10,
    UserState = 11,
    Error_Deny = 12,
    Checking = 13,
};

// The state's name; empty for values outside 0-13.
const char* ConnectionStateToString(ConnectionState state);

} // namespace FenViewer

Q_DECLARE_METATYPE(FenViewer::ConnectionState)
