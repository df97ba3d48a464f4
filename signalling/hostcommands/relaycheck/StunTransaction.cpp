#include "signalling/hostcommands/relaycheck/StunTransaction.h"

namespace {
// Retransmission as the STUN standard sets it for UDP: a first timeout of
// 500 ms doubled after every send, seven sends, and 16 times the first
// timeout of waiting after the last one.
constexpr int kFirstTimeoutMs = 500;
constexpr int kMaxSends = 7;
constexpr int kLastWaitMs = 16 * kFirstTimeoutMs;
constexpr int kTimedOutCode = 408;
} // namespace

StunTransaction::StunTransaction(const QXmppStunMessage& request, QObject* receiver)
    : QObject(receiver)
    , m_request(request)
{
    connect(this, SIGNAL(writeStun(QXmppStunMessage)), receiver, SLOT(writeStun(QXmppStunMessage)));
    connect(this, SIGNAL(finished()), receiver, SLOT(transactionFinished()));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StunTransaction::send);
    // The first send waits for the event loop, so that the receiver has put
    // the transaction in its list before any answer can come.
    m_timer.start(0);
}

void StunTransaction::readStun(const QXmppStunMessage& response)
{
    if (m_finished)
        return;
    if (response.messageClass() != QXmppStunMessage::Response && response.messageClass() != QXmppStunMessage::Error)
        return;
    m_response = response;
    m_finished = true;
    m_timer.stop();
    emit finished();
}

void StunTransaction::send()
{
    if (m_sends == kMaxSends) {
        m_response = QXmppStunMessage();
        m_response.setType(m_request.messageMethod() | QXmppStunMessage::Error);
        m_response.setId(m_request.id());
        m_response.errorCode = kTimedOutCode;
        m_response.errorPhrase = QStringLiteral("Request timed out");
        m_finished = true;
        emit finished();
        return;
    }
    ++m_sends;
    m_timer.start(m_sends == kMaxSends ? kLastWaitMs : kFirstTimeoutMs << (m_sends - 1));
    emit writeStun(m_request);
}
