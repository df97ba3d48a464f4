/*
 * Runs the handler on its own event loop and stops that loop before the thread object is
 * destroyed.
 */
#include "viewer/rfb/RfbHandlerThread.h"

#include "viewer/rfb/RfbHandler.h"

namespace FenViewer {

RfbHandlerThread::RfbHandlerThread(QObject* parent) : QThread(parent)
{
    setObjectName(QStringLiteral("rfb_handler_thread"));
}

RfbHandlerThread::~RfbHandlerThread()
{
    stop();
}

void RfbHandlerThread::adopt(RfbHandler* handler)
{
    handler->moveToThread(this);
    // Direct, so slotFinishHandler runs on the ending thread itself; a queued call would find its
    // event loop already gone.
    connect(this, &QThread::finished, handler, &RfbHandler::slotFinishHandler, Qt::DirectConnection);
}

void RfbHandlerThread::stop()
{
    if (isRunning()) {
        quit();
        wait();
    }
}

} // namespace FenViewer
