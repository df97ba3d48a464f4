#include "deviceinfo/models/QmlDevicePreviewModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlDevicePreviewModel::QmlDevicePreviewModel(QObject* parent)
    : QmlWidgetModel(parent)
{
}

int QmlDevicePreviewModel::register_type()
{
    return registerDeviceInfoType<QmlDevicePreviewModel>("QmlDevicePreviewModel");
}

} // namespace qml::device_info
