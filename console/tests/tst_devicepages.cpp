// Qt Quick Test cases of the device pages' QML (signalling/qml) on the
// shell's script library and the portal services, with the real device list
// model published as "DeviceListModel" and the loopback fake portal reached
// through its proxy, TLS checked against the test CA.

#include "console/qml/ShellResources.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "signalling/devices/FilterProxyModel.h"
#include "testsupport/FakePortal.h"
#include "testsupport/FakePortalControl.h"
#include "testsupport/QuickTestMain.h"
#include "testsupport/TestCertificates.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QNetworkProxy>
#include <QQmlContext>
#include <QQmlEngine>

using testsupport::FakePortal;

namespace {

// Every address the engine's network access was asked for, from any of its
// threads (images load on one of their own).
class RequestLog
{
public:
    void add(const QUrl& url)
    {
        QMutexLocker lock(&m_mutex);
        m_urls.append(url.toString());
    }
    QStringList urls() const
    {
        // Returns a copy made under the lock, so the caller can go through it while other threads
        // keep adding.
        QMutexLocker lock(&m_mutex);
        return m_urls;
    }

private:
    // Mutable so that the const reader can lock it too.
    mutable QMutex m_mutex;
    QStringList m_urls;
};

// The manager's get, post and other calls all go through createRequest, so one override sees every
// request. It notes the address and passes the request on unchanged.
class RecordingNetworkAccess : public QNetworkAccessManager
{
public:
    RecordingNetworkAccess(RequestLog& log, QObject* parent)
        : QNetworkAccessManager(parent)
        , m_log(log)
    {
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        m_log.add(request.url());
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    // Only a reference: the log has to outlive every manager the engine creates.
    RequestLog& m_log;
};

// The engine may call create from several threads. That works without a lock here because each
// call only makes a new object, and the log they share locks itself.
class RecordingNetworkAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit RecordingNetworkAccessFactory(RequestLog& log)
        : m_log(log)
    {
    }
    QNetworkAccessManager* create(QObject* parent) override { return new RecordingNetworkAccess(m_log, parent); }

private:
    RequestLog& m_log;
};

// The native side the cases look at: the device list, the sessions it
// closes and the notifications pushed.
class NativeSide : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList notifications READ notifications NOTIFY changed)
    Q_PROPERTY(QStringList closedSessions READ closedSessions NOTIFY changed)
    // "token:action type" of every tool a row asked the bridge to start.
    Q_PROPERTY(QStringList remoteActions READ remoteActions NOTIFY changed)
    // The statistics events posted through the bridge: {severity, event}.
    Q_PROPERTY(QVariantList statistics READ statistics NOTIFY changed)
public:
    // Turns the signals of the model and the bridge into lists that QML can read. Every list
    // shares the one changed signal, so bindings to any of them are evaluated again whenever one
    // grows.
    NativeSide(DevicesListModel* model, JsTransport* bridge, QObject* parent)
        : QObject(parent)
        , m_model(model)
        , m_bridge(bridge)
    {
        connect(model, &DevicesListModel::sigClosingSession, this, [this](const QString& token) {
            m_closed.append(token);
            emit changed();
        });
        connect(bridge, &JsTransport::sigRemoteAction, this,
                [this](const QString& token, QmlTransportTypes::ActionType type) {
                    // Type 2 for dev-1, for example, is noted as "dev-1:2".
                    m_actions.append(token + QLatin1Char(':') + QString::number(int(type)));
                    emit changed();
                });
        connect(bridge, &JsTransport::onJsLog, this, [this](int severity, const QString& json) {
            // The event is parsed so that the cases can compare its fields. Text that is not valid
            // JSON leaves an invalid value under "event".
            m_statistics.append(QVariantMap{{QStringLiteral("severity"), severity},
                                            {QStringLiteral("event"), QJsonDocument::fromJson(json.toUtf8()).toVariant()}});
            emit changed();
        });
    }
    void watch(ui::NotificationQueue* queue)
    {
        connect(queue, &ui::NotificationQueue::onNotificationAdded, this, [this, queue](quint64 id) {
            const auto entry = queue->getNotification(id);
            // A notification may no longer be found under its id. An empty text is noted then, so
            // there is still one entry for each signal.
            m_notes.append(entry.second ? entry.second->message() : QString());
            emit changed();
        });
    }

    QStringList notifications() const { return m_notes; }
    QStringList closedSessions() const { return m_closed; }
    QStringList remoteActions() const { return m_actions; }
    QVariantList statistics() const { return m_statistics; }
    Q_INVOKABLE void clear()
    {
        // The model goes first: a closing session it reports while being emptied is wiped with the
        // lists below. The log of requested addresses is not cleared and keeps growing.
        m_model->clearDevices();
        m_notes.clear();
        m_closed.clear();
        m_actions.clear();
        m_statistics.clear();
        emit changed();
    }
    Q_INVOKABLE void setEnvironments(const QString& json)
    {
        // Published as UTF-8 bytes and not as a string. The engine must have been set before.
        m_engine->rootContext()->setContextProperty(QStringLiteral("Environments"), json.toUtf8());
    }
    Q_INVOKABLE void clearNotifications()
    {
        m_notes.clear();
        emit changed();
    }
    Q_INVOKABLE QStringList tokens() const { return m_model->getTokensList(); }
    Q_INVOKABLE bool connectSession(const QString& token)
    {
        // Only marks the takeover as connected in the model, no session is opened.
        return m_model->setDeviceSessionStatus(token, RemoteToolType::Takeover, RemoteToolStatus::Connected);
    }
    // The device's agent presence, as the company observer reports it.
    Q_INVOKABLE bool setOnline(const QString& token, bool online)
    {
        return m_model->setDeviceXmppStatus(token, online ? XmppStatusAvailable : XmppStatusNone);
    }
    // The token has to be in the list, since the device information is used without a check.
    Q_INVOKABLE int status(const QString& token) const { return int(m_model->getDeviceInfo(token)->status); }
    Q_INVOKABLE void setRequestTimeout(int ms) { m_bridge->setPortalRequestTimeout(ms); }
    // Every address the QML engine was asked to fetch.
    Q_INVOKABLE QStringList requestedUrls() const { return m_requests ? m_requests->urls() : QStringList(); }
    void setEngine(QQmlEngine* engine) { m_engine = engine; }
    void setRequestLog(const RequestLog* log) { m_requests = log; }

