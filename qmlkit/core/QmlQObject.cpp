/*
 * Emits parentChanged after the parent has really changed through setParent, or after the base
 * class has handled a ParentChange event; setting the same parent stays silent.
 */
#include "qmlkit/core/QmlQObject.h"

#include <QEvent>

namespace qml {

QmlQObject::QmlQObject(QObject* parent)
    : QObject(parent)
{
}

void QmlQObject::setParent(QObject* parent)
{
    if (parent == QObject::parent())
        return;
    QObject::setParent(parent);
    emit parentChanged();
}

bool QmlQObject::event(QEvent* event)
{
    const bool handled = QObject::event(event);
    if (event->type() == QEvent::ParentChange)
        emit parentChanged();
    return handled;
}

} // namespace qml
