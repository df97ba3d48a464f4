#pragma once

#include <mutex>
#include <utility>

namespace common::folly {

// A value together with the one mutex every use of it holds.
template <typename T, typename Mutex = std::mutex>
class Synchronized
{
public:
    template <typename... Args>
    explicit Synchronized(Args&&... args) : m_value(std::forward<Args>(args)...)
    {
    }

    Synchronized(const Synchronized&) = delete;
    Synchronized& operator=(const Synchronized&) = delete;

    // Runs `work` on the value under the mutex and returns what it returns.
    template <typename Work>
    auto withLock(Work&& work)
    {
        std::lock_guard<Mutex> lock(m_mutex);
        return std::forward<Work>(work)(m_value);
    }

private:
    Mutex m_mutex;
    T m_value;
};

} // namespace common::folly
