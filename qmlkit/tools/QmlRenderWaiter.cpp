/*
 * Processes events until the first root window has synchronised its scene graph, and reports
 * whether that happened. It gives false at once without an application engine or an exposed
 * window.
 */
#include "qmlkit/tools/QmlRenderWaiter.h"

#include "qmlkit/tools/QmlWaiter.h"

#include <QQmlApplicationEngine>
#include <QPointer>
#include <QQuickWindow>

namespace qml {

QmlRenderWaiter::QmlRenderWaiter(QQmlEngine& engine, QObject* parent)
    : QmlEngineDependant(engine, parent)
{
}

bool QmlRenderWaiter::wait()
{
    try {
        auto* engine = qobject_cast<QQmlApplicationEngine*>(getEngine());
        if (!engine || engine->rootObjects().isEmpty())
            return false;
        QPointer<QQuickWindow> window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        // A window that is not shown never synchronises.
        if (!window || !window->isExposed())
            return false;
        QmlWaiter waiter(*engine);
        bool rendered = false;
        // The signal can come from the render thread. Queuing it runs the lambda in this object's
        // thread, so the flag needs no lock.
        auto connection = connect(window, &QQuickWindow::afterSynchronizing, this,
                                  [&rendered] { rendered = true; }, Qt::QueuedConnection);
        if (!connection)
            return false;
        bool processed = true;
        // Closing or hiding the window ends the loop as well, and the result is then false unless
        // a synchronisation was already seen.
        while ((!rendered || !processed) && window && window->isExposed())
            processed = waiter.processEvents();
        disconnect(connection);
        return rendered;
    } catch (...) {
        return false;
    }
}

} // namespace qml
