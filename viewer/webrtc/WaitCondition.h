#pragma once

#include <QMutex>
#include <QWaitCondition>

namespace common {

// A wait condition together with its own non-recursive mutex.
struct WaitCondition
{
    QMutex mutex;
    QWaitCondition condition;
};

} // namespace common
