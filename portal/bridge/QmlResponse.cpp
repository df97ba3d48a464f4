/*
 * Turns a portal answer, given as text or as a parsed object, into a response object. The text
 * constructors parse first and then delegate to the object ones, so both forms are read by the
 * same code.
 */
#include "portal/bridge/QmlResponse.h"

#include "foundation/common/JsonText.h"
#include "portal/bridge/PortalAnswerKeys.h"

namespace qmltransport {

namespace {

// Status and code are small numbers; anything else counts as none.
int numberOf(const QJsonObject& answer, QLatin1String key)
{
    const QJsonValue value = answer.value(key);
    // A text such as "1" reads as 0, and so does a fraction such as 1.5, so neither can make a
    // response valid.
    return value.isDouble() ? value.toInt() : 0;
}

} // namespace

QmlResponse::QmlResponse(const QString& jsonText)
    : QmlResponse(common::stringToJson(jsonText))
{
}

QmlResponse::QmlResponse(const QJsonObject& answer)
    : m_status(numberOf(answer, keys::Status))
    , m_code(numberOf(answer, keys::Code))
    , m_data(answer.value(keys::Data))
{
}

bool QmlResponse::isValid() const
{
    return m_status == keys::StatusSuccess && m_code == keys::CodeDefault;
}

DeviceDetailDataResponse::DeviceDetailDataResponse(const QString& jsonText)
    : DeviceDetailDataResponse(common::stringToJson(jsonText))
{
}

// The base part is complete before the record is built, so fromAnswer can already read status,
// code and data through *this.
DeviceDetailDataResponse::DeviceDetailDataResponse(const QJsonObject& answer)
    : QmlResponse(answer)
    , m_record(std::make_unique<DeviceDetailData>(DeviceDetailData::fromAnswer(*this)))
{
}

} // namespace qmltransport
