/*
 * Translates the error that ended a session into the window's closing state, text and transfer
 * code. It starts from the struct's defaults, a failed state with cancelled transfers, and
 * overrides just the fields in which an error differs.
 */
#include "filemanager/controller/SessionClosing.h"

#include <QCoreApplication>

using namespace remote::proto;

SessionClosing sessionClosing(SessionError error)
{
    SessionClosing closing;
    switch (error) {
    case PEER_IS_OFFLINE:
        // The device went away: its transfers say so rather than naming a
        // system error.
        closing.text = QCoreApplication::translate(
            "FileManagerController", "Disconnected. Session has been interrupted due to the network error.");
        closing.transferCode = remote::base::EXPIRED;
        break;
    case CHANNEL_CONNECTION_ERROR:
    case SIGNALING_ERROR:
    case SIGNALING_TIMEOUT:
        closing.text = QCoreApplication::translate(
            "FileManagerController", "Disconnected. Session has been interrupted due to the network error.");
        closing.transferCode = remote::base::FAIL;
        break;
    case END_SESSION:
        // The one case that leaves the Failed state; transferCode keeps its default, CANCELED.
        closing.state = SessionClosing::Closed;
        closing.text = QCoreApplication::translate(
            "FileManagerController", "Disconnected. Endpoint user has terminated the session.");
        closing.shownAsClosed = true;
        break;
    case SESSION_TIMEOUT:
        closing.text = QCoreApplication::translate(
            "FileManagerController", "Disconnected. Remote session expired due to inactivity timeout");
        closing.transferCode = remote::base::TIMEOUT;
        // state stays Failed here, so shownAsClosed does not imply Closed and the two fields have
        // to be read separately.
        closing.shownAsClosed = true;
        break;
    // An error not listed above keeps the defaults and gets only a text.
    default:
        closing.text = QCoreApplication::translate("FileManagerController", "Disconnected");
        break;
    }
    return closing;
}
