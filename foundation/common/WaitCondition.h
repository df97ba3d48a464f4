#pragma once

#include <QMutex>
#include <QWaitCondition>

namespace common {

// A condition with its own mutex, for one thread to wait until another has
// reached a point.
class WaitCondition
{
public:
    WaitCondition() = default;
    ~WaitCondition();
    WaitCondition(const WaitCondition&) = delete;
    WaitCondition& operator=(const WaitCondition&) = delete;

    QWaitCondition& condition() { return m_condition; }
    QMutex& mutex() { return m_mutex; }

private:
    QWaitCondition m_condition;
    QMutex m_mutex;
};

} // namespace common
