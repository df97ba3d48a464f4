/*
 * Checks a token through a signalling channel and picks tokens out of user names. A request is
 * kept in m_token and m_message until its answer arrives through the queued connection, then the
 * stored message is emitted with the key from the answer.
 */
#include "remote/auth/TokenValidator.h"

#include "remote/auth/Authenticator.h"

#include <QRegExp>

namespace remote::proto {

using signaling::AuthRemoteInterface;

PortalTokenValidator::PortalTokenValidator(AuthRemoteInterface* host)
{
    m_channel.bindToHost(host, Qt::QueuedConnection);
    connect(&m_channel, &AuthRemoteInterface::sigSendToClient, this, &PortalTokenValidator::tokenValidated,
            Qt::QueuedConnection);
}

void PortalTokenValidator::ValidateThirdPartyToken(const QJsonObject& message, const QString& token)
{
    // There is one slot for a pending request: a second call replaces the first, whose answer then
    // no longer matches.
    m_token = token;
    m_message = message;
    if (message.contains(Authenticator::kSharedInfoTag))
        m_channel.validateTokenInfo(token, Authenticator::getField(message, Authenticator::kSharedInfoTag));
    else
        m_channel.validateToken(token);
}

void PortalTokenValidator::tokenValidated(const QJsonObject& answer)
{
    if (AuthRemoteInterface::getHostToken(answer) != m_token)
        return;
    emit sigTokenValidated(m_message, AuthRemoteInterface::getResultKey(answer));
}

QString ExtractTokenFromQadUsername(const QString& userName)
{
    // The greedy prefix leaves the last qualifying run to the capture.
    QRegExp expression(QStringLiteral("^.*-([0-9A-Za-z]{32,40})\\..*$"), Qt::CaseSensitive, QRegExp::RegExp2);
    // In "x-A.y-B.z", with A and B of 32 letters each, the capture is B. A run of 41 does not
    // match, as "-" and "." must enclose it directly.
    if (expression.indexIn(userName) < 0)
        return QString();
    return expression.cap(1);
}

} // namespace remote::proto
