#pragma once

#include "foundation/common/AsyncRunner.h"
#include "foundation/common/Callback.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace remote::services {

// Runs `work` on the global thread pool and its result through `cb` on the
// calling thread, after this call has returned. Nothing happens without a
// callback.
template <typename Result>
void runOnPool(std::function<Result()> work, std::shared_ptr<common::Callback<Result>> cb)
{
    if (!cb)
        return;
    common::startAsyncExecution<Result>(std::move(work), [cb = std::move(cb)](Result result) { (*cb)(result); });
}

// Runs `cb` with `result` on the calling thread's next event-loop turn,
// unless `context` was given and is gone by then.
template <typename Result>
void answerLater(std::shared_ptr<common::Callback<Result>> cb, Result result, const QObject* context = nullptr)
{
    if (cb)
        QTimer::singleShot(0, context, [cb = std::move(cb), result = std::move(result)] { (*cb)(result); });
}

} // namespace remote::services
