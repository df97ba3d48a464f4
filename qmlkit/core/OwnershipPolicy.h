#pragma once

#include "qmlkit/core/OwnershipPolicyTools.h"

#include <QDebug>
#include <QObject>
#include <QPointer>

namespace qml {

// Deleter of a shared holder: decides who takes an object over when its last
// native holder lets go. The weak pointer makes an object that someone else
// destroyed in the meantime safe to report.
template <typename T>
class BaseOwnershipPolicy : public OwnershipPolicyTools
{
public:
    virtual ~BaseOwnershipPolicy() = default;

    virtual void init(T* object)
    {
        m_object = object;
        initPolicy(object);
    }

    virtual void destroy(T* object)
    {
        destroyPolicy(object);
        m_object = nullptr;
    }

    virtual void initPolicy(T* object) = 0;
    virtual void destroyPolicy(T* object) = 0;

    virtual bool isAlive() const { return !m_object.isNull(); }

    void operator()(T* object) { destroy(object); }

protected:
    QPointer<T> m_object;
};

// Native ownership while held; at release the QML engine (when it knows the
// object), else a deferred delete (no parent), else the parent takes over.
template <typename T>
class SimpleSmartOwnershipPolicy : public BaseOwnershipPolicy<T>
{
public:
    void initPolicy(T* object) override { OwnershipPolicyTools::setCppOwnership(object); }

    void destroyPolicy(T* object) override
    {
        if (!this->isAlive()) {
            qDebug() << "The object was unexpectedly deleted";
            return;
        }
        if (OwnershipPolicyTools::isAssociatedWithQmlEngine(object)) {
            qDebug() << "The ownership right of object" << object << "was passed to QML side";
            OwnershipPolicyTools::setQmlOwnership(object);
        } else if (!object->parent()) {
            qDebug() << "The object" << object << "was marked to be deleted later";
            object->deleteLater();
        } else {
            qDebug() << "The object" << object << "has a parent";
        }
    }
};

} // namespace qml
