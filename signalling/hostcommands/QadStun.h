#pragma once

#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QObject>

// Relay reachability checks for check_turn. This build carries no STUN or
// TURN client: every check is answered at once with the "not supported"
// error, paired with the request that asked for it.
class QadStun : public QObject
{
    Q_OBJECT

public:
    explicit QadStun(QObject* parent = nullptr);

    void checkTurn(const QString& ip, short port, const QString& user, const QString& password,
                   const QadCommandIq& iq);
    void checkStun(const QString& ip, short port, const QString& user, const QString& password,
                   const QadCommandIq& iq);

signals:
    void sigAllocateResult(QJsonObject result, QadCommandIq iq);
    void sigStunResolveResult(QJsonObject result, QadCommandIq iq);
};
