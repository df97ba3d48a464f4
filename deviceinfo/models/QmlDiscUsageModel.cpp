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
    if (value == m_label)
        return;
    m_label = std::move(value);
    emit labelChanged();
    setDisplayedName();
}

void QmlDiscUsageModel::setDiscId(QString value)
{
    if (value == m_diskId)
        return;
    m_diskId = std::move(value);
    emit diskIdChanged();
    setDisplayedName();
}

void QmlDiscUsageModel::setDisplayedName()
{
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
    // Identifier and label are announced whenever the map has them.
    if (const auto id = metric_values::text(data, kDiscId)) {
        m_diskId = *id;
        emit diskIdChanged();
    } else if (method == Replace) {
        m_diskId.clear();
        emit diskIdChanged();
    }
    if (const auto label = metric_values::text(data, kDiscLable)) {
        m_label = *label;
        emit labelChanged();
    } else if (method == Replace) {
        m_label.clear();
        emit labelChanged();
    }
    setDisplayedName();
}

int QmlDiscUsageModel::register_type()
{
    return registerDeviceInfoType<QmlDiscUsageModel>("QmlDiscUsageModel");
}

} // namespace qml::device_info
