#pragma once

#include <QThreadPool>

#include <memory>
#include <type_traits>

// Destroys a large container on a pool thread, so that dropping 100,000
// device records doesn't stall the GUI thread. Only for values whose parts
// may be released from another thread: implicitly shared Qt values and
// shared pointers, nothing that another thread still writes through.
template <typename T>
void releaseInBackground(T&& doomed)
{
    auto holder = std::make_shared<std::decay_t<T>>(std::forward<T>(doomed));
    QThreadPool::globalInstance()->start([holder]() mutable { holder.reset(); });
}
