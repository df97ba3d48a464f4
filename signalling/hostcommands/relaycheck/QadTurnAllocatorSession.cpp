/*
 * Runs a TURN allocation as a relay check: the allocation's connected and disconnected signals
 * become success and failure, and the relayed address is read into the result while the allocation
 * is still held.
 */
#include "signalling/hostcommands/relaycheck/QadTurnAllocatorSession.h"

#include "signalling/hostcommands/HostCommandFields.h"

QadTurnAllocatorSession::QadTurnAllocatorSession(QObject* parent)
    : RelayCheckSession({hostcommands::TURN_HOST_FIELD, hostcommands::TURN_PORT_FIELD, "allocator: connected",
                         hostcommands::CHECK_CONNECT_FAIL, hostcommands::CHECK_EMPTY_ALLOCATOR},
                        parent)
{
}

void QadTurnAllocatorSession::allocate(QString ip, short port, QString user, QString password)
{
    startCheck(ip, port, user, password);
}

TurnAllocation* QadTurnAllocatorSession::allocator() const
{
    return static_cast<TurnAllocation*>(worker());
}

StunSocketClient* QadTurnAllocatorSession::createWorker()
{
    // Created without a parent: startCheck puts it in the session's owning pointer, which later
    // releases it through the event loop.
    auto* allocator = new TurnAllocation();
    connect(allocator, &TurnAllocation::connected, this, &QadTurnAllocatorSession::onWorkerOk);
    // A connected allocation also emits disconnected when it is destroyed; releaseWorker cuts this
    // connection first, so a finished check is not reported again as failed.
    connect(allocator, &TurnAllocation::disconnected, this, &QadTurnAllocatorSession::onWorkerFail);
    return allocator;
}

void QadTurnAllocatorSession::startWorker()
{
    allocator()->connectToHost();
}

void QadTurnAllocatorSession::addWorkerFields(QJsonObject& result) const
{
    result.insert(hostcommands::TURN_RELAYED_HOST_FIELD, allocator()->relayedHost().toString());
    result.insert(hostcommands::TURN_RELAYED_PORT_FIELD, int(allocator()->relayedPort()));
}

void QadTurnAllocatorSession::emitResult(const QJsonObject& result)
{
    emit sigAllocateResult(result);
}
