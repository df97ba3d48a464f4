#include "qmlkit/install/QmlUiInitializer.h"

#include "qmlkit/install/QmlExtentions.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace qml {

void QmlUiInitializer::instanceAsJsExtention(QQmlEngine& engine, QObject* parent)
{
    engine.rootContext()->setContextProperty(QStringLiteral("DebugMode"), false);
    QmlExtentions::instanceAsJsExtention(engine, parent);
}

} // namespace qml
