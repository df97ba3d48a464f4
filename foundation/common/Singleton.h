#pragma once

#include <QScopedPointer>
#include <QThread>

#include <atomic>

namespace RMM {

// A process-wide object made on first use. Exactly one caller creates it (the
// one that moves the state from "none" to "being created"); the others yield
// until it is ready. The object lives until process exit.
template <class T>
class Singleton
{
public:
    static T* instance()
    {
        for (;;) {
            int current = state().load(std::memory_order_acquire);
            if (current == Ready)
                return holder().data();
            if (current == None && state().compare_exchange_strong(current, Creating, std::memory_order_acq_rel)) {
                // Built before the holder is touched, so that singletons the
                // object uses while it is built outlive it at exit.
                T* object = new T;
                holder().reset(object);
                state().store(Ready, std::memory_order_release);
                return object;
            }
            QThread::yieldCurrentThread();
        }
    }

private:
    enum State { None = 0, Creating = 1, Ready = 2 };

    static std::atomic<int>& state()
    {
        static std::atomic<int> value{None};
        return value;
    }

    static QScopedPointer<T>& holder()
    {
        static QScopedPointer<T> object;
        return object;
    }
};

} // namespace RMM
