#include "signalling/devices/DevicePage.h"

#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/DeviceJsonParser.h"

#include <QPointer>
#include <QThreadPool>

#include <utility>

DevicePage::Reading DevicePage::Reading::of(const QString& text)
{
    Reading reading;
    const QJsonObject answer = DeviceJsonParser::strToQJsonObject(text);
    const QJsonValue data = answer.value(devicejson::Data);
    if (!data.isArray())
        return reading;
    reading.isPage = true;
    reading.pagination = answer.value(devicejson::Pagination);
    reading.info = answer.value(devicejson::Info).toArray();
    const QJsonArray devices = data.toArray();
    reading.devices.reserve(size_t(devices.size()));
    for (const QJsonValue& device : devices) {
        const QJsonObject object = device.toObject();
        const QJsonValue token = object.value(devicejson::MdmToken);
        reading.tokens.append(token.isString() ? token : QJsonValue(QJsonValue::Null));
        reading.devices.push_back(DeviceJsonParser::parseDeviceInfo(object));
    }
    return reading;
}

DevicePage* DevicePage::readLater(const QString& text, QThreadPool& pool, QObject& context)
{
    auto* page = new DevicePage;
    QPointer<DevicePage> waiting(page);
    QObject* target = &context; // outlives the pool's tasks
    pool.start([text, waiting, target]() {
        auto reading = std::make_shared<Reading>(Reading::of(text));
        // The records were made here; from now on only the GUI thread has them.
        QMetaObject::invokeMethod(target, [waiting, reading]() {
            if (waiting)
                waiting->finish(std::move(*reading));
        }, Qt::QueuedConnection);
    });
    return page;
}

void DevicePage::finish(Reading reading)
{
    m_reading = std::move(reading);
    m_isRead = true;
    emit read();
}

bool DevicePage::take(std::vector<DeviceInfo>& devices, QJsonArray& info)
{
    if (!m_isRead || !m_reading.isPage || m_taken)
        return false;
    m_taken = true;
    devices = std::move(m_reading.devices);
    info = std::move(m_reading.info);
    m_reading.devices.clear();
    return true;
}
