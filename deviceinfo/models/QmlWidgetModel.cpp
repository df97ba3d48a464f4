/*
 * Holds a widget's ready flag, status and update time, each setter handing its own field and
 * signal to assignAndNotify. The three are independent: an error status does not clear the ready
 * flag, so callers set each one themselves.
 */
#include "deviceinfo/models/QmlWidgetModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlWidgetModel::QmlWidgetModel(QObject* parent)
    : QmlSignalAgregator(parent)
{
}

void QmlWidgetModel::setReady(bool ready)
{
    assignAndNotify(this, m_ready, ready, &QmlWidgetModel::readyChanged);
}

void QmlWidgetModel::setStatus(Status status)
{
    assignAndNotify(this, m_status, status, &QmlWidgetModel::statusChanged);
}

void QmlWidgetModel::setLastUpdate(const QDateTime& time)
{
    assignAndNotify(this, m_lastUpdate, time, &QmlWidgetModel::lastUpdeteChanged);
}

int QmlWidgetModel::register_type()
{
    return registerDeviceInfoType<QmlWidgetModel>("QmlWidgetModel");
}

} // namespace qml::device_info
