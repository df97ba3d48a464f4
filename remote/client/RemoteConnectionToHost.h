#pragma once

#include "remote/base/KeyValue.h"
#include "remote/client/ConnectionToHost.h"
#include "remote/handler/DataHandler.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/proto/RemoteSession.h"

#include <QList>
#include <QTimer>

#include <functional>

namespace remote::client {

// The data connection of file-transfer and device-information jobs: owns the
// session's data dispatcher, a keep-alive ping and a connecting time-out.
class RemoteConnectionToHost : public ConnectionToHost
{
public:
    static constexpr int kPingIntervalMs = 30000;
    static constexpr int kConnectTimeoutMs = 180000;

    // Creates the handlers of the negotiated contents.
    class RemoteDispatcher : public handler::SessionDataDispatcher
    {
    public:
        using Factory = std::function<handler::DataHandler::_ptr(proto::ClientType)>;
        using ContentHandler = base::KeyValuePair<proto::ContentType, Factory>;

        void doStart() override;

        // The process-wide content -> handler table, searched in order; the
        // data services put their handlers in.
        static QList<ContentHandler>& ContentHandlers();
        static void registerContentHandler(proto::ContentType content, Factory factory);
    };

    // Hands the session's keep-alive send function to the connection.
    class SessionPing : public handler::SessionInfoHandler
    {
    public:
        void init(const std::shared_ptr<proto::RemoteConfig>&, proto::ClientType) override {}
        void start(const QString&, SendFunction send) override { m_send = std::move(send); }
        void pause() override {}
        void handle(MessagePtr, ReplyFunction) override {}
        void handleReply(MessagePtr, const base::Error&) override {}

        const SendFunction& sendFunction() const { return m_send; }

    private:
        SendFunction m_send;
    };

    RemoteConnectionToHost(std::shared_ptr<proto::RemoteSession> session, std::shared_ptr<ConnectionToHost::StateHandler> handler);
    ~RemoteConnectionToHost() override;

    void onStateChanged(proto::Session::State previous, proto::Session::State current) override;
    std::shared_ptr<proto::Session> session() const override { return m_session; }
    void connect() override;
    void disconnect(proto::SessionError error) override;
    bool suspend() override;
    bool resume() override;
    bool isSuspensionSupported() const override;

    // The provider of the dispatcher's handler for T's data type, or null.
    template <typename T>
    std::shared_ptr<T> getProvider() const
    {
        const auto handler = std::dynamic_pointer_cast<handler::ProviderDataHandler<T>>(m_dispatcher->handlerOf(T::kDataType));
        return handler ? handler->provider() : nullptr;
    }

    void activatePinging(int ms);
    void activateConnectionTimeout(int ms);
    // Shorter intervals for tests; they apply to timers started afterwards.
    void setPingInterval(int ms) { m_pingInterval = ms; }
    void setConnectTimeout(int ms) { m_connectTimeout = ms; }

    const std::shared_ptr<RemoteDispatcher>& dispatcher() const { return m_dispatcher; }
    bool isPinging() const { return m_pingTimer.isActive(); }
    bool isConnectTimerRunning() const { return m_connectingTimer.isActive(); }
    int connectTimeLeftMs() const { return m_connectingTimer.remainingTime(); }

private:
    void onPing();
    void onConnectTimeout();

    std::shared_ptr<proto::RemoteSession> m_session;
    std::shared_ptr<RemoteDispatcher> m_dispatcher;
    std::shared_ptr<SessionPing> m_ping;
    QTimer m_pingTimer;
    QTimer m_connectingTimer;
    int m_pingInterval = kPingIntervalMs;
    int m_connectTimeout = kConnectTimeoutMs;
    bool m_timersWired = false;
};

} // namespace remote::client
