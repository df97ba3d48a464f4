#pragma once

#include <QJSValue>

class QObject;
class QQmlEngine;

namespace qml {

// One value met by the object search: nothing, a JS value or a Qt object.
class MultiObject
{
public:
    enum class Kind { None, JsValue, QtObject };

    MultiObject() = default;
    explicit MultiObject(const QJSValue& value);
    explicit MultiObject(QObject* object);

    Kind kind() const { return m_kind; }
    bool operator==(const MultiObject& other) const;

    // Wrapping a native object keeps it out of the JS collector.
    QJSValue toJSValue(QQmlEngine& engine) const;

private:
    Kind m_kind = Kind::None;
    QJSValue m_value;
    QObject* m_object = nullptr;
};

} // namespace qml
