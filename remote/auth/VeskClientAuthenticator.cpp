/*
 * Runs the console's side of the exchange as a loop of turns. The first GetNextMessage sends the
 * token digest; the host's reply then either carries a key, which ends the loop with acceptance,
 * or a user info text, which makes another message ready, or neither, which rejects. Later
 * messages only say that approval is awaited.
 */
#include "remote/auth/VeskClientAuthenticator.h"

#include "foundation/common/Identifiers.h"

#include <QtDebug>

#include <cmath>
#include <limits>

namespace remote::proto {

const QString VeskClientAuthenticator::kAuthMethod = QStringLiteral("twostep_secret_shared");
const QString VeskClientAuthenticator::kAwaitingApproval = QStringLiteral("awaiting-approval");
const QString VeskClientAuthenticator::kTokenField = QStringLiteral("token");

VeskClientAuthenticator::VeskClientAuthenticator(const QJsonObject& data)
    : AuthenticatorBase(nullptr, data)
    , m_userToken(common::getSha1String(data.value(kTokenField).toString()))
{
}

QJsonObject VeskClientAuthenticator::GetNextMessage()
{
    QJsonObject message;
    if (m_firstMessagePending) {
        setField(message, kUserTokenTag, m_userToken);
        // Cleared once the digest is handed out, so it goes out once per run; resetAuthenticator
        // sets it again.
        m_firstMessagePending = false;
    } else {
        setField(message, kUserInfoTag, kAwaitingApproval);
    }
    setField(message, kAuthMethodTag, kAuthMethod);
    qDebug().noquote() << "VeskClientAuthenticator: out=" + toLogString(message);
    m_state = WAITING_MESSAGE;
    return message;
}

void VeskClientAuthenticator::ProcessMessage(const QJsonObject& message, Completion completion)
{
    qDebug().noquote() << "VeskClientAuthenticator: in=" + toLogString(message);
    const QString key = getField(message, kAuthKeyTag);
    if (!key.isEmpty()) {
        m_authKey = key;
        m_state = ACCEPTED;
        // Only a whole number in range counts; anything else is reason 0.
        const double reason = message.value(kAcceptingReason).toDouble(0.5);
        // The default 0.5 is not whole, so a missing or non-numeric reason fails this test and
        // gives 0. A 3 stays 3, and 2.5 gives 0. The range test comes before the cast, which would
        // be undefined for larger values.
        const bool whole = std::floor(reason) == reason && reason >= std::numeric_limits<qint32>::min()
            && reason <= std::numeric_limits<qint32>::max();
        m_acceptingReason = whole ? static_cast<qint32>(reason) : 0;
    } else if (!getField(message, kUserInfoTag).isEmpty()) {
        // Any non-empty text counts as a request to keep waiting; its wording is not compared.
        m_state = MESSAGE_READY;
    } else {
        m_state = REJECTED;
        m_rejectionReason = 3;
    }
    if (completion)
        runDelayed(std::move(completion));
}

void VeskClientAuthenticator::resetAuthenticator()
{
    AuthenticatorBase::resetAuthenticator();
    m_firstMessagePending = true;
    // Set after the base reset, because this side speaks first.
    m_state = MESSAGE_READY;
}

std::unique_ptr<Authenticator> VeskClientAuthFactory::CreateAuthenticator(const QJsonObject& data)
{
    return std::make_unique<VeskClientAuthenticator>(data);
}

} // namespace remote::proto
