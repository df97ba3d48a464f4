/*
 * Runs an event loop in place, one pass at a time. The plain wait() blocks until a pass has
 * handled at least one event.
 */
#include "qmlkit/tools/QmlWaiter.h"

#include "qmlkit/tools/WaitFlags.h"

namespace qml {

QmlWaiter::QmlWaiter(QQmlEngine& engine, QObject* parent)
    : QmlWaiter(engine, waitingEventFlags(), parent)
{
}

QmlWaiter::QmlWaiter(QQmlEngine& engine, QEventLoop::ProcessEventsFlags waitingFlags, QObject* parent)
    : QmlEngineDependant(engine, parent)
    , m_waitingFlags(waitingFlags)
{
    // Creating a waiter already lets queued work run.
    m_loop.processEvents(m_waitingFlags & ~QEventLoop::ProcessEventsFlags(QEventLoop::WaitForMoreEvents));
}

bool QmlWaiter::processEvents()
{
    return m_loop.processEvents(m_waitingFlags);
}

void QmlWaiter::wait()
{
    while (!processEvents()) {
    }
}

void QmlWaiter::wait(int maxTime)
{
    // Qt ignores WaitForMoreEvents in this overload, so maxTime is an upper bound in milliseconds
    // and the call returns earlier once nothing is pending.
    m_loop.processEvents(m_waitingFlags, maxTime);
}

} // namespace qml
