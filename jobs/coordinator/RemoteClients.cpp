/*
 * Keeps a remoting client and its session manager for each observer key and ends them together.
 * clientFor builds an entry on first request and attaches its manager to the key's current
 * observer. shutdown walks the same map: it ends the sessions, optionally runs a local event loop
 * until the managers report their ends answered, then detaches and destroys the entries.
 */
#include "jobs/coordinator/RemoteClients.h"

#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"
#include "signalling/manager/XmppClientManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtDebug>

using namespace remote::proto;

namespace jobs {

namespace {
// Item versions of the rights this console understands.
constexpr int kHighestItemVersion = 4;
} // namespace

RemoteClients::RemoteClients() = default;

RemoteClients::~RemoteClients()
{
    // Uses the default wait of 0, so no event loop runs during destruction.
    shutdown();
}

std::shared_ptr<RemoteConfig> RemoteClients::contentOffer()
{
    ContentDescription::Items items;
    // The upper bound is included: versions 0 to 4 give five items, and each of the four rights
    // carries the same five.
    for (int version = 0; version <= kHighestItemVersion; ++version)
        items.append(ContentDescription::DescriptionItem{PROTO_NONE, TRANSPORT_NONE, version});
    const ContentDescription rights{{DESCRIPTION_LIST, items},
                                    {DESCRIPTION_DOWNLOAD, items},
                                    {DESCRIPTION_UPLOAD, items},
                                    {DESCRIPTION_CONTROL, items}};
    auto offer = std::make_shared<RemoteConfig>();
    for (const ContentType type : {REMOTE_INFO, REMOTE_FILE, REMOTE_TAKEOVER}) {
        RemoteContent content(type);
        content.description = rights;
        offer->insert(type, content);
    }
    return offer;
}

remote::client::RemotingClient::_ptr RemoteClients::clientFor(XmppClientManager& xmpp, const QString& key,
                                                              const QString& userName)
{
    QadXmppClientObserver* observer = key.isEmpty() ? nullptr : xmpp.getObserverByKey(key);
    if (!observer) {
        qDebug().noquote() << "no signalling observer for" << key;
        return nullptr;
    }
    auto entry = m_clients.find(key);
    if (entry == m_clients.end()) {
        Client made;
        made.manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        made.manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        made.client = std::make_shared<remote::client::RemotingClient>(made.manager);
        made.client->initialize(CLIENT_KORVINAL, userName);
        made.client->setRemoteConfig(CLIENT_NONE, contentOffer());
        entry = m_clients.emplace(key, std::move(made)).first;
    }
    Client& client = entry->second;
    // boundTo turns null when its observer is destroyed, so a fresh entry and a lost observer both
    // bind here, even if the new observer sits at the old address.
    if (client.boundTo != observer) {
        // A replaced observer took its bindings with it.
        client.manager->disconnectSignaller();
        xmpp.registerXmppRemote(key, client.manager.get(), true);
        client.boundTo = observer;
    }
    return client.client;
}

void RemoteClients::shutdown(int endWaitMs)
{
    for (auto& entry : m_clients)
        entry.second.client->shutdown();
    waitForEndAnswers(endWaitMs);
    // Detaching comes after the wait because the ends and their answers travel over this binding.
    for (auto& entry : m_clients)
        entry.second.manager->disconnectSignaller();
    m_clients.clear();
}

int RemoteClients::unansweredEnds() const
{
    int count = 0;
    for (const auto& entry : m_clients) {
        // An unbound client can send nothing; counting its ends would make the wait run to its
        // limit.
        if (entry.second.boundTo)
            count += entry.second.manager->unansweredEnds();
    }
    return count;
}

void RemoteClients::waitForEndAnswers(int waitMs)
{
    const int unanswered = unansweredEnds();
    if (waitMs <= 0 || unanswered == 0)
        return;
    QElapsedTimer clock;
    clock.start();
    // The ends go out from the event loop and their bytes leave with it.
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    for (const auto& entry : m_clients) {
        // The loop is the connection's context, so the lambda, which holds it by reference, is
        // disconnected when the loop goes. The sum over all clients decides: one manager finishing
        // doesn't stop the wait for another.
        QObject::connect(entry.second.manager.get(), &RemoteSessionManager::sigEndsAnswered, &loop, [this, &loop] {
            if (unansweredEnds() == 0)
                loop.quit();
        });
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const int left = unansweredEnds();
    if (left == 0)
        qInfo("The devices answered %d session ends in %lld ms", unanswered, clock.elapsed());
    else
        qWarning("%d of %d session ends unanswered after %d ms", left, unanswered, waitMs);
}

} // namespace jobs
