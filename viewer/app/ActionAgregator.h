#pragma once

#include "viewer/app/ActionProxy.h"
#include "viewer/app/SingletonContainer.h"

#include <QObject>

namespace app {

// The viewer's user actions, each one proxy shared by the menus and the
// action bar that show it.
class ActionAgregator : public QObject
{
    Q_OBJECT

public:
    explicit ActionAgregator(QObject* parent = nullptr);

    ActionProxy actionBarVisible{true, true};
    ActionProxy fitToWindow{true, true};
    ActionProxy clipboardSync{true, true};
    ActionProxy specialKeys{true, false};
    ActionProxy fullScreen{false, false};
    ActionProxy viewOnly{false, false};
    ActionProxy keepAspectRatio{false, false};
    ActionProxy showStatistics{false, false};
};

// The process-wide action registry.
extern tools::SingletonContainer<ActionAgregator> actions;

} // namespace app
