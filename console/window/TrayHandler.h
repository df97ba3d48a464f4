#pragma once

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;

// The console's tray icon with its menu "Show", "About", a separator and
// "Exit" (texts of the context "TrayHandler"). Each entry and a double click
// on the icon report through their own signal. Where the desktop has no tray
// (a bare X server, offscreen) the icon stays invisible and no balloon shows;
// balloonRequested tells every balloon asked for anyway.
class TrayHandler : public QObject
{
    Q_OBJECT

public:
    // The icon belongs to iconParent (the main window), the entries to this
    // object.
    TrayHandler(QObject* iconParent, QObject* parent);
    ~TrayHandler() override;

    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu* menu() const { return m_menu.get(); }

    // Whether the desktop shows the icon: it has a system tray, which may
    // come or go while the console runs.
    bool isAvailable() const;
    void hide();
    void showBalloon(const QString& title, const QString& text, int msecs);

signals:
    void showRequested();
    void aboutRequested();
    void exitRequested();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void balloonRequested(QString title, QString text, int msecs);

private:
    std::unique_ptr<QMenu> m_menu;
    // Goes with the main window, which may go first.
    QPointer<QSystemTrayIcon> m_icon;
};
