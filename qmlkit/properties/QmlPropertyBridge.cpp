/*
 * Couples two properties of two objects so that a change on one is copied to the other. Setting a
 * target or a property name resolves the meta-property of that side, connects its notify signal to
 * a slot, and then copies side 1 to side 2. Later notifications enter through the two slots, which
 * copy in their own direction. Two marks, set during a write, stop the echo from travelling back.
 * An event filter on the targets retries a lookup when a dynamic property changes.
 */
#include "qmlkit/properties/QmlPropertyBridge.h"

#include "qmlkit/properties/QmlPropertyAccessTools.h"

#include <QDebug>
#include <QEvent>

namespace qml {

QmlPropertyBridge::QmlPropertyBridge(QObject* parent)
    : QmlQObject(parent)
{
    // The parent serves as the second object until target2 is set, so setting property2 alone is
    // enough for that side; target2() still reads as invalid.
    m_side2.object = parent;
}

QString QmlPropertyBridge::prefix() const
{
    return QStringLiteral("[") + objectName() + QStringLiteral("]");
}

QObject* QmlPropertyBridge::extractObject(const QVariant& value)
{
    return QmlPropertyAccessTools::extractObject(value);
}

bool QmlPropertyBridge::isTheSame() const
{
    return m_side1.object && m_side1.object == m_side2.object && m_side1.property == m_side2.property;
}

bool QmlPropertyBridge::updateMetaProperty(QMetaProperty& meta, QObject* object, const QString& name)
{
    if (!object || name.isEmpty()) {
        meta = QMetaProperty();
        return false;
    }
    bool found = false;
    const QMetaProperty property = QmlPropertyAccessTools::getProperty(object, name.toUtf8().constData(), &found);
    if (!found) {
        qWarning() << "Property" << name << "of object" << object << "is not found";
        meta = QMetaProperty();
        return false;
    }
    meta = property;
    // A property that was found stays in meta even if this returns false for lack of write access,
    // so synchronize() can still read it.
    return meta.isReadable() && meta.isWritable();
}

bool QmlPropertyBridge::updateSide(Side& side, int number)
{
    // Dropped before any check, so every failing return below leaves the side unconnected.
    disconnect(side.connection);
    if (isTheSame()) {
        // Emptying one meta is enough to stop a property from being bound to itself, since
        // bothReadable() then fails and nothing is copied.
        side.meta = QMetaProperty();
        if (number == 1)
            qWarning().noquote() << prefix() << "target1 and property1 are equal to target2 and property2";
        return false;
    }
    if (!updateMetaProperty(side.meta, side.object.data(), side.property))
        return false;
    // Without a notify signal later changes go unnoticed, but meta stays set, so the side still
    // takes part in synchronize().
    if (!side.meta.hasNotifySignal()) {
        qWarning().noquote() << prefix() << QStringLiteral("property%1 of target%1 is not notifiable").arg(number);
        return false;
    }
    const char* slot = number == 1 ? "onProperty1Changed_slot()" : "onProperty2Changed_slot()";
    const int slotIndex = metaObject()->indexOfSlot(slot);
    side.connection = QMetaObject::connect(side.object.data(), side.meta.notifySignalIndex(), this, slotIndex,
                                           Qt::DirectConnection);
    if (!side.connection) {
        qWarning().noquote() << prefix() << QStringLiteral("Can't connect to property%1 notification signal").arg(number);
        return false;
    }
    return true;
}

bool QmlPropertyBridge::updateMetaProperty1()
{
    return updateSide(m_side1, 1);
}

bool QmlPropertyBridge::updateMetaProperty2()
{
    return updateSide(m_side2, 2);
}

void QmlPropertyBridge::setTarget(Side& side, const QVariant& value, int number)
{
    side.target = value;
    if (side.object)
        side.object->removeEventFilter(this);
    side.object = extractObject(value);
    if (side.object) {
        side.object->installEventFilter(this);
        // Resolving comes before synchronize(), which reads through the meta-property set here.
        number == 1 ? updateMetaProperty1() : updateMetaProperty2();
        number == 1 ? emit target1Changed() : emit target2Changed();
        synchronize();
        return;
    }
    // With no object, the old link and meta-property are cleared, so copying stops until a usable
    // target arrives.
    disconnect(side.connection);
    side.meta = QMetaProperty();
    qWarning().noquote() << prefix() << QStringLiteral("target%1 is null").arg(number);
    number == 1 ? emit target1Changed() : emit target2Changed();
}

void QmlPropertyBridge::setTarget1(const QVariant& value)
{
    setTarget(m_side1, value, 1);
}

void QmlPropertyBridge::setTarget2(const QVariant& value)
{
    setTarget(m_side2, value, 2);
}

void QmlPropertyBridge::setPropertyName(Side& side, const QString& name, int number)
{
    side.property = name;
    if (name.isEmpty())
        qWarning().noquote() << prefix() << QStringLiteral("property%1 is empty").arg(number);
    // An empty name clears the meta-property, and the synchronize() below then returns without
    // copying.
    number == 1 ? updateMetaProperty1() : updateMetaProperty2();
    number == 1 ? emit property1Changed() : emit property2Changed();
    synchronize();
}

void QmlPropertyBridge::setProperty1(const QString& name)
{
    setPropertyName(m_side1, name, 1);
}

void QmlPropertyBridge::setProperty2(const QString& name)
{
    setPropertyName(m_side2, name, 2);
}

void QmlPropertyBridge::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // On enabling, side 1 overwrites whatever side 2 became in the meantime; on disabling the call
    // returns at its first test.
    synchronize();
}

bool QmlPropertyBridge::bothReadable() const
{
    return m_side1.meta.isReadable() && m_side2.meta.isReadable();
}

void QmlPropertyBridge::copy(const Side& from, const Side& to, bool& mark)
{
    const QVariant value = QmlPropertyAccessTools::getPropertyValue(from.meta, from.object.data());
    const QVariant current = QmlPropertyAccessTools::getPropertyValue(to.meta, to.object.data());
    // Equal values are not written, which spares a needless notification.
    if (value == current)
        return;
    // The connections are direct, so the destination notifies while the write is still running and
    // its slot sees the mark. If side 2 clamps 12 to 10, that echo is ignored and side 1 keeps 12.
    mark = true;
    QmlPropertyAccessTools::setPropertyValue(to.meta, to.object.data(), value);
    mark = false;
}

void QmlPropertyBridge::synchronize()
{
    if (!m_enabled || !m_side1.object || !m_side2.object || !bothReadable())
        return;
    copy(m_side1, m_side2, m_writing1To2);
}

void QmlPropertyBridge::onProperty1Changed_slot()
{
    // A change caused by copying from side 2 must not be sent back there.
    if (!bothReadable() || !m_enabled || m_writing2To1 || !m_side1.object || !m_side2.object)
        return;
    copy(m_side1, m_side2, m_writing1To2);
}

void QmlPropertyBridge::onProperty2Changed_slot()
{
    if (!bothReadable() || !m_enabled || m_writing1To2 || !m_side1.object || !m_side2.object)
        return;
    copy(m_side2, m_side1, m_writing2To1);
}

bool QmlPropertyBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        if (watched == m_side1.object) {
            // Looks the property up again, and stops watching once the side is connected.
            if (updateMetaProperty1())
                watched->removeEventFilter(this);
        } else if (watched == m_side2.object) {
            if (updateMetaProperty2())
                watched->removeEventFilter(this);
        }
    }
    // The bridge just observes, so the event goes on to the watched object.
    return false;
}

} // namespace qml
