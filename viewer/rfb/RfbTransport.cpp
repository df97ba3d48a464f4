/*
 * Keeps one factory for the process under a mutex; readers get a copy, so they call it without the
 * lock.
 */
#include "viewer/rfb/RfbTransport.h"

#include <QMutex>

namespace FenViewer {

namespace {
QMutex gFactoryLock;
RfbTransportFactory gFactory;
} // namespace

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
