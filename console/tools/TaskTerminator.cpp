/*
 * Raises a stop flag, at once or after a delay, and tells listeners by signal; flag and reason are
 * separate atomics, read without a lock.
 */
#include "console/tools/TaskTerminator.h"

#include <QPointer>
#include <QTimer>
#include <QtDebug>

std::shared_ptr<TaskTerminator> TaskTerminator::instance(QObject* parent)
{
    auto* terminator = new TaskTerminator(parent);
    // The parent may end it first: then the last owner has nothing to delete.
    QPointer<TaskTerminator> guard(terminator);
    return std::shared_ptr<TaskTerminator>(terminator, [guard](TaskTerminator*) {
        if (guard)
            guard->deleteLater();
    });
}

TaskTerminator::TaskTerminator(QObject* parent)
    : ITaskTerminator(parent)
{
    qRegisterMetaType<ITaskTerminator::Reason>("ITaskTerminator::Reason");
}

void TaskTerminator::terminate(Reason reason)
{
    // Stored before the flag, so a thread that sees the flag raised by this call does not read the
    // reason from before it.
    m_reason = reason;
    m_terminated = true;
    emit abort(reason);
}

void TaskTerminator::terminateAfter(int msec, Reason reason)
{
    // A weak pointer, so a pending timer does not prolong the terminator's life.
    const std::weak_ptr<TaskTerminator> self = weak_from_this();
    if (self.expired()) {
        qWarning() << "terminateAfter needs a terminator owned by a shared pointer";
        return;
    }
    QTimer::singleShot(msec, this, [self, reason] {
        if (const std::shared_ptr<TaskTerminator> terminator = self.lock())
            terminator->terminate(reason);
    });
}

void TaskTerminator::reset()
{
    m_terminated = false;
    m_reason = 0;
}
