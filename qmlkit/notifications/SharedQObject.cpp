/*
 * Settles the fate of a shared QObject once its last native holder is gone, by asking first for a
 * QML engine and then for a parent.
 */
#include "qmlkit/notifications/SharedQObject.h"

#include <QJSEngine>

namespace ui::detail {

bool isAssociatedWithQmlEngine(QObject* object)
{
    if (qmlEngine(object))
        return true;
    // Catches an object that has no QML context but was exposed to JavaScript; a plain QJSEngine
    // does not count.
    return qobject_cast<QQmlEngine*>(qjsEngine(object)) != nullptr;
}

void releaseSharedObject(const QPointer<QObject>& watched)
{
    QObject* object = watched.data();
    if (!object) {
        qDebug() << "The object was unexpectedly deleted";
        return;
    }
    if (isAssociatedWithQmlEngine(object)) {
        qDebug() << "The ownership right of object" << object << "was passed to QML side";
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    } else if (!object->parent()) {
        qDebug() << "The object" << object << "was marked to be deleted later";
        object->deleteLater();
    } else {
        qDebug() << "The object" << object << "has a parent";
    }
}

} // namespace ui::detail
