#pragma once

#include "remote/base/DeclarePtr.h"
#include "remote/proto/Session.h"

#include <QJsonObject>
#include <QList>

#include <memory>

namespace remote::client {

// The object a job holds for one session with a device agent: it turns the
// session's states into a short connection state and tells its observers.
class ConnectionToHost : public proto::Session::StateHandler,
                         public std::enable_shared_from_this<ConnectionToHost>,
                         public common::DeclarePtr<ConnectionToHost>
{
public:
    enum State : int {
        NONE = 0,
        CONNECTING = 1,
        APPROVING = 2,
        CONNECTED = 3,
        SUSPENDED = 4,
        RESUMING = 5,
        CLOSED = 6,
    };

    class StateHandler
    {
    public:
        virtual ~StateHandler() = default;
        virtual void onConnectionStateChanged(std::shared_ptr<ConnectionToHost> connection, State state) = 0;
        virtual void onConnectionReady(std::shared_ptr<ConnectionToHost> connection, bool ready) = 0;
        // Every status report of the device's remote-desktop host process,
        // as it arrives (takeover connections only).
        virtual void onConnectionHostReport(std::shared_ptr<ConnectionToHost> connection, const QJsonObject& status)
        {
            Q_UNUSED(connection)
            Q_UNUSED(status)
        }
    };

    using ConnectionObservable = QList<std::weak_ptr<StateHandler>>;

    ~ConnectionToHost() override = default;

    void onStateChanged(proto::Session::State previous, proto::Session::State current) override = 0;
    virtual std::shared_ptr<proto::Session> session() const = 0;
    virtual void connect() = 0;
    virtual void disconnect(proto::SessionError error) = 0;
    virtual bool suspend() { return false; }
    virtual bool resume() { return false; }
    virtual bool isSuspensionSupported() const { return false; }
    virtual QJsonObject toJson() const;

    std::shared_ptr<proto::RemoteConfig> config() const;
    void addObserver(const std::shared_ptr<StateHandler>& observer);
    State state() const { return m_state; }
    bool isReady() const { return m_ready; }

protected:
    void setState(State state);
    void setReady(bool ready);
    void reportHost(const QJsonObject& status);

private:
    // Calls every live observer with this connection; a connection not owned
    // by a shared pointer has no one to tell.
    template <typename Call>
    void notifyObservers(Call call);

    State m_state = NONE;
    bool m_ready = false;
    ConnectionObservable m_observers;
};

} // namespace remote::client
