#pragma once

// Shared owner of a QObject that native code and QML both see. While a native
// holder exists the object has native ownership in the QML engine; when the
// last holder lets go, the object goes to the QML engine (if QML knows it), to
// its Qt parent, or to a deferred delete. It is never deleted at once.
//
// A holder made from a raw pointer that is already held shares the existing
// control block (the held type keeps a weak back reference in holderSlot()),
// so an object passed back from QML is never owned twice.

#include <QDebug>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace ui {

namespace detail {
bool isAssociatedWithQmlEngine(QObject* object);
void releaseSharedObject(const QPointer<QObject>& watched);
} // namespace detail

template <class T>
class SharedQObject
{
public:
    SharedQObject() = default;

    explicit SharedQObject(T* object)
    {
        if (!object)
            return;
        std::weak_ptr<T>& slot = object->holderSlot();
        m_watch = object;
        m_ptr = slot.lock();
        if (m_ptr)
            return;
        QPointer<QObject> watched(object);
        m_ptr = std::shared_ptr<T>(object, [watched](T*) { detail::releaseSharedObject(watched); });
        slot = m_ptr;
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }

    T* operator->() const { return m_ptr.get(); }
    T& operator*() const { return *m_ptr; }
    T* data() const { return m_ptr.get(); }
    T* get() const { return m_ptr.get(); }
    explicit operator bool() const { return bool(m_ptr); }
    bool isNull() const { return !m_ptr; }
    // False once anyone destroyed the object while it was still held.
    bool isAlive() const { return m_ptr && !m_watch.isNull(); }
    T* aliveObject() const { return isAlive() ? m_ptr.get() : nullptr; }
    long useCount() const { return m_ptr.use_count(); }
    void reset()
    {
        m_ptr.reset();
        m_watch.clear();
    }

    friend bool operator==(const SharedQObject& a, const SharedQObject& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator!=(const SharedQObject& a, const SharedQObject& b) { return a.m_ptr != b.m_ptr; }

private:
    std::shared_ptr<T> m_ptr;
    QPointer<QObject> m_watch;
};

} // namespace ui

Q_DECLARE_SMART_POINTER_METATYPE(ui::SharedQObject)
