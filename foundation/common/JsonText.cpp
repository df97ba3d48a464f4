#include "foundation/common/JsonText.h"

namespace common {

QString jsonToString(const QJsonObject& object, QJsonDocument::JsonFormat format)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(format));
}

QJsonObject stringToJson(const QString& text, bool* isObject)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const bool parsedObject = error.error == QJsonParseError::NoError && document.isObject();
    if (isObject)
        *isObject = parsedObject;
    return parsedObject ? document.object() : QJsonObject();
}

} // namespace common
