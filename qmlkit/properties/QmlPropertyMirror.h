#pragma once

#include "qmlkit/core/QmlQObject.h"

#include <QMetaProperty>
#include <QPointer>
#include <QVariant>

namespace qml {

// Exposes one property of a target (an object, a JS object, a JSON object or
// a map; the parent object when no target is set) as its own `value`, writes
// through to it, and holds the value while disabled.
class QmlPropertyMirror : public QmlQObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool updateOnlyIfChanged READ updateOnlyIfChanged WRITE setUpdateOnlyIfChanged NOTIFY updateIfChangedChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QVariant roValue READ value NOTIFY roValueChanged)
    Q_PROPERTY(QVariant target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ property WRITE setProperty NOTIFY propertyChanged)

public:
    explicit QmlPropertyMirror(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool updateOnlyIfChanged() const { return m_updateOnlyIfChanged; }
    void setUpdateOnlyIfChanged(bool flag);
    QVariant value();
    void setValue(const QVariant& value);
    QVariant target() const { return m_target; }
    void setTarget(const QVariant& value);
    QString property() const { return m_property; }
    void setProperty(const QString& name);

    Q_INVOKABLE QVariant readValue();
    Q_INVOKABLE bool writeValue(QVariant value);

signals:
    void enabledChanged();
    void updateIfChangedChanged();
    void valueChanged();
    void roValueChanged();
    void targetChanged();
    void propertyChanged();

private:
    void updateMetaProperty();
    bool _setValue(const QVariant& value);

    QString m_property;
    QVariant m_target;
    QMetaProperty m_meta;
    QPointer<QObject> m_targetObject;
    bool m_updateOnlyIfChanged = true;
    bool m_enabled = true;
    QVariant m_storedValue;
    bool m_written = false;
    QMetaObject::Connection m_connection;
};

} // namespace qml
