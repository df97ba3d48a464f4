/*
 * Puts an icon with a menu into the system tray and forwards clicks on either as signals, leaving
 * the reaction to whoever connects. Menu and entries live and die with this object, while the icon
 * belongs to another parent, so the methods check the guarded pointer before they use it.
 */
#include "console/window/TrayHandler.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace {
const char* const ICON_PATH = ":/hux.ico";
}

TrayHandler::TrayHandler(QObject* iconParent, QObject* parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_icon(new QSystemTrayIcon(iconParent))
{
    auto* show = new QAction(QCoreApplication::translate("TrayHandler", "Show"), this);
    auto* exit = new QAction(QCoreApplication::translate("TrayHandler", "Exit"), this);
    auto* about = new QAction(QCoreApplication::translate("TrayHandler", "About"), this);
    connect(show, &QAction::triggered, this, &TrayHandler::showRequested);
    connect(exit, &QAction::triggered, this, &TrayHandler::exitRequested);
    connect(about, &QAction::triggered, this, &TrayHandler::aboutRequested);
    m_menu->addAction(show);
    m_menu->addAction(about);
    m_menu->addSeparator();
    m_menu->addAction(exit);

    // setContextMenu() takes no ownership; m_menu keeps the menu alive, and the destructor
    // detaches it before the members are destroyed.
    m_icon->setContextMenu(m_menu.get());
    m_icon->setIcon(QIcon(QString::fromLatin1(ICON_PATH)));
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayHandler::activated);
    m_icon->setVisible(true);
}

TrayHandler::~TrayHandler()
{
    // The icon may outlive this object with its parent; it must not keep a
    // menu that is gone.
    if (m_icon)
        m_icon->setContextMenu(nullptr);
}

bool TrayHandler::isAvailable() const
{
    return m_icon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayHandler::hide()
{
    if (m_icon)
        m_icon->setVisible(false);
}

void TrayHandler::showBalloon(const QString& title, const QString& text, int msecs)
{
    emit balloonRequested(title, text, msecs);
    // The visibility test matters after hide(): the desktop may still have a tray, but a hidden
    // icon shows no balloon.
    if (m_icon && m_icon->isVisible() && isAvailable())
        m_icon->showMessage(title, text, QSystemTrayIcon::Information, msecs);
}
