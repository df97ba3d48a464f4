#include "signalling/devices/DevicePage.h"

#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/DeviceJsonParser.h"

#include <utility>

DevicePage* DevicePage::read(const QString& text)
{
    QJsonObject answer = DeviceJsonParser::strToQJsonObject(text);
    if (!answer.value(devicejson::Data).isArray())
        return nullptr;
    return new DevicePage(std::move(answer));
}

DevicePage::DevicePage(QJsonObject answer)
    : m_answer(std::move(answer))
    , m_pagination(m_answer.value(devicejson::Pagination))
{
    for (const QJsonValue& device : m_answer.value(devicejson::Data).toArray()) {
        const QJsonValue token = device.toObject().value(devicejson::MdmToken);
        m_tokens.append(token.isString() ? token : QJsonValue(QJsonValue::Null));
    }
}

QJsonObject DevicePage::takeAnswer()
{
    return std::exchange(m_answer, QJsonObject());
}
