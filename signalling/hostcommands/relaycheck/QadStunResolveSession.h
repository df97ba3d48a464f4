#pragma once

#include "signalling/hostcommands/relaycheck/QadStunResolver.h"
#include "signalling/hostcommands/relaycheck/RelayCheckSession.h"

// The STUN check of check_turn: one binding at a time through a resolver of
// its own, reported with "stunHost", "stunPort", "mappedHost", "mappedPort",
// "error" and "log".
class QadStunResolveSession : public RelayCheckSession
{
    Q_OBJECT

public:
    explicit QadStunResolveSession(QObject* parent = nullptr);

public slots:
    void resolve(QString ip, short port = 3478, QString user = QString(), QString password = QString());

signals:
    void sigResolveResult(QJsonObject result);

private:
    StunSocketClient* createWorker() override;
    void startWorker() override;
    void addWorkerFields(QJsonObject& result) const override;
    void emitResult(const QJsonObject& result) override;
    QadStunResolver* resolver() const;
};
