/*
 * Runs a STUN binding as a relay check: startCheck creates and starts a resolver, its two ending
 * signals close the check, and the mapped address is copied into the result before that goes out.
 */
#include "signalling/hostcommands/relaycheck/QadStunResolveSession.h"

#include "signalling/hostcommands/HostCommandFields.h"

QadStunResolveSession::QadStunResolveSession(QObject* parent)
    : RelayCheckSession({hostcommands::STUN_HOST_FIELD, hostcommands::STUN_PORT_FIELD, "stun: address resolved",
                         hostcommands::CHECK_STUN_BIND_FAIL, hostcommands::CHECK_EMPTY_RESOLVER},
                        parent)
{
}

void QadStunResolveSession::resolve(QString ip, short port, QString user, QString password)
{
    startCheck(ip, port, user, password);
}

QadStunResolver* QadStunResolveSession::resolver() const
{
    // The cast holds because createWorker is the one source of the worker; the result is null
    // while no check is running.
    return static_cast<QadStunResolver*>(worker());
}

StunSocketClient* QadStunResolveSession::createWorker()
{
    auto* resolver = new QadStunResolver();
    connect(resolver, &QadStunResolver::resolved, this, &QadStunResolveSession::onWorkerOk);
    connect(resolver, &QadStunResolver::error, this, &QadStunResolveSession::onWorkerFail);
    return resolver;
}

void QadStunResolveSession::startWorker()
{
    resolver()->resolve();
}

void QadStunResolveSession::addWorkerFields(QJsonObject& result) const
{
    // Unless the resolver has succeeded, these two fields are an empty string and 0.
    result.insert(hostcommands::MAPPED_HOST_FIELD, resolver()->mappedHost().toString());
    result.insert(hostcommands::MAPPED_PORT_FIELD, int(resolver()->mappedPort()));
}

void QadStunResolveSession::emitResult(const QJsonObject& result)
{
    emit sigResolveResult(result);
}
