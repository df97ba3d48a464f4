#pragma once

#include "portal/bridge/DeviceDetailData.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace qmltransport {

// One portal answer {"status", "code", "data"} as the QML portal client
// returns it. Valid only for status 1 with code 1; text that is not a JSON
// object, and an empty or missing answer, give an invalid response.
class QmlResponse
{
public:
    QmlResponse() = default;
    explicit QmlResponse(const QString& jsonText);
    explicit QmlResponse(const QJsonObject& answer);
    virtual ~QmlResponse() = default;

    bool isValid() const;
    int status() const { return m_status; }
    int code() const { return m_code; }
    // "data" as the portal sent it; undefined when absent.
    QJsonValue data() const { return m_data; }

private:
    int m_status = 0;
    int m_code = 0;
    QJsonValue m_data{QJsonValue::Undefined};
};

// The answer to a device-details request. It owns one record, read from
// data.device_info, until its holder takes it.
class DeviceDetailDataResponse : public QmlResponse
{
public:
    explicit DeviceDetailDataResponse(const QString& jsonText);
    explicit DeviceDetailDataResponse(const QJsonObject& answer);

    // Null once taken.
    const DeviceDetailData* record() const { return m_record.get(); }
    // Hands the record over; the response then holds none.
    std::unique_ptr<DeviceDetailData> take() { return std::move(m_record); }

private:
    std::unique_ptr<DeviceDetailData> m_record;
};

} // namespace qmltransport
