/*
 * Spaces out restarts with one single-shot timer, whose running state also marks that an attempt
 * is due. A drop starts it, attempt() re-arms it and then calls the restart, and reset() stops it.
 */
#include "console/window/ObserverRetry.h"

#include <QtDebug>

#include <algorithm>

ObserverRetry::ObserverRetry(std::function<void()> restart, QObject* parent)
    : QObject(parent)
    , m_restart(std::move(restart))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ObserverRetry::attempt);
}

void ObserverRetry::onDropped()
{
    if (m_timer.isActive())
        return;
    qInfo("XMPP observers start again in %d ms", m_delayMs);
    m_timer.start(m_delayMs);
}

void ObserverRetry::reset()
{
    m_timer.stop();
    m_delayMs = FIRST_DELAY_MS;
}

void ObserverRetry::attempt()
{
    // The waits run 5, 10, 20, 40, 80 and 160 s, then stay at 300 s.
    m_delayMs = std::min(m_delayMs * 2, LONGEST_DELAY_MS);
    qInfo("XMPP observers start again; once more in %d ms unless they are back", m_delayMs);
    // Armed before the attempt: one that hangs is followed up all the same.
    m_timer.start(m_delayMs);
    m_restart();
}
