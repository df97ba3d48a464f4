/*
 * Keeps a map of named flags together with two cached facts, how many are set and whether there is
 * at least one. Changes made through insert(), clearAllFlags() or a QML write all end in
 * recount(), which compares the new state with the caches and emits signals only for what differs.
 */
#include "deviceinfo/settings/QmlFlagsModel.h"

#include "deviceinfo/settings/SettingsModule.h"
#include "qmlkit/properties/QmlPropertyAccessTools.h"

#include <QMetaMethod>
#include <QtDebug>

namespace qml::settings {

QmlFlagsModel::QmlFlagsModel(QObject* parent)
    : QQmlPropertyMap(this, parent)
{
    // Covers writes from QML; QQmlPropertyMap does not emit valueChanged for insert() from C++,
    // which is why insert() recounts itself.
    connect(this, &QQmlPropertyMap::valueChanged, this, &QmlFlagsModel::onValueChanged);
}

int QmlFlagsModel::setFlagsCount() const
{
    int count = 0;
    for (const QString& key : keys()) {
        // Values are judged by QVariant::toBool(), so a non-zero number counts as set while the
        // text "false" does not.
        if (value(key).toBool())
            ++count;
    }
    return count;
}

void QmlFlagsModel::insert(const QString& key, const QVariant& value)
{
    QQmlPropertyMap::insert(key, value);
    recount();
}

void QmlFlagsModel::clearAllFlags()
{
    // The keys stay in the map, so QML bindings to them remain valid; only the values become
    // false.
    for (const QString& key : keys())
        setProperty(key.toUtf8().constData(), false);
    recount();
}

void QmlFlagsModel::update() { recount(); }

bool QmlFlagsModel::notifyProperty(const QString& key) { return notifyProperty(this, key); }

void QmlFlagsModel::notifyAllProperties()
{
    for (const QString& key : keys())
        notifyProperty(key);
}

bool QmlFlagsModel::notifyProperty(QObject* object, const QString& key)
{
    const QMetaProperty property = QmlPropertyAccessTools::getProperty(object, key.toUtf8().constData());
    // A property that cannot be read or has no notify signal is refused before anything is
    // written.
    if (!property.isReadable() || !property.hasNotifySignal())
        return false;
    const QMetaMethod signal = property.notifySignal();
    qDebug() << "signal arguments count:" << signal.parameterCount();
    qDebug() << "signal arguments" << signal.parameterNames();
    return property.write(object, property.read(object));
}

void QmlFlagsModel::register_type() { registerSettingsType<QmlFlagsModel>("QmlFlagsModel"); }

void QmlFlagsModel::onValueChanged(const QString&, const QVariant&) { recount(); }

QVariant QmlFlagsModel::updateValue(const QString&, const QVariant& input) { return input; }

// The caches are brought up to date before anything is emitted, so that a
// listener that changes a flag in turn recounts from the new state.
void QmlFlagsModel::recount()
{
    const int count = setFlagsCount();
    const int before = m_count;
    const bool atLeastOne = count > 0;
    // Compared before the cache is overwritten below, or the change would be lost.
    const bool atLeastOneChanged = atLeastOne != m_atLeastOne;
    m_count = count;
    m_atLeastOne = atLeastOne;
    // Going from one set flag to two emits this pair, the second signal with the old count 1, but
    // not the pair below, as at least one was set already.
    if (count != before) {
        emit setFlagsCountChanged();
        emit sig_setFlagsCountChanged(before);
    }
    if (atLeastOneChanged) {
        emit atLeastOneIsSetChanged();
        emit sig_atLeastOneIsSetChanged(atLeastOne);
    }
}

} // namespace qml::settings
