// Qt Quick Test cases of the settings dialog and its pages on the real
// settings models and stores (the test's own config folder), with the
// bridge's settings start-up in every engine, printers from an injected
// list, and the engine's network factory following the stored proxy over a
// loopback origin and proxy. A stand-in shell (SettingsShell.qml) hands
// its window to the presenter as the console's main QML does.

#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "deviceinfo/network/StoredProxy.h"
#include "deviceinfo/qml/DeviceInfoResources.h"
#include "deviceinfo/settings/AppSettingsAttachment.h"
#include "deviceinfo/settings/QmlAppSettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/settings/groups/PrintSettings.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/QuickTestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

using namespace qml::settings;

namespace {

// Reads the proxy record from the configuration into a local copy. Changing the copy leaves the
// store as it was until setProxy is called with it, as storeProxy does.
settings::ProxySettings storedProxySettings()
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    return proxy;
}

// What the QML cases arrange and check on the native side.
class SettingsTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int restartRequests READ restartRequests NOTIFY restartRequestsChanged)
    Q_PROPERTY(QString screenshotPath READ screenshotPath CONSTANT)

public:
    explicit SettingsTest(QObject* parent = nullptr) : QObject(parent) {}

    // Counts from this call on. The test object is the connection's context, so the connection
    // ends with it. The count is never set back, so a case compares it with the value it read
    // before.
    void watch(JsTransport* bridge)
    {
        connect(bridge, &JsTransport::onRestartApplication, this, [this] {
            ++m_restarts;
            emit restartRequestsChanged();
        });
    }
    PrinterList printers() const { return m_printers; }

    int restartRequests() const { return m_restarts; }
    // The path is a literal fixed at build time, which is why the property can be CONSTANT.
    QString screenshotPath() const { return QStringLiteral(SETTINGS_SCREENSHOT); }

    // --- stores ---
    Q_INVOKABLE void setPrinters(const QStringList& names, const QString& systemDefault)
    {
        // Replaces the names and the default together. No signal goes out from here: the list is
        // picked up when the hook given to attachAppSettings next calls printers().
        m_printers = {names, systemDefault};
    }
    Q_INVOKABLE QString storedPrinter() const
    {
        settings::PrintSettings print;
        settings::Configuration::instance()->getPrintSettings(print);
        return print.defaultPrinterName;
    }
    Q_INVOKABLE void storePrinter(const QString& name)
    {
        // The stored record is read first and only the printer's name replaced, so the other print
        // settings survive the write.
        settings::PrintSettings print;
        settings::Configuration::instance()->getPrintSettings(print);
        print.defaultPrinterName = name;
        settings::Configuration::instance()->setPrintSettings(print);
    }
    // Gives 0 when the stored id is not a number.
    Q_INVOKABLE int storedLanguage() const { return settings::Configuration::instance()->getAppLangId().toInt(); }
    Q_INVOKABLE void storeLanguage(int code)
    {
        // Goes through the localizer, not straight to the configuration. The code is nested two
        // levels deep, under the language key and then the current key.
        Localizer::instance()->setConfiguration(
            {{Localizer::KEY_LANGUAGE, QJsonObject{{Localizer::KEY_CURRENT, code}}}});
    }
    // A language loader that refuses every store, or the real one again.
    Q_INVOKABLE void failLanguageWrites(bool fail)
    {
        // The refusing writer stays in the model until this is called with false, so a case that
        // sets it has to undo it before a later one stores a language.
        QmlLanguageSettingsModel* language = QmlAppSettingsModel::create()->languageSettings();
        if (fail)
            language->setModelWriter([](QmlLanguageSettingsModel&) { return false; });
        else
            initLanguageSettingsModel(*language);
    }
    Q_INVOKABLE QVariantMap storedProxy() const
    {
        // Uses the keys storeProxy reads, plus "useSystem", which storeProxy ignores. Handing this
        // map back to storeProxy therefore keeps every value in it except that one, which becomes
        // false.
        const settings::ProxySettings proxy = storedProxySettings();
        return {{"enabled", proxy.enabled}, {"useSystem", proxy.useSystem}, {"host", proxy.host},
                {"port", proxy.port},       {"auth", proxy.authEnabled},   {"user", proxy.user},
                {"password", proxy.password}, {"fallback", proxy.directFallback}};
    }
    Q_INVOKABLE void storeProxy(const QVariantMap& values)
    {
        // Starts from the stored record, so a field not assigned below keeps its value. A key
        // missing from the map does not: it reads as false, 0 or an empty text, so a map with only
        // a host and a port turns the proxy off.
        settings::ProxySettings proxy = storedProxySettings();
        proxy.enabled = values.value("enabled").toBool();
        proxy.useSystem = false;
        proxy.host = values.value("host").toString();
        // The cast keeps the low 16 bits: 8080 stays 8080, but 70000 becomes 4464.
        proxy.port = quint16(values.value("port").toUInt());
        proxy.authEnabled = values.value("auth").toBool();
        proxy.user = values.value("user").toString();
        proxy.password = values.value("password").toString();
        proxy.directFallback = values.value("fallback").toBool();
        settings::Configuration::instance()->setProxy(proxy);
    }
    Q_INVOKABLE bool storeFileContains(const QString& text) const
    {
        // Compares raw bytes, so a text is found only where the file holds it as plain UTF-8. A
        // file that cannot be opened also gives false.
        QFile file(settings::userStorePath());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
    }

    // --- the network ---
    Q_INVOKABLE bool startServers()
    {
        // Has to run before the other network methods, which use both pointers unchecked. A second
        // call replaces both servers, so recorded requests and the proxy's mode start afresh.
        m_origin = std::make_unique<testsupport::HttpTestServer>();
        m_proxy = std::make_unique<testsupport::HttpTestProxy>();
        // The proxy is not started when the origin fails to start.
        if (!m_origin->start() || !m_proxy->start(testsupport::HttpTestProxy::PassThrough))
            return false;
        testsupport::ScriptedAnswer answer = testsupport::ScriptedAnswer::withStatus(200, "{\"ok\":true}");
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        m_origin->setDefaultAnswer(answer);
        return true;
    }
    Q_INVOKABLE QString originUrl(const QString& path) const { return m_origin->url(path).toString(); }
    // Meant for the "port" value of storeProxy.
    Q_INVOKABLE int proxyPort() const { return m_proxy->port(); }
    // Holds until startServers makes a new proxy; no other method here changes the mode.
    Q_INVOKABLE void refuseProxyConnections() { m_proxy->setMode(testsupport::HttpTestProxy::Refuse); }
    Q_INVOKABLE int proxyRequestCount() const { return m_proxy->requests().size(); }
    Q_INVOKABLE int originRequestCount() const { return m_origin->requestCount(); }
    // Whether the origin's request of that index came straight, not in the
    // absolute form a proxy passes on.
    Q_INVOKABLE bool cameDirectly(int index) const
    {
        // The bounds are checked first, so an index past the last request gives false, the same
        // answer as for a request passed on by the proxy. Compare originRequestCount() first to
        // tell the two apart.
        return index >= 0 && index < m_origin->requestCount() && m_origin->requests().at(index).target.startsWith('/');
    }

    Q_INVOKABLE bool makeScreenshotFolder() const
    {
        // Creates the folder that is to hold the picture, with its parents, and also succeeds when
        // it already exists.
        return QDir().mkpath(QFileInfo(screenshotPath()).absolutePath());
    }

