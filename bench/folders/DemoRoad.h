#pragma once

#include "bench/folders/PacedLink.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/proto/RemoteSessionManager.h"
#include "signalling/client/QadXmppClientBase.h"
#include "testsupport/demo/DemoService.h"

#include <QJsonObject>
#include <QNetworkProxy>
#include <QString>

#include <memory>

namespace bench {

// The file manager's road through the demo service's own processes: its
// prosody, its relay (kv_demorelay) and its host program (kv_hostpeer) run
// as programs of their own, and this process is the console, signed in as
// the demo's console signs in: the company's console account, through the
// fake portal's proxy (or a hop in front of it), with the console's
// remote-file session to the demo device on that client. The console's
// relay transfers take the same road, as the console's stored proxy setting
// gives them. GUI thread only.
class DemoRoad
{
public:
    // How the console reaches the portal's proxy: straight, through a hop
    // that holds small segments to it until it acknowledges the one before
    // (as a proxy that leaves TCP_NODELAY off), or through a hop that
    // passes what it sends at about 12 Mbit/s.
    enum class Link { Direct, Holding, SlowUplink };

    DemoRoad() = default;
    ~DemoRoad();
    DemoRoad(const DemoRoad&) = delete;
    DemoRoad& operator=(const DemoRoad&) = delete;

    // Starts the service in `folder` with the demo programs of
    // `programDir`; false, with error(), when a part did not start.
    bool start(const QString& folder, const QString& programDir);
    // Takes a service that already runs (the demo program's, with the real
    // console), from what it printed when it was up.
    bool attach(const QJsonObject& description);
    // Signs the console in over `link` (again, when the link changed) and
    // opens a fresh remote-file session to the demo device; false, with
    // error(), when a step did not finish.
    bool openSession(Link link);
    const QString& error() const { return m_error; }

    // The session's provider of the device's files.
    const std::shared_ptr<remote::filesys::FileSysProvider>& files() const { return m_files; }
    // The demo relay and the device's shared folder.
    QString relayUrl() const;
    QString deviceRoot() const;
    // The proxy of the console's road, for its transfers and for curl.
    QNetworkProxy consoleProxy() const;

private:
    bool fail(const QString& why);
    bool signIn(Link link);
    void closeSession();
    quint16 portalProxyPort() const;

    std::unique_ptr<testsupport::demo::DemoService> m_service;
    QJsonObject m_description;
    std::unique_ptr<PacedLink> m_holding;
    std::unique_ptr<PacedLink> m_slowUplink;
    Link m_link = Link::Direct;
    QNetworkProxy m_consoleProxy;
    std::unique_ptr<QadXmppClientBase> m_console;
    std::shared_ptr<remote::proto::RemoteSessionManager> m_manager;
    remote::client::RemotingClient::_ptr m_client;
    std::shared_ptr<remote::client::RemoteConnectionToHost> m_connection;
    std::shared_ptr<remote::filesys::FileSysProvider> m_files;
    QString m_deviceJid;
    QString m_token;
    QJsonObject m_xmpp;
    QString m_error;
};

} // namespace bench
