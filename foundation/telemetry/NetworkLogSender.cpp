/*
 * Runs the delivery thread and passes work to the NetworkQueueWorker living on it. Providers'
 * signals and the sender's own reach the worker as queued calls, so the worker's state is handled
 * on its thread alone. Shutdown asks the worker to drain, waits a limited time for its finalized
 * signal, then ends the thread, where the worker discards what is left and deletes itself.
 */
#include "foundation/telemetry/NetworkLogSender.h"

#include "foundation/telemetry/NetworkQueueWorker.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace telemetry {

// The worker's onSendGlobalOptions reads these from the object stored under "proxy"; options
// without that section leave its proxy settings alone.
const QLatin1String NetworkLogSender::ProxySectionKey("proxy");
const QLatin1String NetworkLogSender::ProxyEnabledKey("enabled");
const QLatin1String NetworkLogSender::ProxyHostKey("host");
const QLatin1String NetworkLogSender::ProxyPortKey("port");
const QLatin1String NetworkLogSender::ProxyUserKey("user");
const QLatin1String NetworkLogSender::ProxyPasswordKey("password");
const QLatin1String NetworkLogSender::ProxyFallbackKey("fallback");
const QLatin1String NetworkLogSender::ProxyFallbackTimeoutKey("fallbackTimeout");

using internal::LogProvider;
using internal::NetworkQueueWorker;

NetworkLogSender::NetworkLogSender(QObject* parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_dropped(std::make_shared<std::atomic<qint64>>(0))
{
    LogProvider::registerMetaTypes();
    m_thread->setObjectName(QStringLiteral("NetworkLogSender_Thread"));
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread. The counter is shared, so droppedEventCount() still works once the worker is gone.
    auto* worker = new NetworkQueueWorker(m_dropped);
    m_worker = worker;
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, worker, &NetworkQueueWorker::onStart);
    // finished is emitted on the ending thread itself, so onFinish runs there and may touch the
    // worker's timer and network objects.
    connect(m_thread, &QThread::finished, worker, &NetworkQueueWorker::onFinish);
    connect(this, &NetworkLogSender::registeredProvider, worker, &NetworkQueueWorker::onRegisteredProvider,
            Qt::QueuedConnection);
    connect(this, &NetworkLogSender::unregisteredProvider, worker, &NetworkQueueWorker::onUnregisteredProvider,
            Qt::QueuedConnection);
    connect(this, &NetworkLogSender::sendGlobalOptions, worker, &NetworkQueueWorker::onSendGlobalOptions,
            Qt::QueuedConnection);
    connect(this, &NetworkLogSender::stopped, worker, &NetworkQueueWorker::onStopped, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

NetworkLogSender::~NetworkLogSender()
{
    shutdownAndWait();
}

void NetworkLogSender::registerProvider(LogProvider& provider)
{
    if (!m_worker)
        return;
    connect(&provider, &LogProvider::sendOptions, m_worker, &NetworkQueueWorker::onSendOptions, Qt::QueuedConnection);
    connect(&provider, &LogProvider::sendEvent, m_worker, &NetworkQueueWorker::onSendEvent, Qt::QueuedConnection);
    connect(&provider, &LogProvider::flushQueues, m_worker, &NetworkQueueWorker::onProcess);
    // The worker ignores options and events for an id it does not know. Register a provider before
    // it sends anything, so that this signal is queued ahead of them.
    emit registeredProvider(provider.getId());
}

void NetworkLogSender::setQueueLimit(int events)
{
    if (NetworkQueueWorker* worker = m_worker)
        QMetaObject::invokeMethod(worker, [worker, events] { worker->setQueueLimit(events); }, Qt::QueuedConnection);
}

void NetworkLogSender::waitFinalizing(int ms)
{
    waitFinalizing(ms, false);
}

void NetworkLogSender::waitFinalizing(int ms, bool stopFirst)
{
    // Runs a nested event loop, so other events of the calling thread are handled meanwhile. It
    // ends on finalized or after ms, whichever comes first.
    QEventLoop loop;
    if (m_worker)
        connect(m_worker, &NetworkQueueWorker::finalized, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Stopping only once the loop listens: a worker with nothing queued
    // reports at once.
    if (stopFirst)
        emit stopped();
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Can be called again, as the destructor does: both pointers are null by then and the second call
// has nothing to wait for.
void NetworkLogSender::shutdownAndWait()
{
    if (m_worker) {
        waitFinalizing(m_shutdownWaitMs, true);
        // From here on registerProvider and setQueueLimit do nothing.
        m_worker = nullptr;
    }
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_thread) {
        m_thread->quit();
        // Returns once onFinish has run. The pointer is then dropped without a delete, since the
        // thread object is deleted through its finished signal.
        m_thread->wait();
        m_thread = nullptr;
    }
}

} // namespace telemetry
