#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace common {

// The receiver of one asynchronous result, shared between the caller and the
// work that answers it. Providers call it on the GUI thread and never call an
// empty one; T is the whole result, e.g. a pair of a record and an error.
template <typename T>
class Callback
{
public:
    using Result = T;

    virtual ~Callback() = default;
    virtual void operator()(const T& result) = 0;
};

// A Callback that runs a stored callable with every result it gets.
template <typename T>
class RunCallback : public Callback<T>
{
public:
    using Function = std::function<void(const T&)>;

    explicit RunCallback(Function function) : m_function(std::move(function)) {}

    void operator()(const T& result) override
    {
        if (m_function)
            m_function(result);
    }

private:
    Function m_function;
};

// A shared RunCallback over `function`.
template <typename T, typename F>
std::shared_ptr<Callback<T>> makeCallback(F&& function)
{
    return std::make_shared<RunCallback<T>>(typename RunCallback<T>::Function(std::forward<F>(function)));
}

} // namespace common
