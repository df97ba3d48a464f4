#pragma once

#include "deviceinfo/models/QmlWidgetModel.h"
#include "qmlkit/core/QmlSmartPointer.h"
#include "qmlkit/items/QmlQImageModel.h"

namespace qml::device_info {

// The device preview panel: a picture of the device's screen with the
// device name and the user. Nothing in the console feeds it yet, so it
// shows no picture and empty texts. Each setter announces a change only.
// GUI thread only.
class QmlDevicePreviewModel : public QmlWidgetModel
{
    Q_OBJECT
    Q_PROPERTY(qml::QmlQImageModel* preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)

public:
    explicit QmlDevicePreviewModel(QObject* parent = nullptr);

    qml::QmlQImageModel* preview() const { return m_preview.get(); }
    qml::QmlQImageModel::sptr getPreview() const { return m_preview; }
    QString deviceName() const { return m_deviceName; }
    QString userId() const { return m_userId; }

    void setPreview(const qml::QmlQImageModel::sptr& preview);
    void setDeviceName(const QString& name);
    void setUserId(const QString& userId);

    static int register_type();

signals:
    void previewChanged();
    void deviceNameChanged();
    void userIdChanged();

private:
    qml::QmlQImageModel::sptr m_preview;
    QString m_deviceName;
    QString m_userId;
};

} // namespace qml::device_info
