#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace bench {

// The longest stretch the thread's event loop spent away from its timers:
// what a user feels as a frozen window. A precise 1 ms tick is armed again
// at every firing; how late it fires is the turn that kept it waiting
// (whatever the event dispatcher, whose own awake signals differ).
class LoopTurns : public QObject
{
    Q_OBJECT
public:
    explicit LoopTurns(QObject* parent = nullptr);

    void reset();
    double longestMs() const;

private:
    void tick();

    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_armedAt = 0;
    qint64 m_longest = 0;
};

} // namespace bench
