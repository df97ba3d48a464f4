/*
 * Looks up meta-properties by name and guards reads and writes, so that a missing object or
 * property ends in false or an invalid QVariant. The overloads taking a name resolve it on each
 * call, while those taking a QMetaProperty let callers keep the lookup.
 */
#include "qmlkit/properties/QmlPropertyAccessTools.h"

#include <QJSValue>
#include <QMetaObject>
#include <QObject>

#include <cstring>

namespace qml {

QMetaProperty QmlPropertyAccessTools::getProperty(QObject* object, const char* name, bool* found)
{
    if (found)
        *found = false;
    if (!object || !name)
        return QMetaProperty();
    const QMetaObject* meta = object->metaObject();
    // Indexes start with the base-most class, so if a name is declared twice along the hierarchy
    // the base declaration is found first.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (std::strcmp(property.name(), name) == 0) {
            if (found)
                *found = true;
            return property;
        }
    }
    return QMetaProperty();
}

bool QmlPropertyAccessTools::setPropertyValue(const QMetaProperty& property, QObject* object, const QVariant& value)
{
    // A failed lookup gives an empty QMetaProperty, which is not readable and so stops here; a
    // read-only property is refused by write().
    if (!object || !property.isReadable())
        return false;
    return property.write(object, value);
}

QVariant QmlPropertyAccessTools::getPropertyValue(const QMetaProperty& property, QObject* object)
{
    if (!object || !property.isReadable())
        return QVariant();
    return property.read(object);
}

bool QmlPropertyAccessTools::setPropertyValue(QObject* object, const QString& name, const QVariant& value)
{
    return setPropertyValue(getProperty(object, name.toUtf8().constData()), object, value);
}

QVariant QmlPropertyAccessTools::getPropertyValue(QObject* object, const QString& name)
{
    return getPropertyValue(getProperty(object, name.toUtf8().constData()), object);
}

QObject* QmlPropertyAccessTools::extractObject(const QVariant& target)
{
    if (!target.isValid())
        return nullptr;
    // A JS value is unwrapped explicitly, and one that wraps no QObject ends in null without
    // trying the generic conversion.
    if (target.userType() == qMetaTypeId<QJSValue>()) {
        const QJSValue value = target.value<QJSValue>();
        return value.isQObject() ? value.toQObject() : nullptr;
    }
    if (target.canConvert<QObject*>())
        return target.value<QObject*>();
    return nullptr;
}

} // namespace qml
