/*
 * Maps each peer-check outcome to its enumerator's name; a number outside the enum, such as 6,
 * passes the switch and gives "?".
 */
#include "viewer/rtc/RtcTypes.h"

const char* XmppPingCheckResultToString(XmppPingCheckResult result)
{
    switch (result) {
    case PingOk: return "PingOk";
    case PingTimeout: return "PingTimeout";
    case AuthError: return "AuthError";
    case BusyError: return "BusyError";
    case XmppServiceUnavailable: return "XmppServiceUnavailable";
    case AccessDenied: return "AccessDenied";
    case AnyErrorAnswer: return "AnyErrorAnswer";
    }
    return "?";
}
