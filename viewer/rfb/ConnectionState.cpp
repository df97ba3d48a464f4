/*
 * Turns a connection state into its name by indexing a table laid out in the order of the
 * enumerators, so a new state needs its entry at the same position.
 */
#include "viewer/rfb/ConnectionState.h"

namespace FenViewer {

const char* ConnectionStateToString(ConnectionState state)
{
    static const char* const names[] = {"Idle",       "Error",           "Error_Fen",
                                        "Error_Busy", "Error_Auth",      "Error_XmppAgentServiceUnavailable",
                                        "Error_UnexpectedResponse",      "Connecting",
                                        "Connected_P2P",                 "Connected_Relay",
                                        "Response_Error",                "UserState",
                                        "Error_Deny",                    "Checking"};
    const int value = int(state);
    // The bound has to grow with the table: 13 gives "Checking", while 14 and -1 give the empty
    // string.
    return value >= 0 && value <= 13 ? names[value] : "";
}

} // namespace FenViewer
