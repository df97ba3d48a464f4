#pragma once

#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/tests/support/HostFileService.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"

#include <QString>

#include <initializer_list>
#include <memory>

class QXmppClient;

namespace testsupport {

class ProsodyServer;

// A console's remote-file session with a device over a running prosody, as
// the file manager has it: the console's RemotingClient on an XMPP client of
// its own, a FakeAgent with FakeHost accepting "remote-file" with the list,
// download, upload and control rights, and HostFileService serving a fresh
// temporary "disk" with the rights the test grants. The server needs the
// accounts "console" and "agent" with the passwords "pw-console" and
// "pw-agent". GUI thread only.
class FileSession
{
public:
    FileSession(ProsodyServer& server, std::initializer_list<remote::proto::DescriptionType> deviceRights);
    ~FileSession();

    FileSession(const FileSession&) = delete;
    FileSession& operator=(const FileSession&) = delete;

    // Signs both ends in and opens the session; false, with lastError(),
    // when any step did not finish within `timeoutMs`.
    bool open(int timeoutMs);
    const QString& lastError() const { return m_error; }

    FakeAgent& agent() { return *m_agent; }
    FakeHost& host() { return *m_host; }
    HostFileService& device() { return *m_device; }
    const std::shared_ptr<remote::client::RemoteConnectionToHost>& connection() const { return m_connection; }
    // The console's RemoteFileSysProvider of the session.
    const std::shared_ptr<remote::filesys::FileSysProvider>& files() const { return m_files; }

private:
    ProsodyServer& m_server;
    std::unique_ptr<QXmppClient> m_console;
    std::unique_ptr<FakeAgent> m_agent;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<HostFileService> m_device;
    std::shared_ptr<remote::proto::RemoteSessionManager> m_manager;
    remote::client::RemotingClient::_ptr m_client;
    std::shared_ptr<remote::client::RemoteConnectionToHost> m_connection;
    std::shared_ptr<remote::filesys::FileSysProvider> m_files;
    QString m_error;
};

} // namespace testsupport
