/*
 * Keeps values for scripts in a map that belongs to the object, so each instance has its own
 * entries. No signal reports a change, so a binding will not follow one.
 */
#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

namespace qml {

// A small keyed store of values for QML.
class QmlValueStorage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void set(QString key, QVariant value) { m_values.insert(key, value); }
    // An unknown key gives an invalid QVariant, just as a stored undefined does; isExists tells
    // the two apart.
    Q_INVOKABLE QVariant get(QString key) const { return m_values.value(key); }
    Q_INVOKABLE void remove(QString key) { m_values.remove(key); }
    Q_INVOKABLE bool isExists(QString key) const { return m_values.contains(key); }
    Q_INVOKABLE void clear() { m_values.clear(); }

private:
    QMap<QString, QVariant> m_values;
};

} // namespace qml
