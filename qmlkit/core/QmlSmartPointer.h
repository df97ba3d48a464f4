#pragma once

#include "qmlkit/core/OwnershipPolicy.h"

#include <QMetaType>

#include <memory>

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

    T* operator->() const { return m_holder.get(); }
    T& operator*() const { return *m_holder; }
    T* get() const { return m_holder.get(); }
    explicit operator bool() const { return bool(m_holder); }
    long use_count() const { return m_holder.use_count(); }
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
