#pragma once

#include "qmlkit/core/OwnershipPolicy.h"

#include <QMetaType>

#include <memory>
#include <type_traits>

namespace qml {

// Shared owner of an object that is also handed to QML. While held the object
// has native ownership; when the last holder lets go the policy decides who
// takes it over. Never delete a held object directly.
template <typename T, template <typename> class Holder = std::shared_ptr,
          template <typename> class Policy = SimpleSmartOwnershipPolicy>
class QmlSmartPointer
{
public:
    QmlSmartPointer() = default;

    explicit QmlSmartPointer(T* object)
    {
        if (!object)
            return;
        m_holder = Holder<T>(object, Policy<T>());
        auto* policy = std::get_deleter<Policy<T>>(m_holder);
        try {
            policy->init(object);
        } catch (...) {
            m_holder.reset();
            throw;
        }
    }

    // A holder of an object that may already be held: when T derives from
    // std::enable_shared_from_this and a holder of the object exists, the new
    // one shares it, so an object that QML passes back is never owned twice.
    static QmlSmartPointer hold(T* object)
    {
        if constexpr (std::is_base_of_v<std::enable_shared_from_this<T>, T>) {
            if (object) {
                if (Holder<T> existing = object->weak_from_this().lock())
                    return share(std::move(existing));
            }
        }
        return QmlSmartPointer(object);
    }

    T* operator->() const { return m_holder.get(); }
    T& operator*() const { return *m_holder; }
    T* get() const { return m_holder.get(); }
    explicit operator bool() const { return bool(m_holder); }
    long use_count() const { return m_holder.use_count(); }
    // False when nothing is held or the object was destroyed while held.
    bool isAlive() const
    {
        const auto* policy = std::get_deleter<Policy<T>>(m_holder);
        return policy && policy->isAlive();
    }
    // The held object while it exists, else null.
    T* aliveObject() const { return isAlive() ? m_holder.get() : nullptr; }
    void reset() { m_holder.reset(); }

    bool operator==(const QmlSmartPointer& other) const { return m_holder == other.m_holder; }
    bool operator!=(const QmlSmartPointer& other) const { return m_holder != other.m_holder; }

    // Another holder of an object that a holder made by this class already
    // owns (for example one obtained through shared-from-this).
    static QmlSmartPointer share(Holder<T> holder)
    {
        QmlSmartPointer result;
        result.m_holder = std::move(holder);
        return result;
    }

private:
    Holder<T> m_holder;
};

} // namespace qml

Q_DECLARE_SMART_POINTER_METATYPE(qml::QmlSmartPointer)
