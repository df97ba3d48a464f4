/*
 * Starts a host session through the transmitter and carries its events two ways: signalling news
 * goes to the client through the stored send function, client news goes to the observer. The
 * takeover options are passed on only if init() has stored a config before start() runs, and no
 * report is sent until start() has stored the send function. A static counter shared by the
 * handlers decides which destructor stops the host session.
 */
#include "remote/host/RavuzeHostHandler.h"

#include "remote/proto/MessageJson.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/SessionErrors.h"

#include <QtDebug>

namespace remote::host {

namespace {
const QString kHostReportField = QStringLiteral("Pellor");
const QString kStatusField = QStringLiteral("status");
const QString kStatusReady = QStringLiteral("ready");
const QString kStatusRestart = QStringLiteral("restart");
} // namespace

std::atomic_int RavuzeHostHandler::s_counter{0};

RavuzeHostHandler::RavuzeHostHandler(const std::weak_ptr<HostTransmitter>& transmitter,
                                     HostObserver::StateHandler* observer)
    : m_transmitter(transmitter)
    , m_observer(observer)
{
    ++s_counter;
}

RavuzeHostHandler::~RavuzeHostHandler()
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last live handler;
    // with 2, another handler remains and the host session is left running.
    const int before = s_counter.fetch_sub(1);
    qDebug("RavuzeHostHandler: object counter = %d", before);
    // The host session belongs to whichever takeover still lives.
    if (before == 1) {
        if (auto transmitter = m_transmitter.lock())
            transmitter->stopHostSession(true);
    }
}

void RavuzeHostHandler::init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType)
{
    m_config = config;
}

void RavuzeHostHandler::start(const QString& sessionId, SendFunction send)
{
    m_sessionId = sessionId;
    m_send = std::move(send);
    QJsonObject options;
    if (m_config && m_config->contains(proto::REMOTE_TAKEOVER))
        options = m_config->value(proto::REMOTE_TAKEOVER).payload;
    auto transmitter = m_transmitter.lock();
    if (transmitter && transmitter->startHostSession(options, sessionId, shared_from_this()))
        return;
    // The failure is told on a later turn, so start() has returned before the observer acts on it.
    // A transmitter that is gone takes the same path as one that refuses.
    runDelayed([this] {
        if (m_observer)
            m_observer->onHostError();
    });
}

void RavuzeHostHandler::runDelayed(std::function<void()> step)
{
    m_delayed.run(std::move(step));
}

void RavuzeHostHandler::onHostSignalingConnected(bool restart)
{
    if (!m_send)
        return;
    const QJsonObject report{{kHostReportField, QJsonObject{{kStatusField, restart ? kStatusRestart : kStatusReady}}}};
    m_send(std::make_shared<proto::MessageInfo>(report));
}

void RavuzeHostHandler::onHostClientConnected()
{
    if (m_observer)
        m_observer->onHostClientConnected();
}

void RavuzeHostHandler::onHostClientDisconnected(int reason)
{
    // Zero counts as a host code: 0 is translated and reported as a client disconnect, while -1
    // stops the session and reports the host as gone.
    if (reason >= 0) {
        if (m_observer)
            m_observer->onHostClientDisconnected(proto::remotingErrorCodeToSessionError(reason));
        return;
    }
    // The host program itself went away during the remote connection.
    if (auto transmitter = m_transmitter.lock())
        transmitter->stopHostSession(true);
    if (m_observer)
        m_observer->onHostDisconnected();
}

} // namespace remote::host
