/*
 * Drives one check from request to result. startCheck answers a busy session or a bad address at
 * once; otherwise it creates a worker, starts the time limit and returns to the event loop.
 * Success, failure and timeout all meet in endCheck, which builds the result from the worker,
 * emits it and only then releases the worker, whose fields and log are gone afterwards.
 */
#include "signalling/hostcommands/relaycheck/RelayCheckSession.h"

#include "signalling/hostcommands/HostCommandFields.h"

#include <QtDebug>

namespace {

constexpr quint16 kStandardPort = 3478;
// Shorter than a transaction's own retry schedule: a silent server gets sends at about 0, 500,
// 1500 and 3500 ms, and the check ends before the fifth at 7500.
constexpr int kCheckLimitMs = 5000;

// The literal address a relay server can have: no host names (nothing is
// resolved), and none of the addresses that name no single host.
QHostAddress serverAddress(const QString& ip)
{
    QHostAddress address;
    if (!address.setAddress(ip.trimmed()))
        return {};
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    // An IPv4-mapped IPv6 address is judged by its IPv4 part, so a mapped multicast address is
    // refused like the plain one.
    const QHostAddress plain = isIpv4 ? QHostAddress(ipv4) : address;
    if (plain == QHostAddress::AnyIPv4 || plain == QHostAddress::AnyIPv6 || plain.isMulticast() ||
        plain.isBroadcast())
        return {};
    return address;
}

} // namespace

RelayCheckSession::RelayCheckSession(const Words& words, QObject* parent)
    : QObject(parent)
    , m_words(words)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RelayCheckSession::onWorkerTimeout);
}

RelayCheckSession::~RelayCheckSession()
{
    releaseWorker();
}

void RelayCheckSession::makeBusyResponse(QJsonObject& result)
{
    result.insert(hostcommands::ERROR_FIELD, hostcommands::CHECK_BUSY);
}

void RelayCheckSession::makeBaseResponse(QJsonObject& result) const
{
    result.insert(m_words.hostField, m_serverAddress.toString());
    result.insert(m_words.portField, int(m_serverPort));
    if (m_worker)
        addWorkerFields(result);
    result.insert(hostcommands::ERROR_FIELD, QString());
    result.insert(hostcommands::LOG_FIELD, m_log);
}

void RelayCheckSession::startCheck(const QString& ip, short port, const QString& user, const QString& password)
{
    if (isBusy()) {
        QJsonObject busy;
        makeBusyResponse(busy);
        emitResult(busy);
        return;
    }
    m_serverAddress.clear();
    // Ports above 32767 arrive negative in a short: 50000 comes in as -15536, and the cast
    // restores it.
    m_serverPort = port == 0 ? kStandardPort : quint16(port);
    const QHostAddress address = serverAddress(ip);
    if (address.isNull()) {
        QJsonObject result;
        makeBaseResponse(result);
        result.insert(hostcommands::ERROR_FIELD, hostcommands::CHECK_BAD_IP + ip);
        emitResult(result);
        return;
    }

    m_log.clear();
    m_worker.reset(createWorker());
    connect(m_worker.get(), &QXmppLoggable::logMessage, this, &RelayCheckSession::onWorkerLogMessage);
    m_serverAddress = address;
    m_worker->setServer(m_serverAddress, m_serverPort);
    if (!user.isEmpty())
        m_worker->setUser(user);
    if (!password.isEmpty())
        m_worker->setPassword(password);
    // Started before the worker, so that a check ending inside startWorker still has its timer
    // stopped by releaseWorker.
    m_timer.start(kCheckLimitMs);
    startWorker();
}

void RelayCheckSession::endCheck(const QString& error)
{
    QJsonObject result;
    makeBaseResponse(result);
    result.insert(hostcommands::ERROR_FIELD, error);
    // The session is still busy here: a directly connected receiver that starts a new check gets
    // the busy answer.
    emitResult(result);
    releaseWorker();
}

void RelayCheckSession::onWorkerOk()
{
    qDebug() << m_words.successDebugLine;
    endCheck(m_worker ? QString() : m_words.emptyWorkerError);
}

void RelayCheckSession::onWorkerFail()
{
    endCheck(m_words.failError);
}

void RelayCheckSession::onWorkerLogMessage(QXmppLogger::MessageType, const QString& message)
{
    m_log += message + QLatin1Char('\n');
}

void RelayCheckSession::onWorkerTimeout()
{
    endCheck(hostcommands::CHECK_CONNECT_TIMEOUT);
}

void RelayCheckSession::releaseWorker()
{
    m_timer.stop();
    // Cut before the release, since the worker lives on until the event loop deletes it and its
    // late signals must not reach the next check.
    if (m_worker)
        m_worker->disconnect(this);
    m_worker.reset();
    m_log.clear();
}
