#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

#include <QEventLoop>

namespace qml {

// Processes events in place for a script that waits; user input and socket
// notifications are held back unless other flags are given.
class QmlWaiter : public QmlEngineDependant
{
    Q_OBJECT

public:
    explicit QmlWaiter(QQmlEngine& engine, QObject* parent = nullptr);
    QmlWaiter(QQmlEngine& engine, QEventLoop::ProcessEventsFlags waitingFlags, QObject* parent = nullptr);

    Q_INVOKABLE bool processEvents();
    Q_INVOKABLE void wait();
    Q_INVOKABLE void wait(int maxTime);

private:
    QEventLoop m_loop;
    QEventLoop::ProcessEventsFlags m_waitingFlags;
};

} // namespace qml
