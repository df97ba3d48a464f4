#pragma once

#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/proto/RemoteSessionManager.h"
#include "signalling/client/QadXmppClientBase.h"
#include "testsupport/demo/DemoService.h"

#include <QNetworkProxy>
#include <QString>

#include <memory>

namespace bench {

// The file manager's road through the demo service's own processes: its
// prosody, its relay (kv_demorelay) and its host program (kv_hostpeer) run
// as programs of their own, and this process is the console, signed in as
// the demo's console signs in: the company's console account, through the
// fake portal's proxy, with the console's remote-file session to the demo
// device on that client. The console's relay transfers take the same proxy,
// as the console's stored proxy setting gives them. GUI thread only.
class DemoRoad
{
public:
    DemoRoad() = default;
    ~DemoRoad();
    DemoRoad(const DemoRoad&) = delete;
    DemoRoad& operator=(const DemoRoad&) = delete;

    // Starts the service in `folder` with the demo programs of `programDir`
    // and signs the console in through `consoleProxy` (the portal's proxy
    // when its port is 0); false, with error(), when a step did not finish.
    bool start(const QString& folder, const QString& programDir, QNetworkProxy consoleProxy = {});
    // Opens a fresh remote-file session to the demo device; false, with
    // error(), when it did not connect.
    bool openSession();
    const QString& error() const { return m_error; }

    // The session's provider of the device's files.
    const std::shared_ptr<remote::filesys::FileSysProvider>& files() const { return m_files; }
    // The demo relay, the device's shared folder, and the portal's proxy.
    QString relayUrl() const;
    QString deviceRoot() const;
    QNetworkProxy portalProxy() const;

private:
    bool fail(const QString& why);

    std::unique_ptr<testsupport::demo::DemoService> m_service;
    QadXmppClientBase m_console;
    std::shared_ptr<remote::proto::RemoteSessionManager> m_manager;
    remote::client::RemotingClient::_ptr m_client;
    std::shared_ptr<remote::client::RemoteConnectionToHost> m_connection;
    std::shared_ptr<remote::filesys::FileSysProvider> m_files;
    QString m_deviceJid;
    QString m_token;
    QString m_error;
};

} // namespace bench
