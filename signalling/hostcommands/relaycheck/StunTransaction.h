#pragma once

#include <QObject>
#include <QTimer>
#include <QXmppStun.h>

// One STUN request in flight: sends it at once and again after 500 ms,
// doubling the wait, up to seven sends, then gives up with a 408 answer of
// its own. It talks to its receiver (and parent) through the receiver's slots
// writeStun(QXmppStunMessage), which puts the request on the wire, and
// transactionFinished(), called once with the transaction as sender. The
// receiver hands it every answer with the request's id through readStun.
class StunTransaction : public QObject
{
    Q_OBJECT

public:
    StunTransaction(const QXmppStunMessage& request, QObject* receiver);

    QXmppStunMessage request() const { return m_request; }
    QXmppStunMessage response() const { return m_response; }

public slots:
    // Takes a success or error answer; requests and indications are no answers.
    void readStun(const QXmppStunMessage& response);

signals:
    void writeStun(const QXmppStunMessage& request);
    void finished();

private slots:
    void send();

private:
    QXmppStunMessage m_request;
    QXmppStunMessage m_response;
    QTimer m_timer;
    int m_sends = 0;
    bool m_finished = false;
};
