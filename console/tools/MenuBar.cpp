/*
 * Builds both menus once in the constructor and wires each action straight to a signal, keeping
 * only the logout action so that it can be switched later.
 */
#include "console/tools/MenuBar.h"

#include <QAction>
#include <QMenu>

MenuBar::MenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    QMenu* file = addMenu(tr("File"));
    m_logout = file->addAction(tr("Logout"), this, &MenuBar::sigLogout);
    m_logout->setEnabled(false);
    file->addAction(tr("Exit"), this, &MenuBar::sigExit);
    QMenu* help = addMenu(tr("Help"));
    help->addAction(tr("About"), this, &MenuBar::sigAbout);
}

void MenuBar::setLogoutActive(bool isActive)
{
    m_logout->setEnabled(isActive);
}
