#pragma once

#include "SignallingTestClient.h"
#include "signalling/presence/QadXmppClientObserver.h"
#include "testsupport/ScriptedDevicePeer.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace signallingtest {

inline const QString kPeerPassword = QStringLiteral("pw-peer");
inline const QString kObserverId = QStringLiteral("observer");

// Waits until `condition` holds, running the event loop meanwhile.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Registers the accounts (user parts) with the peer password.
inline bool addPeerAccounts(testsupport::ProsodyServer& server, const QStringList& users)
{
    for (const QString& user : users)
        if (!server.addAccount(user, kPeerPassword))
            return false;
    return true;
}

// A peer on line as user/resource, or null.
inline std::unique_ptr<testsupport::ScriptedDevicePeer> peerOnline(const testsupport::ProsodyServer& server,
                                                                   const QString& user, const QString& resource)
{
    auto peer = std::make_unique<testsupport::ScriptedDevicePeer>();
    if (!peer->connectTo(server, user, kPeerPassword, resource))
        return nullptr;
    return peer;
}

// Starts the observer as "observer.acme" and waits for its roster.
inline bool startObserved(QadXmppClientObserver& observer, const testsupport::ProsodyServer& server)
{
    QSignalSpy roster(&observer, &QadXmppClientBase::rosterReceived);
    observer.startObserver(pointFor(server, kObserverId, kPeerPassword), false);
    return roster.wait(kWaitMs) || roster.count() > 0;
}

inline QString observerFullJid(const testsupport::ProsodyServer& server)
{
    return server.jid(accountOf(kObserverId)) + QStringLiteral("/console");
}

} // namespace signallingtest
