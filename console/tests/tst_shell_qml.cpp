// Qt Quick Test cases of the QML shell's script library, components and
// debug panels, with the QML library and the native bridge "Transport"
// installed in each engine, and a loopback HTTP server.

#include "console/qml/ShellResources.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/FreePort.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/QuickTestMain.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// What the shell asked of the native side through the bridge "Transport".
class BridgeCalls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)
public:
    explicit BridgeCalls(JsTransport* bridge) : QObject(bridge)
    {
        connect(bridge, &JsTransport::onJsEvent, this,
                [this](const QString& event, const QString& value) { record("jsEvent", {event, value}); });
        connect(bridge, &JsTransport::logoutRequested, this, [this] { record("jsRequestForLogout", {}); });
        connect(bridge, &JsTransport::onCloseApplication, this, [this] { record("jsQuitApp", {}); });
    }

    QVariantList calls() const { return m_calls; }
    Q_INVOKABLE void clear()
    {
        m_calls.clear();
        emit callsChanged();
    }

signals:
    void callsChanged();

private:
    void record(const QString& name, const QVariantList& args)
    {
        m_calls.append(QVariantMap{{"name", name}, {"args", args}});
        emit callsChanged();
    }

    QVariantList m_calls;
};

// The loopback HTTP server for QML: scripted answers and recorded requests.
class HttpServerBridge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE bool start()
    {
        m_server = std::make_unique<testsupport::HttpTestServer>();
        return m_server->start();
    }
    // The base address, without a trailing slash.
    Q_INVOKABLE QString url() const
    {
        return m_server ? m_server->url().toString(QUrl::StripTrailingSlash) : QString();
    }
    // An address where nothing listens.
    Q_INVOKABLE QString closedUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(testsupport::freeLoopbackPort());
    }
    Q_INVOKABLE void answer(int status, const QString& body, const QString& contentType = "application/json")
    {
        testsupport::ScriptedAnswer scripted = testsupport::ScriptedAnswer::withStatus(status, body.toUtf8());
        scripted.headers.append({"Content-Type", contentType.toUtf8()});
        m_server->enqueue(scripted);
    }
    Q_INVOKABLE int requestCount() const { return m_server ? m_server->requestCount() : 0; }
    Q_INVOKABLE QVariantMap request(int index) const
    {
        if (!m_server || index < 0 || index >= m_server->requestCount())
            return {};
        return m_server->requests().at(index).toVariantMap();
    }

private:
    std::unique_ptr<testsupport::HttpTestServer> m_server;
};

class ShellSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        app::initShellResources();
        qml::installComponentLibrary(*engine);
        JsTransport* bridge = JsTransport::instanceAsJsExtention(*engine, engine, QQmlEngine::CppOwnership);
        engine->rootContext()->setContextProperty(QStringLiteral("bridgeCalls"), new BridgeCalls(bridge));
        engine->rootContext()->setContextProperty(QStringLiteral("httpServer"), new HttpServerBridge(engine));
    }
};

} // namespace

int main(int argc, char** argv)
{
    // A widgets application, as the console is.
    return testsupport::quickTestMain<QApplication, ShellSetup>(argc, argv, "tst_shell_qml", QUICK_TEST_SOURCE_DIR);
}

#include "tst_shell_qml.moc"
