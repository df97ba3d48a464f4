#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest interval between the ticks of a 1 ms timer on the thread that
// made it, counted only while resumed; the interval up to a pause counts too.
class GapWatch
{
public:
    GapWatch()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }
    void resume()
    {
        m_since.start();
        m_ticker.start();
    }
    void pause()
    {
        tick();
        m_ticker.stop();
    }
    double longest() const { return m_longest; }

private:
    void tick()
    {
        m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
        m_since.restart();
    }
    QTimer m_ticker;
    QElapsedTimer m_since;
    double m_longest = 0;
};