signals:
    void changed();

private:
    DevicesListModel* m_model;
    JsTransport* m_bridge;
    QQmlEngine* m_engine = nullptr;
    const RequestLog* m_requests = nullptr;
    QStringList m_notes;
    QStringList m_closed;
    QStringList m_actions;
    QVariantList m_statistics;
};

class DevicePagesSetup : public QObject
{
    Q_OBJECT

public:
    // Runs before there is an engine. With the fake portal as the application's proxy, network
    // access that sets no proxy of its own goes through it.
    DevicePagesSetup()
    {
        testsupport::TestCertificates::trustByDefault();
        m_fake.start();
        QNetworkProxy::setApplicationProxy(m_fake.proxy());
    }

public slots:
    // Qt Quick Test finds this slot by its name and calls it with the engine of each QML test
    // file. What is created here belongs to that engine and goes with it, while the fake portal
    // and the request log last for the whole run.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        app::initShellResources();
        // Has to come before the engine first needs network access, or the manager made by then
        // would record nothing.
        engine->setNetworkAccessManagerFactory(&m_networkAccess);
        qml::installComponentLibrary(*engine);
        // With C++ ownership the script engine's garbage collector leaves the bridge alone.
        JsTransport* bridge = JsTransport::instanceAsJsExtention(*engine, engine, QQmlEngine::CppOwnership);
        bridge->setPortalRequestTimeout(20000);
        auto* model = new DevicesListModel(engine);
        auto* proxy = new FilterProxyModel(*model, engine);
        auto* native = new NativeSide(model, bridge, engine);
        native->setEngine(engine);
        native->setRequestLog(&m_requests);
        // If there is no such global object, or it is of another type, the cast gives null and no
        // notifications are recorded.
        if (auto* queue = qobject_cast<ui::NotificationQueue*>(
                engine->globalObject().property(QStringLiteral("Notifications")).toQObject()))
            native->watch(queue);
        QQmlContext* context = engine->rootContext();
        // The pages see the filtered proxy, while nativeSide works on the model behind it, so
        // changes made there reach the pages through the filter.
        context->setContextProperty(QStringLiteral("DeviceListModel"), proxy);
        context->setContextProperty(QStringLiteral("fakePortal"), new testsupport::FakePortalControl(&m_fake, engine));
        context->setContextProperty(QStringLiteral("nativeSide"), native);
    }

private:
    FakePortal m_fake;
    RequestLog m_requests;
    // Declared after the log it refers to, so it is created later and destroyed earlier. Keep this
    // order.
    RecordingNetworkAccessFactory m_networkAccess{m_requests};
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QApplication, DevicePagesSetup>(argc, argv, "tst_devicepages",
                                                                       QUICK_TEST_SOURCE_DIR);
}

#include "tst_devicepages.moc"
