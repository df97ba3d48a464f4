#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// When a company observer's connection drops with an error, the observers
// are started again after 5 s, then after twice as long each time, at most
// 5 min apart, until they are back. A started attempt that neither connects
// nor fails counts as failed when the next one is due. GUI thread only.
class ObserverRetry : public QObject
{
    Q_OBJECT

public:
    static constexpr int FIRST_DELAY_MS = 5000;
    static constexpr int LONGEST_DELAY_MS = 5 * 60 * 1000;

    // `restart` starts the observers again.
    ObserverRetry(std::function<void()> restart, QObject* parent);

    // A connection that was up, or an attempt to bring it back, failed: an
    // attempt is due unless one is already.
    void onDropped();
    // Every observer that was up is back: no more attempts, and the next
    // drop waits the first delay again. Also on sign-out.
    void reset();

    bool isPending() const { return m_timer.isActive(); }
    // The delay after the attempt that is due.
    int nextDelayMs() const { return m_delayMs; }

private:
    void attempt();

    std::function<void()> m_restart;
    QTimer m_timer;
    int m_delayMs = FIRST_DELAY_MS;
};
