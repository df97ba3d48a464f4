#pragma once

#include "qmlkit/core/QmlEngineDependant.h"

namespace qml {

// Blocks a script until the main window's next scene-graph synchronisation.
class QmlRenderWaiter : public QmlEngineDependant
{
    Q_OBJECT

public:
    explicit QmlRenderWaiter(QQmlEngine& engine, QObject* parent = nullptr);

    Q_INVOKABLE bool wait();
};

} // namespace qml
