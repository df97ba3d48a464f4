/*
 * Feeds check requests into one TURN and one STUN session and sends their results on together with
 * the requesting IQ. That IQ rests in the session from takeRequest until the result slot reads it
 * back. As the sessions are separate, a TURN and a STUN check can run side by side.
 */
#include "signalling/hostcommands/QadStun.h"

#include "signalling/hostcommands/relaycheck/QadStunResolveSession.h"
#include "signalling/hostcommands/relaycheck/QadTurnAllocatorSession.h"

QadStun::QadStun(QObject* parent)
    : QObject(parent)
    , m_turn(new QadTurnAllocatorSession())
    , m_stun(new QadStunResolveSession())
{
    connect(m_turn.get(), &QadTurnAllocatorSession::sigAllocateResult, this, &QadStun::onAllocateResult);
    connect(m_stun.get(), &QadStunResolveSession::sigResolveResult, this, &QadStun::onStunResult);
}

QadStun::~QadStun()
{
    // Disconnecting first keeps a late result from calling a slot while the members are being
    // destroyed.
    m_turn->disconnect(this);
    m_stun->disconnect(this);
}

namespace {

// Makes iq the session's pending request unless a check of its kind runs.
bool takeRequest(RelayCheckSession& session, const QadCommandIq& iq)
{
    // Must come before setPendingRequest: overwriting the request of a running check would pair
    // its result with the wrong IQ.
    if (session.isBusy())
        return false;
    session.setPendingRequest(iq);
    return true;
}

QJsonObject busyResult()
{
    QJsonObject busy;
    RelayCheckSession::makeBusyResponse(busy);
    return busy;
}

} // namespace

void QadStun::checkTurn(const QString& ip, short port, const QString& user, const QString& password,
                        const QadCommandIq& iq)
{
    // The request is stored before allocate starts, so onAllocateResult finds it however soon the
    // result comes. The busy answer carries the new iq instead of the stored one.
    if (takeRequest(*m_turn, iq))
        m_turn->allocate(ip, port, user, password);
    else
        emit sigAllocateResult(busyResult(), iq);
}

void QadStun::checkStun(const QString& ip, short port, const QString& user, const QString& password,
                        const QadCommandIq& iq)
{
    if (takeRequest(*m_stun, iq))
        m_stun->resolve(ip, port, user, password);
    else
        emit sigStunResolveResult(busyResult(), iq);
}

void QadStun::onAllocateResult(QJsonObject result)
{
    emit sigAllocateResult(result, m_turn->pendingRequest());
}

void QadStun::onStunResult(QJsonObject result)
{
    emit sigStunResolveResult(result, m_stun->pendingRequest());
}
