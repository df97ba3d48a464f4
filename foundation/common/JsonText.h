#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace common {

// The object as JSON text in the given layout.
QString jsonToString(const QJsonObject& object, QJsonDocument::JsonFormat format = QJsonDocument::Compact);

// The object that the text holds; an empty object when the text is not JSON
// or holds an array. isObject, when given, tells whether it held an object.
QJsonObject stringToJson(const QString& text, bool* isObject = nullptr);

} // namespace common
