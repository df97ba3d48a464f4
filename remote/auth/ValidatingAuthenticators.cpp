/*
 * Checks a peer's token against a key obtained from the service. ProcessMessage stores the token
 * and completion, then sends the request; onValidateComplete settles the state and releases the
 * completion. On a match, GetNextMessage hands out the new key and marks the exchange accepted, so
 * it belongs after MESSAGE_READY.
 */
#include "remote/auth/ValidatingAuthenticators.h"

#include "foundation/common/Identifiers.h"
#include "remote/helper/SessionFieldReaders.h"

#include <QtDebug>

namespace remote::proto {

TokenCheckingAuthenticator::TokenCheckingAuthenticator(signaling::AuthRemoteInterface* validation, bool deferRefusal)
    : AuthenticatorBase(validation, {})
    , m_deferRefusal(deferRefusal)
{
    m_state = WAITING_MESSAGE;
}

void TokenCheckingAuthenticator::ProcessMessage(const QJsonObject& message, Completion completion)
{
    const QString token = getField(message, kUserTokenTag);
    if (token.isEmpty()) {
        m_state = REJECTED;
        m_rejectionReason = 3;
        if (completion && m_deferRefusal)
            runDelayed(std::move(completion));
        else if (completion)
            completion();
        return;
    }
    m_userToken = token;
    // The completion, the state and the observer are in place before the request goes out, so an
    // answer finds them whenever it comes.
    m_done = std::move(completion);
    m_state = PROCESSING_MESSAGE;
    registerObserver([this](const QJsonObject& answer) { onValidateComplete(answer); });
    // The token is added to a copy, which leaves the session data free of it for the next request.
    QJsonObject request = m_hostData;
    setField(request, kUserTokenTag, token);
    sendToHost(request);
}

void TokenCheckingAuthenticator::onValidateComplete(const QJsonObject& answer)
{
    const QString sid = helper::getSid(answer);
    // The empty check matters by itself: without it, an answer lacking a sid would match session
    // data that lacks one too.
    if (sid.isEmpty() || sid != helper::getSid(m_hostData))
        return;
    const QString key = getField(answer, kAuthKeyTag);
    if (key.isEmpty()) {
        m_state = REJECTED;
        m_rejectionReason = 2;
    } else if (m_userToken == common::getSha1String(key)) {
        m_authKey = generateKey();
        m_state = MESSAGE_READY;
    } else {
        m_state = REJECTED;
        m_rejectionReason = 1;
    }
    unregisterObserver();
    if (m_done)
        runDelayed(std::move(m_done));
    // Moving from a callback need not leave it empty, so it is cleared explicitly.
    m_done = nullptr;
}

QJsonObject TokenCheckingAuthenticator::GetNextMessage()
{
    QJsonObject message;
    setField(message, kAuthKeyTag, m_authKey);
    qDebug().noquote() << "ValidatingAuthenticator: out=" + toLogString(message);
    m_state = ACCEPTED;
    return message;
}

void TokenCheckingAuthenticator::setData(const QJsonObject& data)
{
    m_hostData = data;
}

VeskValidatingAuthenticator::VeskValidatingAuthenticator(signaling::AuthRemoteInterface* validation)
    : TokenCheckingAuthenticator(validation, true)
{
}

void VeskValidatingAuthenticator::resetAuthenticator()
{
    TokenCheckingAuthenticator::resetAuthenticator();
    // Set after the base reset, so that this state holds whatever the base leaves.
    m_state = WAITING_MESSAGE;
    m_userToken.clear();
    unregisterObserver();
}

ValidatingAuthenticator::ValidatingAuthenticator(signaling::AuthRemoteInterface* validation)
    : TokenCheckingAuthenticator(validation, false)
{
}

} // namespace remote::proto
