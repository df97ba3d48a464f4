#pragma once

#include "console/updater/CUpdater.h"
#include "console/window/ObserverRetry.h"
#include "portal/bridge/QmlTransportTypes.h"
#include "signalling/devices/ChangedDeviceInfo.h"
#include "signalling/devices/DeviceInfo.h"
#include "signalling/devices/DevicesListModel.h"
#include "signalling/devices/FilterProxyModel.h"
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/presence/QadDevicePresencesInfo.h"
#include "signalling/stanzas/QadMessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QVector>
#include <QXmppClient.h>

#include <memory>

namespace settings {
struct XmppOptions;
}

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

    // Whether the tray icon can be seen: the desktop has a system tray.
    bool isTrayAvailable() const;

    // --- notices ---
    // Brings the main window in front of other programs' windows.
    void showWindow();
    // Shows the main window, out of the task bar too, and makes it the
    // active window: what a later start without a link asks for.
    void bringWindowBack();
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

    // --- the device list (AssistantWindowDeviceList.cpp) ---
    // Emits closingSession, which ends the device's jobs.
    void onClosingSession(const QString& token);
    // Every observer stops now and starts again 3000 ms later with the
    // stored proxy and the current XMPP options.
    void reconnectClientsObserver();
    // The observers that are down start again now, with the stored proxy
    // and the current XMPP options: the retry after a drop.
    void restartDroppedObservers();
    const ObserverRetry& observerRetry() const { return m_observerRetry; }
    // Records a tool's session state; the views hear of it only when it
    // changed. An unknown device is ignored.
    void updateDeviceSessionStatus(const QString& token, RemoteToolType tool, RemoteToolStatus status);
    // The device model's record; its shared not-found record (id -1) for an
    // unknown token.
    std::shared_ptr<DeviceInfo> getDeviceInfo(const QString& token) const;
    bool getDeviceInfoStatus(const QString& token, DeviceInfoStatus& status) const;

    // --- the company observers (AssistantWindowObservers.cpp) ---
    // Observes the signed-in company and its base company with every device
    // of the model; nothing without an account.
    void doClientsObserver();
    // The manager's signals to this controller; made again at every start.
    void initXmppObserverSignals();
    // Hands changed devices to the manager, which adds the presences it
    // holds for them to outPresences.
    void updateObservable(ChangedDeviceInfoListPtr changed, HuxPresenceInfoListPtr outPresences);
    // Queues the presences, with a null list every one the manager knows.
    void syncDevicesPresences(HuxPresenceInfoListPtr presences);
    void handleDevicePresenceInfoChange(const QadDevicePresencesInfo& info);
    // Queued statuses reach the model together, 1000 ms after the first one
    // of a batch; a running timer is never restarted.
    void startDeferredXmppStatusTimer();
    // Drops the queued statuses.
    void stopDeferredXmppStatusTimer();
    bool hasPendingXmppStatuses() const { return !m_pendingXmppStatuses.isEmpty(); }
    const QTimer& deferredXmppStatusTimer() const { return m_deferredXmppStatusTimer; }
    // On the next turn of the event loop: every observer goes and the
    // manager's connections to this controller are cut.
    void finishClientsObserver();
    // The full JID of a device's client of the given kind.
    QString buildJid(const QString& token, XmppClientTypes type);
    // What the observers log in with: the XMPP options, falling back to the
    // account's domain, "xmpp." and the domain, port 443; the fixed observer
    // node and "hux-" with the stored 32-character resource (made and
    // stored when missing or damaged); the stored proxy.
    QadXmppClientPointInfo observerConnectionPoint();
    // The account's active company and domain.
    QPair<QString, QString> getActiveCompany() const;
    void startUserSession();
    void stopAndClearUserSession();
    // Milliseconds since startUserSession, 0 while none runs.
    qint64 getUserSessionDuration() const;
    QString getCachedUserDisplayName() const { return m_cachedUserDisplayName; }

    // --- portal server events (AssistantWindowServerEvents.cpp) ---
    // One "server_event" object: its keys become calls of the QML
    // communication service, JID updates and the client-settings notice.
    void processServerNotification(const QJsonObject& json);
    // Calls the QML communication service's function with {key: list}.
    void sendListToJs(const QStringList& list, const char* method, const char* key);
    // Calls the QML communication service's function with the one object;
    // nothing without the engine or the service.
    void sendJsonToJs(const QJsonObject& json, const char* method);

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

    // The company observers.
    void onChangeJidsEvent(QList<QJsonObject> objects);
    void onXmppConnectionStates(QList<QadXmppClientBase::ConnectionState> lst);
    void onDevicePresencesInfoChanged(QString bareJid, QadDevicePresencesInfo data);
    void onXmppConnected(QadXmppClientPointInfo pt);
    void onXmppDisconnected(QadXmppClientPointInfo pt);
    void onXmppError(QXmppClient::Error error, QadXmppClientPointInfo pt);

    // Portal server events and the lists they hand to the QML side.
    void onQadMessage(QadMessage msg);
    void onChangeGroupsEvent(QList<int> ids);
    void onChangeUsersEvent(QJsonArray usersData);
    void onChangeGroupLinksEvent(QList<int> ids);
    void onChangeDevicesEvent(QStringList tokens);
    void onDevicesWereInsertedOrRemoved();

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
    // The environment's XMPP options with the stored service address.
    static settings::XmppOptions observerXmppOptions();
    // The domain the observers serve: the XMPP options' or the account's.
    QString observerDomain() const;
    // On the next turn of the event loop, while this controller lives.
    void reconnectObserversLater(const QNetworkProxy& proxy, bool directFallback, bool onlyWhileObserving);
    // Whether every observer that was up is connected now.
    bool observersBackUp() const;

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
    QVector<QPair<QString, XmppStatus>> m_pendingXmppStatuses;
    QTimer m_deferredXmppStatusTimer;
    // The companies whose observers connected since observing began: a drop
    // of one of them is retried, a sign-in that never worked is not.
    QSet<QString> m_observersUp;
    ObserverRetry m_observerRetry;
    qint64 m_userSessionStart = 0;
    QString m_cachedUserDisplayName;
};

// The company without its trailing "-msp" parts ("north-msp-msp" gives
// "north"); on premise the company itself.
QString getBaseCompanyName(QString& company);

// Numbers of a JSON value, each with QJsonValue::toInt (2.5 gives 0): every
// number element of an array, or the one number; anything else adds nothing.
void valToIntList(const QJsonValue& value, QList<int>& list);
// The same for strings.
void valToStrList(const QJsonValue& value, QStringList& list);
