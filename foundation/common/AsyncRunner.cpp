/*
 * Gives the context object of startAsyncExecution its plain constructor and destructor.
 */
#include "foundation/common/AsyncRunner.h"

namespace common {

AsyncRunner::AsyncRunner(QObject* parent)
    : QObject(parent)
{
}

AsyncRunner::~AsyncRunner() = default;

} // namespace common
