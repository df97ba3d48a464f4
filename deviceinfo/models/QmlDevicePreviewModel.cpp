/*
 * Passes each new value to assignAndNotify() along with its member and its change signal, so the
 * three setters share one way to store and announce.
 */
#include "deviceinfo/models/QmlDevicePreviewModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlDevicePreviewModel::QmlDevicePreviewModel(QObject* parent)
    : QmlWidgetModel(parent)
{
}

// The member keeps the smart pointer itself; QML gets the raw pointer out of it through `preview`.
void QmlDevicePreviewModel::setPreview(const qml::QmlQImageModel::sptr& preview)
{
    assignAndNotify(this, m_preview, preview, &QmlDevicePreviewModel::previewChanged);
}

void QmlDevicePreviewModel::setDeviceName(const QString& name)
{
    assignAndNotify(this, m_deviceName, name, &QmlDevicePreviewModel::deviceNameChanged);
}

void QmlDevicePreviewModel::setUserId(const QString& userId)
{
    assignAndNotify(this, m_userId, userId, &QmlDevicePreviewModel::userIdChanged);
}

int QmlDevicePreviewModel::register_type()
{
    return registerDeviceInfoType<QmlDevicePreviewModel>("QmlDevicePreviewModel");
}

} // namespace qml::device_info
