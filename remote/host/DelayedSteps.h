#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace remote::host {

// Steps run on a later turn of the event loop, dropped when their owner
// goes first: a handler that reports an error this way never reports it into
// a connection that has already been destroyed. GUI thread.
class DelayedSteps
{
public:
    DelayedSteps()
        : m_context(new QObject)
        , m_alive(std::make_shared<bool>(true))
    {
    }
    ~DelayedSteps()
    {
        // Steps queued in the context find the mark gone and do nothing.
        m_alive.reset();
        m_context->deleteLater();
    }
    DelayedSteps(const DelayedSteps&) = delete;
    DelayedSteps& operator=(const DelayedSteps&) = delete;

    void run(std::function<void()> step)
    {
        if (!step)
            return;
        const std::weak_ptr<bool> alive = m_alive;
        QTimer::singleShot(0, m_context, [alive, step = std::move(step)] {
            if (alive.lock())
                step();
        });
    }

private:
    QObject* m_context;
    std::shared_ptr<bool> m_alive;
};

} // namespace remote::host
