/*
 * Turns QVariant and Qt JSON values into JavaScript values through rule functions that call one
 * another. variantRule sorts a variant by its type and jsonValueRule does the same for JSON; the
 * container rules create an empty object or array first, then send its members back for
 * conversion. The recursion goes as deep as the data is nested, and a false from a member ends the
 * conversion at once. The public methods hand their arguments to the matching rule, and nothing is
 * kept between calls.
 */
#include "qmlkit/core/QmlDataConvertion.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QStringList>

namespace qml {

namespace {

bool variantRule(QJSEngine* engine, const QVariant& value, QJSValue& result);
bool jsonValueRule(QJSEngine* engine, const QJsonValue& value, QJSValue& result);

// Works depth first: for {"a":[1,true]} the object is created here, arrayRule makes an array of
// length 2 and fills it through jsonValueRule, and then the finished array is set as "a".
bool objectRule(QJSEngine* engine, const QJsonObject& value, QJSValue& result)
{
    if (!engine)
        return false;
    result = engine->newObject();
    for (auto it = value.begin(); it != value.end(); ++it) {
        QJSValue member;
        if (!jsonValueRule(engine, it.value(), member))
            return false;
        result.setProperty(it.key(), member);
    }
    return true;
}

bool arrayRule(QJSEngine* engine, const QJsonArray& value, QJSValue& result)
{
    if (!engine)
        return false;
    result = engine->newArray(uint(value.size()));
    for (int i = 0; i < value.size(); ++i) {
        QJSValue element;
        if (!jsonValueRule(engine, value.at(i), element))
            return false;
        result.setProperty(quint32(i), element);
    }
    return true;
}

bool documentRule(QJSEngine* engine, const QJsonDocument& value, QJSValue& result)
{
    // Tested before the engine is needed, so a null document becomes undefined and answers true
    // even with a null engine.
    if (value.isNull() || value.isEmpty()) {
        result = QJSValue(QJSValue::UndefinedValue);
        return true;
    }
    if (value.isObject())
        return objectRule(engine, value.object(), result);
    if (value.isArray())
        return arrayRule(engine, value.array(), result);
    return false;
}

// Booleans, numbers, strings, null and undefined become standalone QJSValues and convert without
// an engine; objects and arrays answer false when it is null.
bool jsonValueRule(QJSEngine* engine, const QJsonValue& value, QJSValue& result)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        result = QJSValue(value.toBool());
        return true;
    case QJsonValue::Double:
        result = QJSValue(value.toDouble());
        return true;
    case QJsonValue::String:
        result = QJSValue(value.toString());
        return true;
    case QJsonValue::Object:
        return objectRule(engine, value.toObject(), result);
    case QJsonValue::Array:
        return arrayRule(engine, value.toArray(), result);
    case QJsonValue::Null:
        result = QJSValue(QJSValue::NullValue);
        return true;
    case QJsonValue::Undefined:
        result = QJSValue(QJSValue::UndefinedValue);
        return true;
    }
    return false;
}

// Members go back through variantRule, so a map may mix JSON values, objects and nested maps; one
// value of an unsupported type makes the whole map answer false.
bool mapRule(QJSEngine* engine, const QVariantMap& value, QJSValue& result)
{
    if (!engine)
        return false;
    result = engine->newObject();
    for (auto it = value.begin(); it != value.end(); ++it) {
        QJSValue member;
        if (!variantRule(engine, it.value(), member))
            return false;
        result.setProperty(it.key(), member);
    }
    return true;
}

bool objectPointerRule(QJSEngine* engine, QObject* object, QJSValue& result)
{
    if (!engine)
        return false;
    // Ownership must be read before wrapping, because newQObject gives an object without explicit
    // ownership to JavaScript. Such an object reads as C++ owned here and is set back below; one
    // that JavaScript already owned stays with it.
    const bool wasJsOwned = object && QQmlEngine::objectOwnership(object) == QQmlEngine::JavaScriptOwnership;
    result = engine->newQObject(object);
    // Wrapping must not hand a native object to the JS collector.
    if (object && !wasJsOwned)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return true;
}

