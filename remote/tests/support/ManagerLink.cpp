/*
 * Wires each manager's outgoing requests to the other through a zero timer, so the receiver does
 * not run inside the sender's emit.
 */
#include "remote/tests/support/ManagerLink.h"

#include <QTimer>

namespace remote::testing {

using proto::RemoteSessionManager;
using signaling::IqRequest;

ManagerLink::ManagerLink(const std::shared_ptr<RemoteSessionManager>& a, const QString& aJid,
                         const std::shared_ptr<RemoteSessionManager>& b, const QString& bJid)
{
    join(a, aJid, b);
    join(b, bJid, a);
}

void ManagerLink::join(const std::shared_ptr<RemoteSessionManager>& from, const QString& fromJid,
                       const std::shared_ptr<RemoteSessionManager>& to)
{
    // Weak, because the connection holds this lambda and must not keep the peer alive.
    const std::weak_ptr<RemoteSessionManager> target = to;
    connect(from.get(), &RemoteSessionManager::outgoingRequest, this, [this, fromJid, target](IqRequest::_ptr request) {
        if (m_cut || !request)
            return;
        request->setFrom(fromJid);
        QTimer::singleShot(0, this, [this, target, request] {
            const auto manager = target.lock();
            // The state is checked again on delivery, so a cut also drops what is still in flight.
            if (m_cut || !manager)
                return;
            if (request->type() == QXmppIq::Set)
                manager->onIncomingRequest(request);
            else
                manager->onIncomingReply(request);
        });
    });
}

} // namespace remote::testing
