#include "qmlkit/models/JsValueVariant.h"

#include <QJSValue>
#include <QMetaType>

// Found by the comparator registration below through argument-dependent
// lookup; internal to this file.
static bool operator==(const QJSValue& a, const QJSValue& b)
{
    return a.strictlyEquals(b);
}

namespace qml {

void registerJsValueVariantSupport()
{
    static const bool registered = [] {
        QMetaType::registerConverter<QJSValue, QString>([](const QJSValue& value) { return value.toString(); });
        QMetaType::registerEqualsComparator<QJSValue>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace qml