bool stringListRule(QJSEngine* engine, const QStringList& list, QJSValue& result)
{
    if (!engine)
        return false;
    result = engine->newArray(uint(list.size()));
    for (int i = 0; i < list.size(); ++i)
        result.setProperty(quint32(i), list.at(i));
    return true;
}

bool bytesRule(QJSEngine* engine, const QByteArray& bytes, QJSValue& result)
{
    if (!engine)
        return false;
    result = engine->newArray(uint(bytes.size()));
    // The cast fixes the range at -128 to 127 whether or not plain char is signed on the platform:
    // byte 0xFF becomes -1 and 0x7F becomes 127.
    for (int i = 0; i < bytes.size(); ++i)
        result.setProperty(quint32(i), int(static_cast<signed char>(bytes.at(i))));
    return true;
}

bool variantRule(QJSEngine* engine, const QVariant& value, QJSValue& result)
{
    // An invalid variant counts as null too, so it becomes JavaScript null and answers true.
    if (value.isNull()) {
        result = QJSValue(QJSValue::NullValue);
        return true;
    }
    // QJSValue gets its metatype id at run time, so it cannot be a case label in the switch below.
    // The value is passed on as it is, without using the engine.
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        result = value.value<QJSValue>();
        return true;
    }
    // The JSON forms are taken by their own types only: QVariant would also
    // convert lists, hashes and numbers to them.
    const int type = value.userType();
    if (type == QMetaType::QJsonArray)
        return arrayRule(engine, value.value<QJsonArray>(), result);
    if (type == QMetaType::QJsonValue)
        return jsonValueRule(engine, value.value<QJsonValue>(), result);
    if (type == QMetaType::QJsonObject)
        return objectRule(engine, value.value<QJsonObject>(), result);
    if (type == QMetaType::QJsonDocument)
        return documentRule(engine, value.value<QJsonDocument>(), result);
    // Also accepts pointers to QObject subclasses, whose own type ids match no case in the switch.
    if (value.canConvert<QObject*>())
        return objectPointerRule(engine, value.value<QObject*>(), result);
    if (!value.isValid())
        return false;

    switch (value.userType()) {
    case QMetaType::Bool:
        result = QJSValue(value.toBool());
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::QChar:
        result = QJSValue(value.toInt());
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        result = QJSValue(value.toUInt());
        return true;
    case QMetaType::Double:
        result = QJSValue(value.toDouble());
        return true;
    case QMetaType::QVariantMap:
        return mapRule(engine, value.toMap(), result);
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QFont:
    case QMetaType::QColor:
        // These types reach JavaScript as text: an opaque red QColor becomes "#ff0000", and a
        // QDate becomes a string, not a Date object.
        result = QJSValue(value.toString());
        return true;
    case QMetaType::QStringList:
        return stringListRule(engine, value.toStringList(), result);
    case QMetaType::QByteArray:
        return bytesRule(engine, value.toByteArray(), result);
    // A type without a case, float for one, answers false and leaves the result as the caller
    // passed it.
    default:
        return false;
    }
}

} // namespace

bool QmlDataConvertion::qVariantToQJSValue(QJSEngine* engine, const QVariant& value, QJSValue& result)
{
    return variantRule(engine, value, result);
}

bool QmlDataConvertion::qJsonObjectToQJSValue(QJSEngine* engine, const QJsonObject& value, QJSValue& result)
{
    return objectRule(engine, value, result);
}

bool QmlDataConvertion::qJsonValueToQJSValue(QJSEngine* engine, const QJsonValue& value, QJSValue& result)
{
    return jsonValueRule(engine, value, result);
}

bool QmlDataConvertion::qJsonArrayToQJSValue(QJSEngine* engine, const QJsonArray& value, QJSValue& result)
{
    return arrayRule(engine, value, result);
}

bool QmlDataConvertion::qJsonDocumentToQJSValue(QJSEngine* engine, const QJsonDocument& value, QJSValue& result)
{
    return documentRule(engine, value, result);
}

bool QmlDataConvertion::qVariantMapToQJSValue(QJSEngine* engine, const QVariantMap& value, QJSValue& result)
{
    return mapRule(engine, value, result);
}

} // namespace qml
