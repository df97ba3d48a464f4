#pragma once

// A file manager window over a remote-file job whose connection the test
// drives through its states by hand. The "remote" side is this computer's
// file system served as the session's provider, and transfers run over the
// loopback relay, so the window's transfer pane moves real files.

#include "filemanager/controller/FileManagerController.h"
#include "filemanager/window/HuxFileManagerDlg.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/tests/FakeConnection.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/handler/DataHandler.h"
#include "remote/proto/RemoteConfig.h"

#include <QTimer>

#include <memory>

namespace windowtest {

using namespace remote::proto;

// Every feature of the file manager: upload items 1 and 2, download 1 to 4,
// control 2 and 3.
inline std::shared_ptr<RemoteConfig> allFeatures()
{
    const auto versions = [](std::initializer_list<int> list) {
        ContentDescription::Items items;
        for (int version : list)
            items.append({PROTO_NONE, TRANSPORT_NONE, version});
        return items;
    };
    RemoteContent content(REMOTE_FILE);
    content.description = ContentDescription({{DESCRIPTION_UPLOAD, versions({1, 2})},
                                              {DESCRIPTION_DOWNLOAD, versions({1, 2, 3, 4})},
                                              {DESCRIPTION_CONTROL, versions({2, 3})}});
    return std::make_shared<RemoteConfig>(RemoteConfig({content}));
}

// A data connection the test moves through its states; suspending and
// resuming answer on a later turn, as a device does.
class DrivenConnection : public remote::client::RemoteConnectionToHost
{
public:
    explicit DrivenConnection(std::shared_ptr<RemoteConfig> contents)
        : RemoteConnectionToHost(nullptr, nullptr)
        , m_session(std::make_shared<jobstest::FakeSession>())
    {
        m_session->contents = std::move(contents);
        using Files = remote::handler::ProviderDataHandler<remote::filesys::FileSysProvider>;
        dispatcher()->addHandler(std::make_shared<Files>(std::make_shared<remote::filesys::LocalFileSysProvider>(),
                                                         REMOTE_FILE, CLIENT_KORVINAL));
    }

    std::shared_ptr<Session> session() const override { return m_session; }
    void connect() override {}
    void disconnect(SessionError error) override { drive(CLOSED, error); }
    bool isSuspensionSupported() const override { return suspensionSupported; }
    bool suspend() override
    {
        ++suspends;
        later([this] { drive(SUSPENDED); });
        return true;
    }
    bool resume() override
    {
        ++resumes;
        later([this] {
            drive(RESUMING);
            drive(CONNECTED);
        });
        return true;
    }

    // At CLOSED the session first takes `error`.
    void drive(State state, SessionError error = OK)
    {
        if (state == CLOSED)
            m_session->setError(error);
        setState(state);
    }

    bool suspensionSupported = true;
    int suspends = 0;
    int resumes = 0;

private:
    template <typename Then>
    void later(Then then)
    {
        QTimer::singleShot(0, &m_timerContext, then);
    }

    std::shared_ptr<jobstest::FakeSession> m_session;
    QObject m_timerContext;
};

// A remote-file job over a driven connection, without an application: the
// test makes its window.
class DrivenFileJob : public RemoteFileJob
{
public:
    explicit DrivenFileJob(std::shared_ptr<RemoteConfig> contents = allFeatures())
        : wire(std::make_shared<DrivenConnection>(std::move(contents)))
    {
        setDevice(QStringLiteral("device-token"), QStringLiteral("Office PC"), 42);
    }

    std::shared_ptr<DrivenConnection> wire;

protected:
    void doStart() override
    {
        attachConnection(wire, std::static_pointer_cast<RemoteFileJob>(shared_from_this()));
        markConnecting();
    }
    void doOnConnecting() override {}
};

// A job that links when its session is accepted, as the real one does,
// and after a lost session connects again over a new wire.
class RelinkingFileJob : public DrivenFileJob
{
public:
    int restarts = 0;

protected:
    void doOnConnecting() override { setLinked(); }
    void doRestart() override
    {
        ++restarts;
        detachConnection();
        wire = std::make_shared<DrivenConnection>(allFeatures());
        attachConnection(wire, std::static_pointer_cast<RemoteFileJob>(shared_from_this()));
        markConnecting();
    }
};

// A started job and its shown window.
struct Window
{
    explicit Window(std::shared_ptr<RemoteConfig> contents = allFeatures(), const QString& relayUrl = QString())
        : Window(std::make_shared<DrivenFileJob>(std::move(contents)), relayUrl)
    {
    }
    Window(std::shared_ptr<DrivenFileJob> driven, const QString& relayUrl)
        : job(std::move(driven))
    {
        job->start();
        window = new HuxFileManagerDlg(job);
        window->setServiceUrl(relayUrl);
        window->show();
    }
    ~Window() { delete window; }

    FileManagerController* controller() const { return window->controller(); }
    int state() const { return controller()->currentState(); }
    void drive(remote::client::ConnectionToHost::State state, SessionError error = OK)
    {
        job->wire->drive(state, error);
    }

    std::shared_ptr<DrivenFileJob> job;
    HuxFileManagerDlg* window = nullptr;
};

} // namespace windowtest
