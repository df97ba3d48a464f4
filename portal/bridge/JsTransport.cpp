/*
 * Carries traffic both ways between QML scripts and native code. Most calls from QML become a
 * signal at once; stored values go to the ciphered store, and HTTP requests are checked before
 * m_http sends them. Native portal calls run the other way: sendPortalRequest() registers a
 * callback in m_calls and emits portalRequest() with a fresh id, and QML returns that id through
 * portalResponse(), which finds the callback again. Refused HTTP requests and portal requests are
 * emitted through the event loop, so callers are never re-entered by their own call.
 */
#include "portal/bridge/JsTransport.h"

#include "foundation/common/JsonText.h"
#include "foundation/common/Version.h"
#include "foundation/environment/RemoteControlConfigurator.h"
#include "foundation/http/Http.h"
#include "foundation/i18n/Localizer.h"
#include "portal/bridge/BridgeEvents.h"
#include "portal/bridge/CipheredValues.h"
#include "portal/bridge/JsHttpRequest.h"
#include "portal/bridge/PendingPortalCalls.h"
#include "portal/bridge/PortalRequestWords.h"
#include "portal/qml/PortalResources.h"
#include "qmlkit/install/JsGlobalInstaller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace {

// RemoteControlConfigurator::_configure reports a change of the XMPP
// options with both low bits set.
constexpr int XMPP_OPTIONS_CHANGED = 3;

// Tests the script value's type from the simplest to the most general. Undefined and null match
// none of the branches and give an empty text.
QString flagText(const QJSValue& flag)
{
    if (flag.isBool())
        return flag.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The detour through QVariant drops a needless fraction: 5 becomes "5" and 1.5 stays "1.5".
    if (flag.isNumber())
        return QJsonValue(flag.toNumber()).toVariant().toString();
    if (flag.isString())
        return flag.toString();
    // Must come before the isObject() test, because a JavaScript array is an object too and would
    // be written as a map.
    if (flag.isArray())
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(flag.toVariant().toList()))
                                     .toJson(QJsonDocument::Compact));
    if (flag.isObject())
        return common::jsonToString(QJsonObject::fromVariantMap(flag.toVariant().toMap()));
    return QString(QLatin1String(""));
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

JsTransport::JsTransport(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
    , m_calls(new portal::PendingPortalCalls(this))
    , m_http(new transport::Http(this))
{
    // Every finished request ends in the one signal jsHttpResponse, which refusals use as well;
    // QML pairs answers with requests by the requestId in the text.
    connect(m_http, &transport::Http::onHttpRequestFinished, this,
            [this](const QByteArray& json) { emit jsHttpResponse(QString::fromUtf8(json)); });
}

JsTransport::~JsTransport()
{
    // m_calls is a child object and would close itself later, in the QObject destructor. Closing
    // it here runs the waiting callbacks while this object's own members still exist.
    m_calls->close();
}

JsTransport* JsTransport::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                QQmlEngine::ObjectOwnership ownership)
{
    auto nothing = [] {};
    portal::initPortalResources();
    return qml::installJsGlobal<JsTransport>(engine, parent, ownership, "Transport",
                                             [] { QmlTransportTypes::registerTypes(); }, nothing, nothing);
}

QString JsTransport::strProductName() const
{
    return common::ver::PRODUCT_NAME;
}

void JsTransport::keepSettingsModel(std::shared_ptr<QObject> model)
{
    // The list only grows, so each model's last reference held here goes with the bridge; a null
    // model is ignored.
    if (model)
        m_settingsModels.push_back(std::move(model));
}

// ---------------------------------------------------------------------------
// Application settings
// ---------------------------------------------------------------------------

QJsonObject JsTransport::appSettings() const
{
    const QJsonObject settings = Localizer::instance()->configuration();
    qDebug().noquote() << QStringLiteral("getAppSettings: ") + common::jsonToString(settings);
    return settings;
}

void JsTransport::setAppSettings(const QJsonObject& settings)
{
    // A configuration the localizer does not accept ends here: QML sees no change and no restart
    // is asked for.
    if (!Localizer::instance()->setConfiguration(settings))
        return;
    // Listeners hear of the new settings before the restart is requested.
    emit appSettingsChanged(settings);
    emit onRestartApplication();
}

void JsTransport::appSettingsConfigured(bool needReboot)
{
    if (needReboot)
        emit onRestartApplication();
}

void JsTransport::proxySettingsConfigured(bool)
{
}

// ---------------------------------------------------------------------------
// Calls from QML
// ---------------------------------------------------------------------------

void JsTransport::jsOpen(const QString& cmd, const QString& value, const QString& token)
{
    emit onJsOpen(cmd, value, token);
}

void JsTransport::doRemoteAction(const QString& deviceToken, int actionType)
{
    // QML passes a plain int. Checking it before the cast keeps values outside the enum from
    // reaching the receivers of sigRemoteAction.
    if (!QmlTransportTypes::isActionType(actionType)) {
        qDebug("doRemoteAction: no action %d", actionType);
        return;
    }
    emit sigRemoteAction(deviceToken, QmlTransportTypes::ActionType(actionType));
}

