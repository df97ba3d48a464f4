/*
 * Exposes one named property of a target as a value that can be read, written and watched. The
 * target may be a QObject, reached through its meta-property, or a JS value, JSON object, hash or
 * map, reached by key; with no target set, the parent is used. Changing the target or name
 * resolves the property and its notify signal again. Writes are stored first and pass through
 * _setValue to writeValue. While disabled, the stored value is returned and the target is left
 * alone.
 */
#include "qmlkit/properties/QmlPropertyMirror.h"

#include "qmlkit/core/QmlDataConvertion.h"
#include "qmlkit/properties/QmlPropertyAccessTools.h"

#include <QJSValue>
#include <QJsonObject>
#include <QQmlEngine>

namespace qml {

QmlPropertyMirror::QmlPropertyMirror(QObject* parent)
    : QmlQObject(parent)
    , m_targetObject(parent)
{
    connect(this, &QmlPropertyMirror::valueChanged, this, &QmlPropertyMirror::roValueChanged);
}

void QmlPropertyMirror::updateMetaProperty()
{
    // After this the connection tests false, which _setValue takes as the cue to emit valueChanged
    // itself.
    disconnect(m_connection);
    m_targetObject = nullptr;
    if (m_target.isValid())
        m_targetObject = QmlPropertyAccessTools::extractObject(m_target);
    else
        m_targetObject = parent();

    m_meta = QMetaProperty();
    if (m_targetObject && !m_property.isEmpty()) {
        m_meta = QmlPropertyAccessTools::getProperty(m_targetObject.data(), m_property.toUtf8().constData());
        if (m_meta.hasNotifySignal()) {
            // Joins the target's notify signal straight to valueChanged, so a change made by other
            // code is announced with no slot between.
            m_connection = QMetaObject::connect(m_targetObject.data(), m_meta.notifySignalIndex(), this,
                                                metaObject()->indexOfSignal("valueChanged()"), Qt::DirectConnection);
        }
    }
    // Carries a value already written to the previous target over to the new one, once; the flag
    // is cleared whether or not that succeeds.
    if (m_written) {
        _setValue(m_storedValue);
        m_written = false;
    }
}

QVariant QmlPropertyMirror::readValue()
{
    if (!m_target.isValid())
        return m_meta.isReadable() && m_targetObject ? m_meta.read(m_targetObject.data()) : QVariant();
    // A resolved meta-property wins; the container forms below are tried in turn, and a missing
    // key falls through to the next.
    if (m_meta.isReadable() && m_targetObject)
        return m_meta.read(m_targetObject.data());
    if (m_target.userType() == qMetaTypeId<QJSValue>()) {
        const QJSValue js = m_target.value<QJSValue>();
        if (js.hasProperty(m_property))
            return QVariant::fromValue(js.property(m_property));
    }
    if (m_target.canConvert<QJsonObject>()) {
        const QJsonObject json = m_target.toJsonObject();
        if (json.contains(m_property))
            return QVariant::fromValue(json.value(m_property));
    }
    if (m_target.canConvert<QVariantHash>()) {
        const QVariantHash hash = m_target.toHash();
        if (hash.contains(m_property))
            return hash.value(m_property);
    }
    if (m_target.canConvert<QVariantMap>()) {
        const QVariantMap map = m_target.toMap();
        if (map.contains(m_property))
            return map.value(m_property);
    }
    return QVariant();
}

bool QmlPropertyMirror::writeValue(QVariant value)
{
    if (m_meta.isReadable())
        return QmlPropertyAccessTools::setPropertyValue(m_meta, m_targetObject.data(), value);
    if (!m_target.isValid())
        return false;
    if (m_target.userType() == qMetaTypeId<QJSValue>()) {
        QJSValue js = m_target.value<QJSValue>();
        // Writes never add a key, here or in the containers below: with {a: 1}, setting a to 5
        // gives {a: 5}, while setting b returns false.
        if (!js.hasProperty(m_property))
            return false;
        QJSValue converted;
        QmlDataConvertion::qVariantToQJSValue(qmlEngine(this), value, converted);
        // A JS object is shared by reference, so its script sees the change; the containers below
        // are copies and must be stored back into m_target.
        js.setProperty(m_property, converted);
        return true;
    }
    if (m_target.canConvert<QJsonObject>()) {
        QJsonObject json = m_target.toJsonObject();
        if (!json.contains(m_property))
            return false;
        json.insert(m_property, value.toJsonValue());
        m_target = json;
        return true;
    }
    if (m_target.canConvert<QVariantHash>() && m_target.userType() == QMetaType::QVariantHash) {
        QVariantHash hash = m_target.toHash();
        if (!hash.contains(m_property))
            return false;
        hash.insert(m_property, value);
        m_target = hash;
        return true;
    }
    if (m_target.canConvert<QVariantMap>()) {
        QVariantMap map = m_target.toMap();
        if (!map.contains(m_property))
            return false;
        map.insert(m_property, value);
        m_target = map;
        return true;
    }
    return false;
}

bool QmlPropertyMirror::_setValue(const QVariant& value)
{
    // An equal value counts as success, so setValue still marks it as written.
    if (m_updateOnlyIfChanged && readValue() == value)
        return true;
    if (!writeValue(value))
        return false;
    // A connected target has announced the change itself; emitting here too would report it twice.
    if (!m_connection)
        emit valueChanged();
    return true;
}

QVariant QmlPropertyMirror::value()
{
    return m_enabled ? readValue() : m_storedValue;
}

void QmlPropertyMirror::setValue(const QVariant& value)
{
    // Kept even while disabled: after 3 and then 4 are assigned, enabling writes just the 4.
    m_storedValue = value;
    if (m_enabled && _setValue(value))
        m_written = true;
}

void QmlPropertyMirror::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    if (enabled)
        _setValue(m_storedValue);
    else
        m_written = false;
}

void QmlPropertyMirror::setUpdateOnlyIfChanged(bool flag)
{
    if (flag == m_updateOnlyIfChanged)
        return;
    m_updateOnlyIfChanged = flag;
    emit updateIfChangedChanged();
}

void QmlPropertyMirror::setTarget(const QVariant& value)
{
    if (value == m_target)
        return;
    m_target = value;
    // Resolved before the signal, so a handler that reads value gets it from the new target.
    updateMetaProperty();
    emit targetChanged();
}

void QmlPropertyMirror::setProperty(const QString& name)
{
    if (name == m_property)
        return;
    m_property = name;
    updateMetaProperty();
    emit propertyChanged();
}

} // namespace qml
