#pragma once

#include "signalling/hostcommands/relaycheck/RelayCheckSession.h"
#include "signalling/hostcommands/relaycheck/TurnAllocation.h"

// The TURN check of check_turn: one allocation at a time, reported with
// "turnHost", "turnPort", "turnRelayedHost", "turnRelayedPort", "error" and
// "log". The allocation is freed on the server once the check has ended.
class QadTurnAllocatorSession : public RelayCheckSession
{
    Q_OBJECT

public:
    explicit QadTurnAllocatorSession(QObject* parent = nullptr);

public slots:
    void allocate(QString ip, short port = 3478, QString user = QString(), QString password = QString());

signals:
    void sigAllocateResult(QJsonObject result);

private:
    StunSocketClient* createWorker() override;
    void startWorker() override;
    void addWorkerFields(QJsonObject& result) const override;
    void emitResult(const QJsonObject& result) override;
    TurnAllocation* allocator() const;
};
