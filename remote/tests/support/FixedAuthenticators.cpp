/*
 * Authenticators that step m_state along a fixed path, so a test gets a known outcome without real
 * credentials. The client starts with a message to send and the host waits for one; the host's
 * GetNextMessage then makes the key that the client's ProcessMessage takes over, and both end
 * ACCEPTED with the same m_authKey. TrivialAuthenticator is told its first state and its outcome
 * when it is made.
 */
#include "remote/tests/support/FixedAuthenticators.h"

#include <QtDebug>

namespace remote::proto {

DummyClientAuthenticator::DummyClientAuthenticator(const QString&, const QString&)
    : AuthenticatorBase(nullptr, {})
{
    m_state = MESSAGE_READY;
}

void DummyClientAuthenticator::ProcessMessage(const QJsonObject& message, Completion)
{
    qDebug().noquote() << "DummyClientAuthenticator: in=" + toLogString(message);
    const QString key = getField(message, kKeyTag);
    if (!key.isEmpty()) {
        m_authKey = key;
        m_state = ACCEPTED;
    } else {
        m_rejectionReason = 3;
        m_state = REJECTED;
    }
}

QJsonObject DummyClientAuthenticator::GetNextMessage()
{
    const QJsonObject message;
    qDebug().noquote() << "DummyClientAuthenticator: out=" + toLogString(message);
    // Sending decides nothing; the outcome waits for the host's key.
    m_state = WAITING_MESSAGE;
    return message;
}

void DummyClientAuthenticator::resetAuthenticator()
{
    AuthenticatorBase::resetAuthenticator();
    // Set after the base class's reset so that this start state is the one that stands.
    m_state = MESSAGE_READY;
}

DummyHostAuthenticator::DummyHostAuthenticator(const QString&, const QString&)
    : AuthenticatorBase(nullptr, {})
{
    m_state = WAITING_MESSAGE;
}

void DummyHostAuthenticator::ProcessMessage(const QJsonObject& message, Completion)
{
    qDebug().noquote() << "DummyHostAuthenticator: in=" + toLogString(message);
    m_state = MESSAGE_READY;
}

QJsonObject DummyHostAuthenticator::GetNextMessage()
{
    // Each call makes a new key, so calling twice for one exchange would leave the client with a
    // key other than m_authKey.
    m_authKey = generateKey();
    QJsonObject message;
    setField(message, kKeyTag, m_authKey);
    qDebug().noquote() << "DummyHostAuthenticator: out=" + toLogString(message);
    m_state = ACCEPTED;
    return message;
}

void DummyHostAuthenticator::resetAuthenticator()
{
    AuthenticatorBase::resetAuthenticator();
    m_state = WAITING_MESSAGE;
}

TrivialAuthenticator::TrivialAuthenticator(const QString& key, State state)
    : AuthenticatorBase(nullptr, {})
    , m_nextState(ACCEPTED)
{
    m_state = state;
    m_authKey = key;
}

TrivialAuthenticator::TrivialAuthenticator(State state, int rejectionReason)
    : AuthenticatorBase(nullptr, {})
    , m_nextState(REJECTED)
{
    m_state = state;
    // The reason is stored from the start, while the state turns REJECTED only in GetNextMessage.
    m_rejectionReason = rejectionReason;
}

void TrivialAuthenticator::ProcessMessage(const QJsonObject& message, Completion)
{
    m_lastMessage = message;
    m_state = MESSAGE_READY;
}

QJsonObject TrivialAuthenticator::GetNextMessage()
{
    m_state = m_nextState;
    // The field is written into the kept message itself. With no message received before, the
    // answer holds nothing but this field.
    setField(m_lastMessage, kSharedInfoTag, m_authKey);
    return m_lastMessage;
}

} // namespace remote::proto
