#pragma once

#include <QMenuBar>

class QAction;

// A widget menu bar with File (Logout, Exit) and Help (About); each action
// reports through its own signal. Logout stays disabled until a user is
// logged in (setLogoutActive).
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget* parent = nullptr);

    void setLogoutActive(bool isActive);

signals:
    void sigLogout();
    void sigExit();
    void sigAbout();

private:
    QAction* m_logout = nullptr;
};
