/*
 * Adds an identifier, a label and a name made of both to the size figures inherited from the
 * memory gauge. The sizes go through updateSizes() under the disk's own keys. The two store
 * functions keep and announce a value without touching the name, so that each caller recomputes it
 * once, after its last change.
 */
#include "deviceinfo/models/QmlDiscUsageModel.h"

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/MetricValues.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlDiscUsageModel::QmlDiscUsageModel(QObject* parent)
    : QmlMemoryUsageModel(parent)
{
}

void QmlDiscUsageModel::setLabel(QString value)
{
    if (storeLabel(std::move(value)))
        setDisplayedName();
}

void QmlDiscUsageModel::setDiscId(QString value)
{
    if (storeDiscId(std::move(value)))
        setDisplayedName();
}

bool QmlDiscUsageModel::storeLabel(QString value)
{
    if (value == m_label)
        return false;
    m_label = std::move(value);
    emit labelChanged();
    return true;
}

bool QmlDiscUsageModel::storeDiscId(QString value)
{
    if (value == m_diskId)
        return false;
    m_diskId = std::move(value);
    emit diskIdChanged();
    return true;
}

void QmlDiscUsageModel::setDisplayedName()
{
    // With "C:" and "System" the name is "C: (System)"; with one of them empty, the other stands
    // alone.
    if (!m_diskId.isEmpty() && !m_label.isEmpty())
        setDisplayedName(m_diskId + QStringLiteral(" (") + m_label + QLatin1Char(')'));
    else if (!m_diskId.isEmpty())
        setDisplayedName(m_diskId);
    else if (!m_label.isEmpty())
        setDisplayedName(m_label);
}

void QmlDiscUsageModel::setDisplayedName(const QString& name)
{
    if (name == m_displayedName)
        return;
    m_displayedName = name;
    emit displayedNameChanged();
}

void QmlDiscUsageModel::updateFromMap(const QVariantMap& data, UpdateMethod method)
{
    using namespace performance_metrics_keys;
    updateSizes(data, method, kDiscCapacity, kDiscUsed);
    // A merge keeps what the map leaves out; a replacement clears it.
    const auto id = metric_values::text(data, kDiscId);
    const auto label = metric_values::text(data, kDiscLable);
    // Both parts are stored before the name is made, so a change from "C: (System)" to "D: (Data)"
    // never shows "D: (System)" in between. Under Merge a missing part is set to itself, which
    // emits nothing.
    storeDiscId(id ? *id : (method == Replace ? QString() : m_diskId));
    storeLabel(label ? *label : (method == Replace ? QString() : m_label));
    setDisplayedName();
}

int QmlDiscUsageModel::register_type()
{
    return registerDeviceInfoType<QmlDiscUsageModel>("QmlDiscUsageModel");
}

} // namespace qml::device_info
