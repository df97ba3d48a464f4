/*
 * Fills the engine's root context in a fixed order: the debug flag, then the tool globals, then
 * the notification list, installed with JavaScript ownership, and last the notification queue.
 */
#include "qmlkit/install/QmlUiInitializer.h"

#include "qmlkit/install/QmlExtentions.h"
#include "qmlkit/notifications/NotificationListModel.h"
#include "qmlkit/notifications/NotificationQueue.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace qml {

void QmlUiInitializer::instanceAsJsExtention(QQmlEngine& engine, QObject* parent)
{
    engine.rootContext()->setContextProperty(QStringLiteral("DebugMode"), false);
    QmlExtentions::instanceAsJsExtention(engine, parent);
    ui::NotificationListModel::instanceAsJsExtention(engine, parent, QQmlEngine::JavaScriptOwnership);
    ui::NotificationQueue::instanceAsJsExtention(engine);
}

} // namespace qml
