#pragma once

#include <QMetaProperty>
#include <QVariant>

class QObject;

namespace qml {

// Finds a property of an object by name and reads or writes it through its
// meta-object (QML-declared properties included).
class QmlPropertyAccessTools
{
public:
    static QMetaProperty getProperty(QObject* object, const char* name, bool* found = nullptr);
    static bool setPropertyValue(const QMetaProperty& property, QObject* object, const QVariant& value);
    static QVariant getPropertyValue(const QMetaProperty& property, QObject* object);
    static bool setPropertyValue(QObject* object, const QString& name, const QVariant& value);
    static QVariant getPropertyValue(QObject* object, const QString& name);

    // The object a target value names: an object, or a JS value wrapping one.
    static QObject* extractObject(const QVariant& target);
};

} // namespace qml
