#include "signalling/devices/DevicePage.h"

#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/DeviceJsonParser.h"
#include "signalling/devices/PageSlices.h"
#include "signalling/devices/SharedStrings.h"

#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>

#include <utility>

DevicePage::Scan DevicePage::scan(const QJsonObject& answer)
{
    Scan scan;
    const QJsonValue data = answer.value(devicejson::Data);
    if (!data.isArray())
        return scan;
    scan.isPage = true;
    scan.pagination = answer.value(devicejson::Pagination);
    scan.info = answer.value(devicejson::Info).toArray();
    for (const QJsonValue& device : data.toArray()) {
        const QJsonValue token = device.toObject().value(devicejson::MdmToken);
        scan.tokens.append(token.isString() ? token : QJsonValue(QJsonValue::Null));
    }
    return scan;
}

std::vector<DeviceInfo> DevicePage::devicesOf(const QByteArray& body, const QJsonObject& answer)
{
    const QJsonArray data = answer.value(devicejson::Data).toArray();
    std::vector<DeviceInfo> devices;
    devices.reserve(size_t(data.size()));
    SharedStrings strings;
    for (const QJsonValue& value : data)
        devices.push_back(DeviceJsonParser::parseDeviceFields(value.toObject(), strings));
    // The objects as the body has them; written out again only when the
    // body can't be cut into them.
    std::vector<QByteArray> objects;
    objects.reserve(devices.size());
    const auto slices = dataElementSlices(body);
    auto form = PortalObjects::Form::AsSent;
    if (slices && slices->size() == devices.size()) {
        for (const auto& [begin, end] : *slices)
            objects.push_back(QByteArray::fromRawData(body.constData() + begin, end - begin));
    } else {
        form = PortalObjects::Form::Compact;
        for (const QJsonValue& value : data)
            objects.push_back(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    const auto packed = PortalObjects::pack(objects, form);
    for (size_t i = 0; i < devices.size(); ++i)
        devices[i].portalJson = PortalJson(packed, int(i));
    return devices;
}

DevicePage* DevicePage::readLater(const QString& text, QThreadPool& pool, QObject& context)
{
    auto* page = new DevicePage;
    QPointer<DevicePage> waiting(page);
    QObject* target = &context; // outlives the pool's tasks
    pool.start([text, waiting, target]() {
        const QByteArray body = text.toUtf8();
        const QJsonObject answer = DeviceJsonParser::utf8ToQJsonObject(body);
        auto scanned = std::make_shared<Scan>(scan(answer));
        const bool isPage = scanned->isPage;
        QMetaObject::invokeMethod(target, [waiting, scanned]() {
            if (waiting)
                waiting->finishScan(std::move(*scanned));
        }, Qt::QueuedConnection);
        auto devices = std::make_shared<std::vector<DeviceInfo>>();
        if (isPage)
            *devices = devicesOf(body, answer);
        // The records were made here; from now on only the GUI thread has them.
        QMetaObject::invokeMethod(target, [waiting, devices]() {
            if (waiting)
                waiting->finish(std::move(*devices));
        }, Qt::QueuedConnection);
    });
    return page;
}

void DevicePage::finishScan(Scan scan)
{
    m_scan = std::move(scan);
    m_isScanned = true;
    emit scanned();
}

void DevicePage::finish(std::vector<DeviceInfo> devices)
{
    m_devices = std::move(devices);
    m_isRead = true;
    emit read();
    // Nothing follows: let go of the listeners. A script function connected
    // to the page holds it through its scope (and the body text it was read
    // from), a cycle the engine cannot collect while the connection stands.
    disconnect(this, nullptr, nullptr, nullptr);
}

bool DevicePage::take(std::vector<DeviceInfo>& devices, QJsonArray& info)
{
    if (!m_isRead || !m_scan.isPage || m_taken)
        return false;
    m_taken = true;
    devices = std::move(m_devices);
    info = m_scan.info;
    m_devices.clear();
    return true;
}
