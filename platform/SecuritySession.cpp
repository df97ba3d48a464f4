#include "platform/SecuritySession.h"

#include <QByteArray>

namespace platform {

// The login session is the one the session manager named in XDG_SESSION_ID;
// the variable is inherited by every program started in that session.
bool SecuritySession::currentSessionId(quint32& id)
{
    const QByteArray value = qgetenv("XDG_SESSION_ID");
    if (value.isEmpty())
        return false;
    bool ok = false;
    const uint number = value.toUInt(&ok, 10);
    if (!ok)
        return false;
    id = number;
    return true;
}

} // namespace platform
