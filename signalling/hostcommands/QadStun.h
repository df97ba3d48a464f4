#pragma once

#include "signalling/hostcommands/relaycheck/QObjectQadDeleteLater.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QObject>

class QadStunResolveSession;
class QadTurnAllocatorSession;

// The relay reachability checks of check_turn: one TURN and one STUN check
// at a time, each result paired with the request that asked for it. A
// request that finds its kind of check running is answered at once with
// {"error":"busy"}, paired with that request; the running check goes on.
//
// GUI thread.
class QadStun : public QObject
{
    Q_OBJECT

public:
    explicit QadStun(QObject* parent = nullptr);
    ~QadStun() override;

    void checkTurn(const QString& ip, short port, const QString& user, const QString& password,
                   const QadCommandIq& iq);
    void checkStun(const QString& ip, short port, const QString& user, const QString& password,
                   const QadCommandIq& iq);

signals:
    void sigAllocateResult(QJsonObject result, QadCommandIq iq);
    void sigStunResolveResult(QJsonObject result, QadCommandIq iq);

public slots:
    void onAllocateResult(QJsonObject result);
    void onStunResult(QJsonObject result);

private:
    QadDeleteLaterPtr<QadTurnAllocatorSession> m_turn;
    QadDeleteLaterPtr<QadStunResolveSession> m_stun;
};
