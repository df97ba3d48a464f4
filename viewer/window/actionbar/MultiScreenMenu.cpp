/*
 * Keeps one checkable entry for each display plus one for all of them, and reports the user's
 * choice by number. buildDisplaysItems() fits the list to the window's display count and then lets
 * refreshSelectedDisplay() move the check mark to the current display. Both read the viewport
 * state from the window, found through the bar, and do nothing without it. With fewer than two
 * displays they ask the bar to hide its button.
 */
#include "viewer/window/actionbar/MultiScreenMenu.h"

#include "viewer/window/FenViewerWindow.h"
#include "viewer/window/actionbar/ActionBarWidget.h"
#include "viewer/window/actionbar/MenuActions.h"
#include "viewer/window/actionbar/Resources.h"

#include <QActionGroup>
#include <QCoreApplication>

namespace {
const char* const kDisplayProperty = "id_display";
}

MultiScreenMenu::MultiScreenMenu(QWidget* parent) : QMenu(parent)
{
    mSwitchScreenAction = makeMenuAction(this, "MultiScreenMenu", Resources::Strings::SWITCH_SCREEN,
                                         Resources::NEXT_MONITOR_PIC, false);
    connect(mSwitchScreenAction, &QAction::triggered, this, &MultiScreenMenu::sigSwitchScreen);
    connectActionLog(this, mSwitchScreenAction);
    addAction(mSwitchScreenAction);
    addSeparator();
    mDisplayGroup = new QActionGroup(this);
    mDisplayGroup->setExclusive(true);
    addDisplayAction(0)->setChecked(true);
}

// Entries must be added in number order, as the position in mDisplayActions equals the display
// number, with 0 for all displays. buildDisplaysItems() relies on this.
QAction* MultiScreenMenu::addDisplayAction(int number)
{
    QAction* action = nullptr;
    if (number == 0) {
        action = makeMenuAction(this, "MultiScreenMenu", Resources::Strings::ALL_MONITORS,
                                Resources::ALL_MONITOR_PIC, true);
    } else {
        // The number goes in after translation, so a single translated pattern serves every
        // display.
        const QString shown = QCoreApplication::translate("MultiScreenMenu", Resources::Strings::MONITOR_N).arg(number);
        const QString iconText = QString::fromLatin1(Resources::Strings::MONITOR_N).arg(number);
        action = makeMenuAction(this, shown, iconText, Resources::MONITOR_PIC, true);
    }
    action->setProperty(kDisplayProperty, number);
    connect(action, &QAction::triggered, this, &MultiScreenMenu::displayItemClicked);
    connectActionLog(this, action);
    mDisplayGroup->addAction(action);
    addAction(action);
    mDisplayActions.append(action);
    return action;
}

// Expects the chain menu, bar, window. If a link is missing or has another type, the result is
// null.
FenViewerWindow* MultiScreenMenu::getFenViewWindow() const
{
    return parent() ? qobject_cast<FenViewerWindow*>(parent()->parent()) : nullptr;
}

void MultiScreenMenu::displayMultiScreenButton(bool show)
{
    if (auto* bar = qobject_cast<ActionBarWidget*>(parent()))
        bar->displayMultiScreenButton(show);
}

void MultiScreenMenu::deleteDisplayAction(QAction* action)
{
    // Drops every receiver of the signal, the log included, so the entry is silent while it waits
    // for deferred deletion.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    mDisplayGroup->removeAction(action);
    removeAction(action);
    action->deleteLater();
}

void MultiScreenMenu::buildDisplaysItems()
{
    FenViewerWindow* window = getFenViewWindow();
    if (!window)
        return;
    const int count = window->getViewPortState().displaysCount;
    // Going from 3 displays to 2, the list holds 4 entries, 4 > 3, and number 3 is dropped. The
    // second condition keeps the entry for all displays whatever the count.
    while (mDisplayActions.size() > count + 1 && mDisplayActions.size() > 1)
        deleteDisplayAction(mDisplayActions.takeLast());
    if (count < 2) {
        displayMultiScreenButton(false);
        return;
    }
    // The size is the next free number: with only entry 0 present and 3 displays, this adds 1, 2
    // and 3.
    for (int number = mDisplayActions.size(); number <= count; ++number)
        addDisplayAction(number);
    refreshSelectedDisplay();
}

void MultiScreenMenu::refreshSelectedDisplay()
{
    FenViewerWindow* window = getFenViewWindow();
    if (!window)
        return;
    const FenViewer::ViewportState state = window->getViewPortState();
    if (state.displaysCount < 2) {
        displayMultiScreenButton(false);
        return;
    }
    displayMultiScreenButton(true);
    for (QAction* action : qAsConst(mDisplayActions)) {
        bool ok = false;
        const QVariant id = action->property(kDisplayProperty);
        // toInt() has to run before ok is read, which the order of && ensures. The group is
        // exclusive, so checking this entry unchecks the previous one; without a match the old
        // mark stays.
        if (id.isValid() && id.toInt(&ok) == state.display && ok)
            action->setChecked(true);
    }
}

void MultiScreenMenu::displayItemClicked(bool)
{
    // sender() is null when the slot is called directly, and then nothing is emitted. setChecked()
    // doesn't emit triggered, so a refresh never comes back here as a request.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    const QVariant id = action->property(kDisplayProperty);
    const int number = id.toInt(&ok);
    if (id.isValid() && ok)
        emit signalSetViewPortToDisplay(number);
}
