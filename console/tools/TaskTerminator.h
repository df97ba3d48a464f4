#pragma once

#include <QObject>

#include <atomic>
#include <memory>

namespace misc_types {
// Why a task was told to stop; 0 while it was not. The codes are the
// callers' own.
using TerminatonReason = int;
} // namespace misc_types

// A cancellation flag that a task's thread polls (isTerminated) or listens
// to (abort), and that any thread may raise.
class ITaskTerminator : public QObject
{
    Q_OBJECT

public:
    using Reason = misc_types::TerminatonReason;

    using QObject::QObject;

    virtual void terminate(Reason reason) = 0;
    // Raises the flag after `msec` milliseconds, unless the terminator is gone.
    virtual void terminateAfter(int msec, Reason reason) = 0;
    virtual void reset() = 0;
    virtual bool isTerminated() const = 0;
    virtual Reason getReason() const = 0;

signals:
    void abort(ITaskTerminator::Reason reason);
};

// Owned by shared pointers (instance()): the last owner may let it go from
// any thread; the object is then deleted on its own thread. A parent only
// gives it its thread and ends it with itself.
class TaskTerminator : public ITaskTerminator, public std::enable_shared_from_this<TaskTerminator>
{
    Q_OBJECT

public:
    static std::shared_ptr<TaskTerminator> instance(QObject* parent = nullptr);

    explicit TaskTerminator(QObject* parent = nullptr);

    void terminate(Reason reason) override;
    // Needs a terminator made by instance(); on any other it logs a warning
    // and arms nothing.
    void terminateAfter(int msec, Reason reason) override;
    void reset() override;
    bool isTerminated() const override { return m_terminated.load(); }
    Reason getReason() const override { return m_reason.load(); }

private:
    std::atomic_bool m_terminated{false};
    std::atomic<Reason> m_reason{0};
};
