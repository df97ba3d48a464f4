#include "filemanager/controller/SessionClosing.h"

#include <QCoreApplication>

using namespace remote::proto;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FileManagerController", text);
}

} // namespace

SessionClosing sessionClosing(SessionError error)
{
    SessionClosing closing;
    switch (error) {
    case PEER_IS_OFFLINE:
    case CHANNEL_CONNECTION_ERROR:
    case SIGNALING_ERROR:
    case SIGNALING_TIMEOUT:
        closing.text = tr("Disconnected. Session has been interrupted due to the network error.");
        closing.transferCode = remote::base::FAIL;
        break;
    case END_SESSION:
        closing.state = SessionClosing::Closed;
        closing.text = tr("Disconnected. Endpoint user has terminated the session.");
        closing.shownAsClosed = true;
        break;
    case SESSION_TIMEOUT:
        closing.text = tr("Disconnected. Remote session expired due to inactivity timeout");
        closing.transferCode = remote::base::TIMEOUT;
        closing.shownAsClosed = true;
        break;
    default:
        closing.text = tr("Disconnected");
        break;
    }
    return closing;
}
