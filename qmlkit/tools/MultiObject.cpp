/*
 * Compares and converts values that the search meets either as JS values or as native objects.
 * Equality sees through the wrapper, so one QObject met in both forms counts as one value;
 * toJSValue() turns either form into something script code can hold.
 */
#include "qmlkit/tools/MultiObject.h"

#include <QDebug>
#include <QQmlEngine>

namespace qml {

MultiObject::MultiObject(const QJSValue& value)
    : m_kind(Kind::JsValue)
    , m_value(value)
{
}

MultiObject::MultiObject(QObject* object)
    : m_kind(Kind::QtObject)
    , m_object(object)
{
}

bool MultiObject::operator==(const MultiObject& other) const
{
    // An empty value never matches, not even another empty one.
    if (m_kind == Kind::None || other.m_kind == Kind::None)
        return false;
    if (m_kind == Kind::JsValue && other.m_kind == Kind::JsValue) {
        if (m_value.isQObject() && other.m_value.isQObject())
            return m_value.toQObject() == other.m_value.toQObject();
        return m_value.equals(other.m_value);
    }
    if (m_kind == Kind::QtObject && other.m_kind == Kind::QtObject)
        return m_object == other.m_object;
    const MultiObject& js = m_kind == Kind::JsValue ? *this : other;
    const MultiObject& qt = m_kind == Kind::QtObject ? *this : other;
    return js.m_value.isQObject() && js.m_value.toQObject() == qt.m_object;
}

QJSValue MultiObject::toJSValue(QQmlEngine& engine) const
{
    switch (m_kind) {
    case Kind::None:
        return QJSValue();
    case Kind::JsValue:
        return m_value;
    case Kind::QtObject:
        break;
    }
    const bool jsOwned = QQmlEngine::objectOwnership(m_object) == QQmlEngine::JavaScriptOwnership;
    if (!jsOwned)
        qDebug() << "[WARNING] It is not safe to change ownership of QObject!!!";
    QJSValue wrapper = engine.newQObject(m_object);
    // newQObject() can hand the object to the JS collector, which is why the ownership is read
    // before wrapping and put back after it.
    if (!jsOwned)
        QQmlEngine::setObjectOwnership(m_object, QQmlEngine::CppOwnership);
    return wrapper;
}

} // namespace qml
