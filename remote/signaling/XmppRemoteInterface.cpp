/*
 * Drops the recorded signal connections and empties the list, so calling it again does nothing.
 */
#include "remote/signaling/XmppRemoteInterface.h"

namespace remote::signaling {

void XmppInterfaceBase::disconnectSignaller()
{
    for (const auto& connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

} // namespace remote::signaling