void JsTransport::jsEvent(const QString& name, const QJSValue& flag)
{
    emit onJsEvent(name, flagText(flag));
}

void JsTransport::jsCalcHmac(const QString& resultId, const QString& message)
{
    emit onJsCalcHmac(resultId, message);
}

void JsTransport::jsLog(int severity, const QString& msgJson)
{
    emit onJsLog(severity, msgJson);
}

void JsTransport::jsRequestForLogout()
{
    emit logoutRequested();
}

void JsTransport::jsQuitApp()
{
    emit onCloseApplication();
}

void JsTransport::setValue(const QString& key, const QString& value)
{
    portal::ciphered::setValue(key, value);
}

QString JsTransport::getValue(const QString& key) const
{
    return portal::ciphered::value(key);
}

void JsTransport::setAuthData(const QJsonObject& record)
{
    portal::ciphered::setAuthData(record);
}

QJsonObject JsTransport::getAuthData() const
{
    return portal::ciphered::authData();
}

void JsTransport::configureRemoteControl(const QJsonObject& configuration)
{
    const int changes = RemoteControlConfigurator::instance()->_configure(configuration);
    // Both bits must be set, so a plain non-zero test would not do: 1 and 2 raise nothing, while 3
    // and 7 do. The event shares the signal that jsEvent() uses, so receivers handle both in one
    // place.
    if ((changes & XMPP_OPTIONS_CHANGED) == XMPP_OPTIONS_CHANGED)
        emit onJsEvent(portal::events::XmppReconnect, QString(QLatin1String("")));
}

void JsTransport::jsHttpRequest(const QString& json)
{
    const portal::JsHttpRequest read = portal::JsHttpRequest::read(json);
    if (read.request) {
        // The request stays owned by read and is destroyed when this function returns; m_http gets
        // only a reference.
        m_http->sendRequest(*read.request);
        return;
    }
    // Never the address itself: its query may carry a secret.
    qWarning().noquote() << "jsHttpRequest refused:" << read.error;
    // Answered on a later turn, as a network answer would be.
    const QString refusal = QString::fromUtf8(read.refusal());
    // The text is captured by value because read is gone by then. With this as the context object,
    // the queued call is dropped if the bridge is destroyed first.
    QMetaObject::invokeMethod(this, [this, refusal] { emit jsHttpResponse(refusal); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Native portal calls
// ---------------------------------------------------------------------------

void JsTransport::sendPortalRequest(const QString& kind, const QJsonObject& params,
                                    std::function<void(const QJsonObject&)> onAnswer)
{
    const QString id = m_calls->add(kind, std::move(onAnswer));
    // An empty id means the calls are closed and add() has already run the callback with an empty
    // answer, so there is nothing to ask QML.
    if (id.isEmpty())
        return;
    // Emitted on a later turn, so that no answer arrives inside the call.
    QMetaObject::invokeMethod(
        this, [this, id, kind, params] { emit portalRequest(id, kind, params); }, Qt::QueuedConnection);
}

// The caller receives only a text: an answer that is not valid arrives as an empty string, the
// same as a valid answer without a URL.
void JsTransport::relayUrl(RelayUrlCallback callback)
{
    sendPortalRequest(portal::request::RelayUrl, QJsonObject(), [callback](const QJsonObject& answer) {
        const qmltransport::QmlResponse response(answer);
        callback(response.isValid() ? response.data().toString() : QString());
    });
}

void JsTransport::deviceDetails(const QString& deviceToken, DeviceDetailsCallback callback)
{
    // Unlike relayUrl(), this hands failed answers on as well, so the callback has to test the
    // response itself.
    sendPortalRequest(portal::request::DeviceDetails, QJsonObject{{portal::request::Token, deviceToken}},
                      [callback](const QJsonObject& answer) {
                          // The response is a local that lives only while the callback runs.
                          qmltransport::DeviceDetailDataResponse response(answer);
                          callback(response);
                      });
}

void JsTransport::takeoverLink(const QString& deviceToken, int variant, LinkCallback callback)
{
    // The variant travels as a bare number that is not checked here; the callback gets the whole
    // answer, failed or not.
    sendPortalRequest(portal::request::TakeoverLink,
                      QJsonObject{{portal::request::Token, deviceToken}, {portal::request::Variant, variant}},
                      [callback](const QJsonObject& answer) { callback(qmltransport::QmlResponse(answer)); });
}

void JsTransport::toolLink(const QString& deviceToken, int tool, LinkCallback callback)
{
    sendPortalRequest(portal::request::ToolLink,
                      QJsonObject{{portal::request::Token, deviceToken}, {portal::request::Tool, tool}},
                      [callback](const QJsonObject& answer) { callback(qmltransport::QmlResponse(answer)); });
}

void JsTransport::setPortalRequestTimeout(int ms)
{
    // A call's timer starts when it is added, so a new limit applies to later calls and leaves the
    // waiting ones as they are.
    m_calls->setTimeout(ms);
}

void JsTransport::portalResponse(const QString& id, const QJsonObject& answer)
{
    // The result is ignored: an answer that comes after the time limit finds no entry and is only
    // logged.
    m_calls->answer(id, answer);
}
