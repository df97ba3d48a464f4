#include "viewer/rfb/RfbTransport.h"

#include <QMutex>

namespace FenViewer {

namespace {
QMutex gFactoryLock;
RfbTransportFactory gFactory;
} // namespace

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
    return "";
}

void setRfbTransportFactory(RfbTransportFactory factory)
{
    QMutexLocker lock(&gFactoryLock);
    gFactory = std::move(factory);
}

RfbTransportFactory rfbTransportFactory()
{
    QMutexLocker lock(&gFactoryLock);
    return gFactory;
}

} // namespace FenViewer
