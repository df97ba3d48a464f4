#pragma once

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

class QJSEngine;

namespace qml {

// Native values to real JS values of an engine, member by member. Each call
// answers whether the value was converted; building an object or an array
// needs the engine. On failure the result keeps what was already built.
class QmlDataConvertion
{
public:
    static bool qVariantToQJSValue(QJSEngine* engine, const QVariant& value, QJSValue& result);
    static bool qJsonObjectToQJSValue(QJSEngine* engine, const QJsonObject& value, QJSValue& result);
    static bool qJsonValueToQJSValue(QJSEngine* engine, const QJsonValue& value, QJSValue& result);
    static bool qJsonArrayToQJSValue(QJSEngine* engine, const QJsonArray& value, QJSValue& result);
    static bool qJsonDocumentToQJSValue(QJSEngine* engine, const QJsonDocument& value, QJSValue& result);
    static bool qVariantMapToQJSValue(QJSEngine* engine, const QVariantMap& value, QJSValue& result);
};

} // namespace qml
