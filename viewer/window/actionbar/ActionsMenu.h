/*
 * Declares a menu that only emits signals for the chosen key actions and keeps their state in the
 * QAction objects.
 */
#pragma once

#include <QMenu>

// Key actions sent to the remote computer.
class ActionsMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ActionsMenu(QWidget* parent = nullptr);

    void removeCtrAltDel();
    bool useSpecialKeys() const;
    bool specialKeysIsAllowed() const;
    void setUseSpecialKeys(bool on);
    void setSpecialKeysIsAllowed(bool allowed);
    void setSendClipboardAsKeysEnabled(bool enabled);
    QAction* ctrlEscAction() const { return mCtrlEscAction; }

signals:
    void sigCtrlAltDel();
    void sigWinLock();
    void sigCtrlEsc();
    void sigClipboardAsKeys();
    void sigSpecialKeys(bool checked);

private:
    void init();

    // Becomes null after removeCtrAltDel(), unlike the other three, which stay set once init() has
    // run.
    QAction* mCtrlAltDelAction = nullptr;
    QAction* mClipboardAsKeysAction = nullptr;
    QAction* mSpecialKeysAction = nullptr;
    QAction* mCtrlEscAction = nullptr;
};
