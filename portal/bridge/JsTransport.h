#pragma once

#include "portal/bridge/PortalRequests.h"
#include "portal/bridge/QmlTransportTypes.h"
#include "qmlkit/core/IQmlExtention.h"

#include <QJSValue>
#include <QJsonObject>
#include <QQmlEngine>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace portal {
class PendingPortalCalls;
}
namespace transport {
class Http;
}

// The bridge between the QML portal client and the native code, the JS
// global "Transport". Each QML call emits the native signal of the same
// purpose; the native side reaches QML through the signals for QML. It also
// carries the native portal calls (PortalRequests) to the QML answerer.
// Lives on the GUI thread; its owner is whoever installed it.
class JsTransport : public qml::IQmlExtention, public portal::PortalRequests
{
    Q_OBJECT
    Q_PROPERTY(QString strProductName READ strProductName CONSTANT)
    Q_PROPERTY(QJsonObject appSettings READ appSettings WRITE setAppSettings NOTIFY appSettingsChanged)

public:
    JsTransport(QQmlEngine& engine, QObject* parent);
    // Answers every portal call still waiting, each once, with nothing.
    ~JsTransport() override;

    // Makes the bridge, registers "QmlTransportTypes" 1.0 and installs the
    // bridge as "Transport". The caller owns it (pass CppOwnership).
    static JsTransport* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                              QQmlEngine::ObjectOwnership ownership);

    QString strProductName() const;

    QJsonObject appSettings() const;
    void setAppSettings(const QJsonObject& settings);

    // --- native portal calls (see PortalRequestWords.h for the road) ---
    void relayUrl(RelayUrlCallback callback) override;
    void deviceDetails(const QString& deviceToken, DeviceDetailsCallback callback) override;
    void takeoverLink(const QString& deviceToken, int variant, LinkCallback callback) override;
    void toolLink(const QString& deviceToken, int tool, LinkCallback callback) override;
    // How long a portal call waits for QML's answer (30000 ms by default).
    void setPortalRequestTimeout(int ms);

    // The settings models attached from the settings layer above this one
    // live as long as the bridge.
    void keepSettingsModel(std::shared_ptr<QObject> model);

    // --- calls from QML ---
    Q_INVOKABLE void jsOpen(const QString& cmd, const QString& value, const QString& token);
    Q_INVOKABLE void doRemoteAction(const QString& deviceToken, int actionType);
    // The flag reaches onJsEvent as text: "true"/"false", a decimal number,
    // the text itself, or compact JSON for objects and arrays.
    Q_INVOKABLE void jsEvent(const QString& name, const QJSValue& flag);
    Q_INVOKABLE void jsCalcHmac(const QString& resultId, const QString& message);
    Q_INVOKABLE void jsLog(int severity, const QString& msgJson);
    Q_INVOKABLE void jsRequestForLogout();
    Q_INVOKABLE void jsQuitApp();

    Q_INVOKABLE void setValue(const QString& key, const QString& value);
    Q_INVOKABLE QString getValue(const QString& key) const;
    Q_INVOKABLE void setAuthData(const QJsonObject& record);
    Q_INVOKABLE QJsonObject getAuthData() const;

    // Applies the portal's remote-control configuration; a change of the
    // XMPP options raises onJsEvent("XmppReconnect", "").
    Q_INVOKABLE void configureRemoteControl(const QJsonObject& configuration);

    // Sends the request text {"type", "headers", "url", "payload",
    // "requestId"}; each answer comes back as jsHttpResponse. A refused
    // address is answered with an error and no request.
    Q_INVOKABLE void jsHttpRequest(const QString& json);

    // QML's answer {status, code, data} to portalRequest(id, …).
    Q_INVOKABLE void portalResponse(const QString& id, const QJsonObject& answer);

public slots:
    void appSettingsConfigured(bool needReboot);
    void proxySettingsConfigured(bool);

signals:
    // --- to the native side ---
    void onJsOpen(QString cmd, QString value, QString token);
    void sigRemoteAction(QString device_token, QmlTransportTypes::ActionType toolType);
    void onJsEvent(QString event, QString value);
    void onJsCalcHmac(QString resultId, QString message);
    void onJsLog(int severity, QString msgJson);
    void logoutRequested();
    void onRestartApplication();
    void onCloseApplication();

    // --- to QML ---
    void showWindow();
    void iconActivated();
    void logoutApproved();
    void jsNotifier(QString type, QString msg);
    void clientSettingsChanged();
    void xmppStatusChanged(int xmppStatus);
    void jsHttpResponse(QString json);
    void portalRequest(QString id, QString kind, QJsonObject params);
    void appSettingsChanged(QJsonObject appSettings);

private:
    void sendPortalRequest(const QString& kind, const QJsonObject& params,
                           std::function<void(const QJsonObject&)> onAnswer);

    portal::PendingPortalCalls* m_calls;
    transport::Http* m_http;
    std::vector<std::shared_ptr<QObject>> m_settingsModels;
};
