/*
 * Names peer-check outcomes and cuts the session token out of a JID's user part.
 */
#include "viewer/common/WebRtcTypes.h"

#include <QRegularExpression>

const char* XmppPingCheckResultToString(XmppPingCheckResult result)
{
    switch (result) {
    case PingOk:
        return "PingOk";
    case PingTimeout:
        return "PingTimeout";
    case AuthError:
        return "AuthError";
    case BusyError:
        return "BusyError";
    case XmppServiceUnavailable:
        return "XmppServiceUnavailable";
    case AccessDenied:
        return "AccessDenied";
    case AnyErrorAnswer:
        return "AnyErrorAnswer";
    }
    // Reached for numbers without an enumerator, such as 6, which the enum skips.
    return "?";
}

bool ExtractTokenFromLumovUsername(const QString& user, QString& token)
{
    // The token is 32 to 40 letters or digits between a hyphen and a dot; 31 give no match. Being
    // static, the pattern is built once.
    static const QRegularExpression pattern(QStringLiteral("^.*-([0-9A-Za-z]{32,40})\\..*$"));
    const QRegularExpressionMatch match = pattern.match(user);
    if (!match.hasMatch())
        return false;
    token = match.captured(1);
    return true;
}
