/*
 * Runs the client side of a password login. GetNextMessage() sends the hashed password first and a
 * request to go on waiting after that; ProcessMessage() reads each reply and sets the state that
 * tells whether another message is due.
 */
#include "remote/auth/AccessClientAuthenticator.h"

#include "foundation/common/Identifiers.h"
#include "remote/auth/HostAuthenticators.h"

#include <QtDebug>

namespace remote::proto {

const QString AccessClientAuthenticator::kPasswordField = QStringLiteral("password");

AccessClientAuthenticator::AccessClientAuthenticator(const QJsonObject& data)
    : AuthenticatorBase(nullptr, data)
    , m_token(common::getSha1String(getField(data, kPasswordField)))
{
    // This side speaks first, so the token message is ready from the start.
    m_state = MESSAGE_READY;
}

QJsonObject AccessClientAuthenticator::GetNextMessage()
{
    QJsonObject message;
    if (m_firstMessagePending) {
        setField(message, kUserTokenTag, m_token);
        m_firstMessagePending = false;
    } else {
        setField(message, kUserInfoTag, AccessHostAuthenticator::kWaitApproving);
    }
    qDebug().noquote() << "AccessClientAuthenticator: out=" + toLogString(message);
    m_state = WAITING_MESSAGE;
    return message;
}

void AccessClientAuthenticator::ProcessMessage(const QJsonObject& message, Completion completion)
{
    qDebug().noquote() << "AccessClientAuthenticator: in=" + toLogString(message);
    const QString key = getField(message, kAuthKeyTag);
    // The key is checked first: a reply with both a key and user-info is an acceptance, while
    // user-info alone asks for another round.
    if (!key.isEmpty()) {
        m_authKey = key;
        m_state = ACCEPTED;
    } else if (!getField(message, kUserInfoTag).isEmpty()) {
        m_state = MESSAGE_READY;
    } else {
        // A reply with neither field ends the login.
        m_state = REJECTED;
        m_rejectionReason = 3;
    }
    // Called before ProcessMessage() returns, so the new state must already be set.
    if (completion)
        completion();
}

std::unique_ptr<Authenticator> ClientAuthFactory::CreateAuthenticator(const QJsonObject& data)
{
    return std::make_unique<AccessClientAuthenticator>(data);
}

} // namespace remote::proto
