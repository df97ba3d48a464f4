/*
 * Builds the menu that picks how the remote picture fits the window and switches full screen. The
 * fit entries exclude one another through an action group, while full screen is a separate toggle.
 * User clicks go out as signals, and slotFitTypeChanged() brings the tick back in line when the
 * fit changes elsewhere.
 */
#include "viewer/window/actionbar/ViewMenu.h"

#include "viewer/window/actionbar/MenuActions.h"
#include "viewer/window/actionbar/Resources.h"

#include <QActionGroup>
#include <QDebug>

ViewMenu::ViewMenu(QWidget* parent) : QMenu(parent)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);

    mBestFitAction = makeMenuAction(this, "ViewMenu", Resources::Strings::BEST_FIT, Resources::BEST_FIT_PIC, true);
    // Starts both disabled and hidden. grayBestFitAction() changes only the enabled state, so
    // whoever offers this entry must also make it visible through bestFitAction().
    mBestFitAction->setEnabled(false);
    mBestFitAction->setVisible(false);
    connect(mBestFitAction, &QAction::triggered, this, &ViewMenu::sigBestFit);
    connectActionLog(this, mBestFitAction);

    mScaledAction = makeMenuAction(this, "ViewMenu", Resources::Strings::SCALED, Resources::SCALED_FIT_PIC, true);
    mScaledAction->setChecked(true);
    connect(mScaledAction, &QAction::triggered, this, &ViewMenu::sigScale);
    connectActionLog(this, mScaledAction);

    mOriginalAction = makeMenuAction(this, "ViewMenu", Resources::Strings::ORIGINAL, Resources::ORIGINAL_FIT_PIC, true);
    connect(mOriginalAction, &QAction::triggered, this, &ViewMenu::sigFitToOrign);
    connectActionLog(this, mOriginalAction);

    mFullScreenAction = makeMenuAction(this, "ViewMenu", Resources::Strings::FULL_SCREEN, Resources::FULL_SCREEN_PIC,
                                       true);
    connect(mFullScreenAction, &QAction::triggered, this, [this](bool checked) {
        mFullScreenAction->setIcon(QIcon(checked ? Resources::OPTIMAL_FIT_COLLAPSE : Resources::FULL_SCREEN_PIC));
        emit sigFullScreen(checked);
    });
    // Slots run in the order they were connected, so directly connected listeners of sigFullScreen
    // run before this entry is greyed. Leaving full screen passes false and enables it again.
    connect(mFullScreenAction, &QAction::triggered, this, &ViewMenu::grayBestFitAction);
    connectActionLog(this, mFullScreenAction);

    group->addAction(mScaledAction);
    group->addAction(mOriginalAction);
    group->addAction(mBestFitAction);
    addAction(mBestFitAction);
    addAction(mScaledAction);
    addAction(mOriginalAction);
    addSeparator();
    addAction(mFullScreenAction);
}

void ViewMenu::grayBestFitAction(bool gray)
{
    mBestFitAction->setEnabled(!gray);
}

void ViewMenu::triggerFullScreenActionState()
{
    // Acts like a click: the tick flips, the icon changes and sigFullScreen goes out, which
    // setChecked() would not cause.
    mFullScreenAction->trigger();
}

void ViewMenu::slotFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType,
                                  bool isBestFit)
{
    // Best fit takes precedence over currentFit. setChecked() does not emit triggered, so no fit
    // request is sent back, and the group clears the previous tick. An unknown fit is logged and
    // leaves the ticks alone.
    if (isBestFit)
        mBestFitAction->setChecked(true);
    else if (currentFit == FenViewer::FitScale)
        mScaledAction->setChecked(true);
    else if (currentFit == FenViewer::FitOrigin)
        mOriginalAction->setChecked(true);
    else
        qWarning() << "Invalid FenViewerFitType" << int(currentFit);
}
