/*
 * Builds the menu of key actions and turns each triggered entry into a signal, leaving the sending
 * to whoever is connected. The constructor creates the entries once. Later calls only change their
 * enabled or checked state or take one out, and the actions themselves hold that state, with no
 * second copy in the class.
 */
#include "viewer/window/actionbar/ActionsMenu.h"

#include "viewer/window/actionbar/MenuActions.h"
#include "viewer/window/actionbar/Resources.h"

ActionsMenu::ActionsMenu(QWidget* parent) : QMenu(parent)
{
    // The base class already has its parent here, which connectActionLog needs to find the bar.
    init();
}

void ActionsMenu::init()
{
    mCtrlAltDelAction = makeMenuAction(this, "ActionsMenu", Resources::Strings::SEND_CTRL_ALT_DEL,
                                       Resources::SEND_CTRL_ALT_DEL_PIC, false);
    connect(mCtrlAltDelAction, &QAction::triggered, this, &ActionsMenu::sigCtrlAltDel);
    // Connected after the signal above, so with direct connections the request goes out before the
    // trigger is logged.
    connectActionLog(this, mCtrlAltDelAction);
    addAction(mCtrlAltDelAction);

    QAction* lock = makeMenuAction(this, "ActionsMenu", Resources::Strings::SEND_WIN_LOCK,
                                   Resources::LOCK_COMPUTER_PIC, false);
    connect(lock, &QAction::triggered, this, &ActionsMenu::sigWinLock);
    connectActionLog(this, lock);
    addAction(lock);

    // Built and connected, but not shown in the menu.
    mCtrlEscAction = makeMenuAction(this, "ActionsMenu", Resources::Strings::SEND_CTRL_ESC,
                                    Resources::SEND_CTRL_ALT_DEL_PIC, false);
    connect(mCtrlEscAction, &QAction::triggered, this, &ActionsMenu::sigCtrlEsc);
    connectActionLog(this, mCtrlEscAction);

    mClipboardAsKeysAction = makeMenuAction(this, "ActionsMenu", Resources::Strings::SEND_CLIPBOARD_AS_KEYS,
                                            Resources::SEND_CLIPBOARD_AS_KEYS_PIC, false);
    // Stays greyed out until setSendClipboardAsKeysEnabled(true) is called.
    mClipboardAsKeysAction->setEnabled(false);
    connect(mClipboardAsKeysAction, &QAction::triggered, this, &ActionsMenu::sigClipboardAsKeys);
    connectActionLog(this, mClipboardAsKeysAction);
    addAction(mClipboardAsKeysAction);

    addSeparator();

    mSpecialKeysAction = makeMenuAction(this, "ActionsMenu", Resources::Strings::SEND_SPECIAL_KEY_COMBINATIONS,
                                        Resources::SEND_KEY_COMBINATION_PIC, true);
    mSpecialKeysAction->setChecked(false);
    mSpecialKeysAction->setEnabled(false);
    // Uses triggered, not toggled: a click emits sigSpecialKeys, while setUseSpecialKeys changes
    // the check mark without sending the signal back to its caller.
    connect(mSpecialKeysAction, &QAction::triggered, this, &ActionsMenu::sigSpecialKeys);
    connectActionLog(this, mSpecialKeysAction);
    addAction(mSpecialKeysAction);
}

// Takes the entry out of the menu but doesn't delete it: the action remains a child of the menu
// and dies with it. Clearing the pointer makes a second call do nothing.
void ActionsMenu::removeCtrAltDel()
{
    if (!mCtrlAltDelAction)
        return;
    removeAction(mCtrlAltDelAction);
    mCtrlAltDelAction = nullptr;
}

bool ActionsMenu::useSpecialKeys() const
{
    return mSpecialKeysAction->isChecked();
}

bool ActionsMenu::specialKeysIsAllowed() const
{
    return mSpecialKeysAction->isEnabled();
}

void ActionsMenu::setUseSpecialKeys(bool on)
{
    mSpecialKeysAction->setChecked(on);
}

// Independent of the check mark: disabling the entry leaves useSpecialKeys() as it was.
void ActionsMenu::setSpecialKeysIsAllowed(bool allowed)
{
    mSpecialKeysAction->setEnabled(allowed);
}

void ActionsMenu::setSendClipboardAsKeysEnabled(bool enabled)
{
    mClipboardAsKeysAction->setEnabled(enabled);
}