signals:
    void restartRequestsChanged();

private:
    // Empty until setPrinters is called, and so is the list the settings hook returns.
    PrinterList m_printers;
    int m_restarts = 0;
    // Both servers are null until startServers. The proxy is declared last and so destroyed first.
    std::unique_ptr<testsupport::HttpTestServer> m_origin;
    std::unique_ptr<testsupport::HttpTestProxy> m_proxy;
};

// Prepares the process-wide settings once, then each engine as Qt Quick Test announces it. The
// test runner finds qmlEngineAvailable by its name through the meta-object, so it has to stay a
// slot with this signature. It runs for every QML test file: each gets a new SettingsTest with its
// counters at zero, while the stores carry over from one file to the next.
class SettingsSetup : public QObject
{
    Q_OBJECT

public:
    // The engines' network factory follows the stored proxy as the console's
    // main window makes it follow.
    SettingsSetup()
    {
        // The configuration comes first because the stored proxy is read from it below. The first
        // push gives the factory its proxy before an engine exists; the connection handles later
        // changes.
        settings::Configuration::instance()->initialize();
        Localizer::instance()->initialize(QStringLiteral("Korvinal"));
        qml::network::pushStoredProxy(m_managers);
        connect(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged, this,
                [this] { qml::network::pushStoredProxy(m_managers); });
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Has to be set before the engine loads anything that uses the network. The engine does
        // not take ownership of the factory.
        engine->setNetworkAccessManagerFactory(&m_managers);
        qml::installComponentLibrary(*engine);
        deviceinfo::initDeviceInfoResources();
        // The engine is the parent, so the object lives as long as the QML that uses it.
        auto* test = new SettingsTest(engine);
        // C++ ownership keeps the QML garbage collector from deleting the bridge.
        JsTransport* bridge = JsTransport::instanceAsJsExtention(*engine, engine, QQmlEngine::CppOwnership);
        test->watch(bridge);
        // The hook may be called after the test object is gone; the guarded pointer then yields an
        // empty list instead of a dangling access.
        attachAppSettings(*bridge, [test = QPointer<SettingsTest>(test)] {
            return test ? test->printers() : PrinterList();
        });
        // The QML cases reach the object by this name, so the two have to change together.
        engine->rootContext()->setContextProperty(QStringLiteral("settingsTest"), test);
    }

private:
    // One factory serves all engines, so this object has to outlive them.
    QmlProxyNetworkAccessManagerFactory m_managers;
};

} // namespace

int main(int argc, char** argv)
{
    // A widgets application, as the console is.
    return testsupport::quickTestMain<QApplication, SettingsSetup>(argc, argv, "tst_settings_pages",
                                                                   QUICK_TEST_SOURCE_DIR);
}

#include "tst_settings_pages.moc"
