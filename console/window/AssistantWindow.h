#pragma once

#include "console/updater/CUpdater.h"
#include "portal/bridge/QmlTransportTypes.h"
#include "signalling/devices/ChangedDeviceInfo.h"
#include "signalling/devices/DeviceInfo.h"
#include "signalling/devices/DevicesListModel.h"
#include "signalling/devices/FilterProxyModel.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

#include <memory>

class Gui;
class JSGlobal;
class JsTransport;
class QmlProxyNetworkAccessManagerFactory;
class QQmlApplicationEngine;
class QWindow;
class TrayHandler;
class XmppClientManager;

// The controller behind the console's main window: it owns the QML engine
// that runs the QML shell, the bridge "Transport" between the QML code and
// the native side, the device list model the device pages show, the XMPP
// client manager of the company observers, the window host of the widget
// windows and the tray icon. It answers the QML code's requests and shows
// the notices (errors, the About dialog, the new-version announcement, the
// tray balloon). One per program, made and initialised by the application
// object; GUI thread only.
class AssistantWindow : public QObject
{
    Q_OBJECT

public:
    // Where init loads the QML shell from.
    static const QUrl SHELL_URL;

    explicit AssistantWindow(QObject* parent);
    ~AssistantWindow() override;

    // The bridge, the QML engine with the shell, the tray; true when the
    // shell has a root object.
    bool init();

    // The shell's main window; null without one.
    QWindow* getMainWindow() const;
    // The QML object named "QtCommunicationService" below the shell's root,
    // else the root's property "qtCommunicationService"; null without either.
    QObject* getQmlCommunicationService() const;
    void hideTrayIcon();

    // --- notices ---
    // Brings the main window in front of other programs' windows.
    void showWindow();
    void showAbout();
    // An error notification in the main window.
    void showError(const QString& text);
    // The tray balloon that the console still runs; once per process.
    void showBalloon();

    // --- the start-up link ---
    // Keeps the link until the device list is ready, replacing a stored one.
    void setOpenLumovUrl(const QString& url);
    bool isDeviceInit() const { return m_deviceInit; }
    // Hands the stored link back through openLumovLinkDelayed once both the
    // device data and the XMPP results are there.
    void handleLumovLink();

    // --- the device list ---
    void onClosingSession(const QString& token);
    void reconnectClientsObserver();
    void updateDeviceSessionStatus(const QString& token, RemoteToolType tool, RemoteToolStatus status);
    // The device model's record; its shared not-found record (id -1) for an
    // unknown token.
    std::shared_ptr<DeviceInfo> getDeviceInfo(const QString& token) const;
    bool getDeviceInfoStatus(const QString& token, DeviceInfoStatus& status) const;

    // --- what the facade and the application object reach ---
    Gui* gui() const { return m_gui; }
    std::shared_ptr<XmppClientManager> xmppClient() const { return m_xmppClientManager; }
    std::shared_ptr<JsTransport> jsTransport() const { return m_transport; }
    QQmlApplicationEngine* engine() const;
    DevicesListModel& devicesModel() { return m_devicesModel; }
    // Null while the shell has no main window.
    TrayHandler* tray() const;
    JSGlobal* jsGlobal() const { return m_jsGlobal; }

    // Tests load another shell; call before init.
    static void setShellUrl(const QUrl& url);

public slots:
    void onRemoteAction(const QString& token, QmlTransportTypes::ActionType toolType);
    void onJsOpen(QString cmd, QString value, QString token);
    void onJsEvent(QString event, QString value);
    void onJsCalcHmac(QString resultId, QString message);
    void onJsLog(int severity, QString msgJson);
    void onLogoutRequest();
    void onNewVersion(QString installedVersion, QString newVersion, QString url,
                      CUpdater::VersionMajorityLevel majorityLevel);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void onRefresh();

signals:
    void openLumovLinkDelayed(QString url, QString token);
    void notifyJs(QString resultId, QString result);
    void closingSession(QString token);
    void restartApplication();
    void closeApplication();

protected slots:
    void onDevicesListDataPresent();
    void onDevicesListDataUpdated(ChangedDeviceInfoListPtr lst);
    void onUserAccountChanged();

private slots:
    void onDeferredXmppStatusUpdate();
    void onProxyChanged();

private:
    void initTransport();
    bool initQuickView();
    void initQuickViewNetwork();
    void setContextProperties();
    void initTrayMenu();
    QObject* rootObject() const;

    std::shared_ptr<XmppClientManager> m_xmppClientManager;
    QPointer<TrayHandler> m_tray;
    std::shared_ptr<JsTransport> m_transport;
    QString m_openLumovUrl;
    DevicesListModel m_devicesModel;
    FilterProxyModel m_devicesFilter;
    bool m_deviceInit = false;
    bool m_deviceDataPresent = false;
    bool m_xmppResults = false;
    QPointer<QQmlApplicationEngine> m_engine;
    QmlProxyNetworkAccessManagerFactory* m_networkFactory = nullptr;
    Gui* m_gui;
    JSGlobal* m_jsGlobal;
    QTimer m_deferredXmppStatusTimer;
};
