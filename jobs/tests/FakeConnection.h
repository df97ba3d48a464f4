/*
 * Lets tests run the job state machine without a network. A test drives a FakeConnection by hand,
 * the state changes come back to ProbeJob through its policy side, and the job notes each signal
 * and hook in its log. Starting and restarting both go through openConnection(), which attaches a
 * new fake each time. A ProbeJob has to be owned by a shared_ptr before it starts, because it
 * hands itself out as one.
 */
#pragma once

#include "jobs/core/ConnectionJob.h"
#include "jobs/core/RemoteJobPolicy.h"
#include "remote/client/ConnectionToHost.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/Session.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace jobstest {

// A session that only remembers how it was closed.
class FakeSession : public remote::proto::Session
{
public:
    FakeSession() : Session(remote::proto::REMOTE_INTERACTION) {}

    std::shared_ptr<remote::proto::RemoteConfig> config() const override { return contents; }
    void closeSession(remote::proto::SessionError error) override { setError(error); }
    void setDataObserver(remote::handler::DataHandlerObserver*) override {}
    void setInfoHandler(const std::shared_ptr<remote::handler::SessionInfoHandler>&) override {}
    void setDataHandler(const std::shared_ptr<remote::handler::SessionDataHandler>&) override {}

    std::shared_ptr<remote::proto::RemoteConfig> contents;
};

// A connection the test drives through its states by hand.
class FakeConnection : public remote::client::ConnectionToHost
{
public:
    FakeConnection() : m_session(std::make_shared<FakeSession>()) {}

    void onStateChanged(remote::proto::Session::State, remote::proto::Session::State) override {}
    std::shared_ptr<remote::proto::Session> session() const override { return m_session; }
    void connect() override {}
    void disconnect(remote::proto::SessionError error) override
    {
        // Every call is recorded, repeated ones too, and then drives the connection to CLOSED
        // itself, as there is no peer to confirm the close.
        disconnects.append(error);
        drive(CLOSED, error);
    }

    // At CLOSED the session first takes `error`.
    void drive(State state, remote::proto::SessionError error = remote::proto::OK)
    {
        // Setting the error before the state lets code that reacts to the change to CLOSED already
        // read the reason.
        if (state == CLOSED)
            m_session->setError(error);
        setState(state);
    }

    QList<remote::proto::SessionError> disconnects;

private:
    std::shared_ptr<FakeSession> m_session;
};

// A job over fake connections that writes what happens to it into `log`:
// "progress <previous> <current>" from its signal, "hook <progress>" from
// its hooks.
class ProbeJob : public ConnectionJob, public RemoteJobPolicy
{
    Q_OBJECT

public:
    explicit ProbeJob(const QString& token, RemoteToolType tool = RemoteToolType::RemoteFile)
        : m_tool(tool)
    {
        // Token "a" gives the name "Device a"; the device id is 7 for every job.
        setDevice(token, QStringLiteral("Device ") + token, 7);
        connect(this, &ConnectionJob::sig_onConnectionProgress, this,
                [this](const ConnectionJobInfo&, ConnectionJobProgress previous, ConnectionJobProgress current) {
                    log.append(QStringLiteral("progress %1 %2").arg(previous).arg(current));
                    // Both lists grow together here, so entry n belongs to the nth "progress" line
                    // of the log, not to its nth line, as hooks write there too.
                    errorsAtSignal.append(sessionError());
                });
    }

    RemoteToolType tool() const override { return m_tool; }
    // The unchecked cast relies on openConnection() attaching nothing but FakeConnection objects.
    // Without a current connection the result is null.
    std::shared_ptr<FakeConnection> fake() const { return std::static_pointer_cast<FakeConnection>(currentConnection()); }
    void link() { setLinked(); }

    QStringList log;
    QList<remote::proto::SessionError> errorsAtSignal;
    QList<remote::proto::SessionError> stops;
    int connectionsMade = 0;
    int restarts = 0;
    int finishes = 0;
    // Finishes again from inside doFinish, as a window closed by it does.
    bool finishAgainInsideFinish = false;

protected:
    void doStart() override { openConnection(); }
    void doStop(remote::proto::SessionError error) override
    {
        stops.append(error);
        if (const auto connection = currentConnection())
            connection->disconnect(error);
    }
    void doRestart() override
    {
        ++restarts;
        // The new fake starts with its own session and an empty list of disconnects; a pointer
        // taken from fake() earlier still means the old one.
        detachConnection();
        openConnection();
    }
    // The hook numbers are literals, so they match the "progress" lines only as long as the enum
    // keeps its values.
    void doOnConnecting() override { log.append(QStringLiteral("hook 1")); }
    void doOnApproving() override { log.append(QStringLiteral("hook 2")); }
    void doOnConnected() override { log.append(QStringLiteral("hook 3")); }
    void doOnSuspended() override { log.append(QStringLiteral("hook 4")); }
    void doOnResuming() override { log.append(QStringLiteral("hook 5")); }
    void doOnClosed() override
    {
        log.append(QStringLiteral("hook 6"));
        ConnectionJob::doOnClosed();
    }
    void doFinish() override
    {
        ++finishes;
        // A finish() that let this nested call through to doFinish() would raise `finishes` above
        // 1 and recurse, so the count shows whether it runs once.
        if (finishAgainInsideFinish)
            finish(NO_ERROR);
    }

private:
    void onPolicyProgress(ConnectionJobProgress progress, remote::proto::SessionError error) override
    {
        updateProgress(progress, error);
    }

    void openConnection()
    {
        ++connectionsMade;
        // shared_from_this() throws when no shared_ptr owns the job. The cast to ProbeJob is
        // needed because that class joins the job with its policy side.
        attachConnection(std::make_shared<FakeConnection>(), std::static_pointer_cast<ProbeJob>(shared_from_this()));
        markConnecting();
    }

    RemoteToolType m_tool;
};

// The same job under another class name.
class OtherProbeJob : public ProbeJob
{
    Q_OBJECT

public:
    using ProbeJob::ProbeJob;
};

} // namespace jobstest
