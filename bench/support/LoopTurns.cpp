/*
 * Re-arms a one-shot timer at each firing and keeps the largest delay beyond its interval; reset()
 * starts a new measurement.
 */
#include "bench/support/LoopTurns.h"

#include <algorithm>

namespace bench {

namespace {
constexpr int TICK_MS = 1;
}

LoopTurns::LoopTurns(QObject* parent)
    : QObject(parent)
{
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setSingleShot(true);
    m_tick.setInterval(TICK_MS);
    connect(&m_tick, &QTimer::timeout, this, &LoopTurns::tick);
    m_clock.start();
    reset();
}

void LoopTurns::reset()
{
    m_longest = 0;
    m_armedAt = m_clock.nsecsElapsed();
    m_tick.start();
}

void LoopTurns::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    // Armed at 5 ms and fired at 9 ms, a tick is 3 ms late: 4 elapsed less the 1 ms interval.
    m_longest = std::max(m_longest, now - m_armedAt - qint64(TICK_MS) * 1000000);
    m_armedAt = now;
    m_tick.start();
}

double LoopTurns::longestMs() const
{
    // A turn still running counts too.
    const qint64 open = m_clock.nsecsElapsed() - m_armedAt - qint64(TICK_MS) * 1000000;
    return double(std::max({m_longest, open, qint64(0)})) / 1e6;
}

} // namespace bench
