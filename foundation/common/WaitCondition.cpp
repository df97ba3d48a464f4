#include "foundation/common/WaitCondition.h"

namespace common {

WaitCondition::~WaitCondition()
{
    // A mutex must not be destroyed while locked: take it if it is free, then
    // release it either way.
    (void)m_mutex.tryLock();
    m_mutex.unlock();
}

} // namespace common
