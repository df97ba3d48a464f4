// Qt Quick Test cases of the QML portal services (js/Http.js, Api, the
// service singletons, ClipboardText) with the shell's script library, the
// native bridge "Transport" and the loopback fake portal, reached through
// its proxy with TLS checked against the test CA.

#include "foundation/common/JsonText.h"
#include "portal/bridge/CipheredValues.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/FakePortal.h"
#include "testsupport/FakePortalControl.h"
#include "testsupport/QuickTestMain.h"
#include "testsupport/TestCertificates.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkProxy>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

using testsupport::FakePortal;

// The services run on the shell's script library (qrc:/js/app.js), which the
// console's library carries; the console registers it before it loads the
// shell, and so does this test.
static void initShellScriptResources()
{
    Q_INIT_RESOURCE(console_qml);
}

namespace {

const char* const EXPORTED_ENVIRONMENTS =
    R"({"name":"TEST","default_location":"EUC1","locations":{"EUC1":{"veskDomain":"test.veskportal.example",)"
    R"("q8Domain":"test.q8suite.example","locationName":"EUC1"}}})";

// Every line of the program's log. Qt Quick Test puts in a message handler
// of its own when a test case starts, so take() goes on top again and
// passes warnings on to it.
class LogLines
{
public:
    static void take()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
        const QtMessageHandler old = qInstallMessageHandler(&handler);
        if (old != &handler)
            previous() = old;
    }
    static bool contains(const QString& text)
    {
        QMutexLocker lock(&mutex());
        for (const QString& line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QtMessageHandler next = nullptr;
        {
            QMutexLocker lock(&mutex());
            lines().append(text);
            next = previous();
        }
        if (next && type != QtDebugMsg)
            next(type, context, text);
    }
};

// What the QML code did to the native side, and the native calls of the
// jobs into QML.
class NativeSide : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY changed)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
public:
    NativeSide(JsTransport* bridge, QObject* parent)
        : QObject(parent)
        , m_bridge(bridge)
    {
        connect(bridge, &JsTransport::sigRemoteAction, this,
                [this](const QString& token, QmlTransportTypes::ActionType type) {
                    record({{"name", "sigRemoteAction"}, {"token", token}, {"type", int(type)}});
                });
        connect(bridge, &JsTransport::onJsLog, this, [this](int severity, const QString& json) {
            record({{"name", "onJsLog"}, {"severity", severity},
                    {"event", QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap()}});
        });
    }

    QVariantList calls() const { return m_calls; }
    QVariantList answers() const { return m_answers; }
    Q_INVOKABLE void clear()
    {
        m_calls.clear();
        m_answers.clear();
        emit changed();
    }

    // --- the jobs' portal calls; each answer lands in `answers` ---
    Q_INVOKABLE void relayUrl()
    {
        m_bridge->relayUrl([this](const QString& url) { answer({{"kind", "relayUrl"}, {"url", url}}); });
    }
    Q_INVOKABLE void deviceDetails(const QString& token)
    {
        m_bridge->deviceDetails(token, [this](qmltransport::DeviceDetailDataResponse& response) {
            const auto* record = response.record();
            answer({{"kind", "deviceDetails"},
                    {"valid", response.isValid()},
                    {"recordValid", record && record->valid},
                    {"name", record ? record->name : QString()},
                    {"serial", record ? record->serialNumber : QString()}});
        });
    }
    Q_INVOKABLE void takeoverLink(const QString& token, int variant)
    {
        m_bridge->takeoverLink(token, variant, [this](const qmltransport::QmlResponse& r) { link("takeoverLink", r); });
    }
    Q_INVOKABLE void toolLink(const QString& token, int tool)
    {
        m_bridge->toolLink(token, tool, [this](const qmltransport::QmlResponse& r) { link("toolLink", r); });
    }

    // A function of a QML service as the main window calls it: by name,
    // with one JSON object.
    Q_INVOKABLE bool callService(QObject* service, const QString& name, const QVariantMap& argument)
    {
        return QMetaObject::invokeMethod(service, name.toLatin1().constData(),
                                         Q_ARG(QVariant, QVariant(QJsonObject::fromVariantMap(argument))));
    }

    // --- what else the native side sees ---
    Q_INVOKABLE QString storedValue(const QString& key) const { return portal::ciphered::value(key); }
    Q_INVOKABLE QVariantMap storedAuthData() const { return portal::ciphered::authData().toVariantMap(); }
    Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE bool logContains(const QString& text) const { return LogLines::contains(text); }
    Q_INVOKABLE void clearLog() { LogLines::take(); }
    Q_INVOKABLE QVariantList openedUrls() const { return m_opened; }
    Q_INVOKABLE void clearOpenedUrls() { m_opened.clear(); }

    // The context property the console sets: compact JSON text in a byte
    // array.
    Q_INVOKABLE void setEnvironments(const QString& json)
    {
        m_engine->rootContext()->setContextProperty(QStringLiteral("Environments"), json.toUtf8());
    }
    void setEngine(QQmlEngine* engine) { m_engine = engine; }

public slots:
    // Desktop-opener handlers: every scheme that must not leave, and https.
    void openUrl(const QUrl& url) { m_opened.append(url.toString()); }

signals:
    void changed();

private:
    void record(const QVariantMap& call)
    {
        m_calls.append(call);
        emit changed();
    }
    void answer(const QVariantMap& a)
    {
        m_answers.append(a);
        emit changed();
    }
    void link(const QString& kind, const qmltransport::QmlResponse& r)
    {
        answer({{"kind", kind},
                {"valid", r.isValid()},
                {"status", r.status()},
                {"data", r.data().toObject().toVariantMap()}});
    }

    JsTransport* m_bridge;
    QQmlEngine* m_engine = nullptr;
    QVariantList m_calls;
    QVariantList m_answers;
    QVariantList m_opened;
};

class PortalSetup : public QObject
{
    Q_OBJECT

public:
    PortalSetup()
    {
        testsupport::TestCertificates::trustByDefault();
        m_fake.start();
        // The QML engine's network reaches the portal only through the fake's
        // proxy, as the console's stored proxy settings make it.
        QNetworkProxy::setApplicationProxy(m_fake.proxy());
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        initShellScriptResources();
        qml::installComponentLibrary(*engine);
        JsTransport* bridge = JsTransport::instanceAsJsExtention(*engine, engine, QQmlEngine::CppOwnership);
        bridge->setPortalRequestTimeout(20000);
        auto* native = new NativeSide(bridge, engine);
        native->setEngine(engine);
        for (const char* scheme : {"https", "http", "file", "hux", "huxc", "lumov", "lumovc"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), native, "openUrl");
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("Environments"), QByteArray(EXPORTED_ENVIRONMENTS));
        context->setContextProperty(QStringLiteral("fakePortal"), new testsupport::FakePortalControl(&m_fake, engine));
        context->setContextProperty(QStringLiteral("nativeSide"), native);
        context->setContextProperty(QStringLiteral("fakePortalStarted"), m_fake.httpsPort() != 0);
    }

private:
    FakePortal m_fake;
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QApplication, PortalSetup>(argc, argv, "tst_portalservices",
                                                                  QUICK_TEST_SOURCE_DIR);
}

#include "tst_portalservices.moc"
