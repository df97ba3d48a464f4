// The QML engine's network factory against a loopback server and proxy:
// managers made before and after a proxy change, on the GUI thread and on a
// thread of their own, and the engine's own requests.

#include "deviceinfo/network/ProxyNetworkAccessManager.h"
#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <memory>

using testsupport::HttpTestProxy;
using testsupport::HttpTestServer;

namespace {

// Upper limit for a single wait. The waits end as soon as their condition holds, so only a request
// that never finishes costs the full 15 seconds.
constexpr int WAIT_MS = 15000;

QNetworkProxy proxyAt(const HttpTestProxy& proxy)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port());
}

// Runs one GET on the manager's thread and reports its HTTP status.
class Getter : public QObject
{
    Q_OBJECT
public:
    // The manager is borrowed, not owned. It has to live on the same thread as this object and
    // stay alive while a request is running.
    explicit Getter(QNetworkAccessManager* manager) : m_manager(manager) {}

public slots:
    // Has to remain a slot: managerOnItsOwnThreadTakesTheChange calls it by its name through the
    // meta-object system.
    void get(const QUrl& url)
    {
        QNetworkReply* reply = m_manager->get(QNetworkRequest(url));
        // With this as the context object the lambda runs on the getter's thread, and the
        // connection ends with the getter. A reply that finishes after getOn has given up
        // therefore calls nothing.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            // A request that ends without an HTTP answer has no status attribute, and the empty
            // variant converts to 0. So 0 means finished but failed, which getOn keeps apart from
            // its own -1.
            emit done(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        });
    }

signals:
    void done(int status);

private:
    QNetworkAccessManager* m_manager;
};

// Keeps the event loop running until the request finishes. The result is the HTTP status, 0 for a
// request that failed without one, or -1 on a timeout.
int getOn(QNetworkAccessManager* manager, const QUrl& url)
{
    Getter getter(manager);
    int status = -1;
    // Capturing the local by reference is fine here because the connection goes away with getter,
    // which is destroyed when this function returns.
    QObject::connect(&getter, &Getter::done, [&](int s) { status = s; });
    getter.get(url);
    // -1 when no answer came in time.
    return QTest::qWaitFor([&] { return status != -1; }, WAIT_MS) ? status : -1;
}

} // namespace

class TestQmlNetworkFactory : public QObject
{
    Q_OBJECT

    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<HttpTestProxy> m_proxy;

private slots:
    // QTest calls this before each test function and each data row. New server and proxy objects
    // replace the old ones, so the request counts compared in the tests are not carried over from
    // an earlier test.
    void init()
    {
        m_server = std::make_unique<HttpTestServer>();
        QVERIFY(m_server->start());
        m_proxy = std::make_unique<HttpTestProxy>();
        QVERIFY(m_proxy->start(HttpTestProxy::PassThrough));
    }

    void managerMadeEarlierFollowsEveryChange()
    {
        QmlProxyNetworkAccessManagerFactory factory;
        // Created without a parent, so the unique_ptr is the owner. Being declared after the
        // factory, the manager is destroyed before it.
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QCOMPARE(getOn(manager.get(), m_server->url("/direct")), 200);
        QCOMPARE(m_proxy->requests().size(), 0);

        QSignalSpy changed(&factory, &QmlProxyNetworkAccessManagerFactory::networkProxyChanged);
        factory.setNetworkProxy(proxyAt(*m_proxy));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(getOn(manager.get(), m_server->url("/proxied")), 200);
        // The proxy's request list only grows during a test. Its size goes from 0 to 1 here, to 2
        // with the later manager, and has to stay at 2 once the proxy is switched off.
        QCOMPARE(m_proxy->requests().size(), 1);
        QVERIFY(m_proxy->requests().first().target.endsWith("/proxied"));

        // A new manager starts with the stored proxy.
        std::unique_ptr<QNetworkAccessManager> later(factory.create(nullptr));
        QCOMPARE(getOn(later.get(), m_server->url("/later")), 200);
        QCOMPARE(m_proxy->requests().size(), 2);

        // NoProxy is set explicitly because a default-constructed QNetworkProxy has the type
        // DefaultProxy, which follows the application-wide proxy instead.
        factory.setNetworkProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QCOMPARE(getOn(manager.get(), m_server->url("/direct-again")), 200);
        QCOMPARE(m_proxy->requests().size(), 2);
        // The unchanged proxy count alone would also fit a lost request. The path seen by the
        // server proves that it arrived, and arrived directly.
        QCOMPARE(m_server->requests().last().path, QByteArray("/direct-again"));
    }

    void managerOnItsOwnThreadTakesTheChange()
    {
        QmlProxyNetworkAccessManagerFactory factory;
        QThread thread;
        thread.start();
        // Made before the change, as the engine's loader threads make theirs.
        QNetworkAccessManager* manager = factory.create(nullptr);
        // An object can change threads only if it has no parent and the call comes from its
        // current thread. Both hold for the manager and for the getter.
        manager->moveToThread(&thread);
        Getter getter(manager);
        getter.moveToThread(&thread);
        QSignalSpy done(&getter, &Getter::done);

        factory.setNetworkProxy(proxyAt(*m_proxy));
        // Queued, so that get runs on the worker thread, where the manager has to be used. The
        // proxy was set before this call is posted, and the count of 1 below shows that the
        // manager had it in time.
        QMetaObject::invokeMethod(&getter, "get", Qt::QueuedConnection, Q_ARG(QUrl, m_server->url("/threaded")));
        QVERIFY(done.wait(WAIT_MS));
        QCOMPARE(done.first().first().toInt(), 200);
        QCOMPARE(m_proxy->requests().size(), 1);

        QMetaObject::invokeMethod(manager, "deleteLater");
        // The getter is on this function's stack and has to be destroyed here, so it is brought
        // back first. Only its current thread may move it away, hence the call into that thread,
        // and blocking ensures it is back before the loop quits.
        QMetaObject::invokeMethod(&getter, [&] { getter.moveToThread(qApp->thread()); }, Qt::BlockingQueuedConnection);
        thread.quit();
        // The thread has to be finished before the QThread object is destroyed, because destroying
        // a running one aborts the program.
        QVERIFY(thread.wait(WAIT_MS));
    }

    // The engine's loader threads ask for their managers themselves; the
    // settings reach such a manager on its thread.
    void createdOnAnotherThread()
    {
        QmlProxyNetworkAccessManagerFactory factory;
        factory.setNetworkProxy(proxyAt(*m_proxy));
        factory.setNetworkDirectFallback(true, 5000);
        QThread thread;
        thread.start();
        // Only gives the functor call below a receiver on the worker thread, since a functor runs
        // on the thread of its context object.
        QObject anchor;
        anchor.moveToThread(&thread);
        QNetworkAccessManager* made = nullptr;
        // Blocking makes sure that made is written before it is read, and that the captured locals
        // are still there while the lambda runs.
        QMetaObject::invokeMethod(&anchor, [&] { made = factory.create(nullptr); }, Qt::BlockingQueuedConnection);
        auto* manager = qobject_cast<qml::network::ProxyNetworkAccessManager*>(made);
        QVERIFY(manager);
        QCOMPARE(manager->thread(), &thread);
        // Reads a value on the manager's thread. The blocking call is queued behind events already
        // posted to that thread, so a setting delivered that way is applied before the read and no
        // sleep is needed.
        const auto onItsThread = [&](auto read) {
            decltype(read()) value {};
            QMetaObject::invokeMethod(manager, [&] { value = read(); }, Qt::BlockingQueuedConnection);
            return value;
        };
        QCOMPARE(onItsThread([&] { return manager->configuredProxy().port(); }), m_proxy->port());
        QCOMPARE(onItsThread([&] { return manager->fallbackTime(); }), 5000);

        // The first pair of checks covers settings stored before the manager existed. From here on
        // the same manager has to take changes made on the GUI thread.
        factory.setNetworkProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        factory.setNetworkDirectFallback(false, 0);
        QCOMPARE(onItsThread([&] { return int(manager->configuredProxy().type()); }), int(QNetworkProxy::NoProxy));
        QCOMPARE(onItsThread([&] { return manager->directFallback(); }), false);

        QMetaObject::invokeMethod(manager, "deleteLater");
        thread.quit();
        QVERIFY(thread.wait(WAIT_MS));
    }

    // A proxy that refuses is passed by once the stored switch allows it.
    void fallbackReachesManagersMadeEarlier()
    {
        QmlProxyNetworkAccessManagerFactory factory;
        factory.setNetworkProxy(proxyAt(*m_proxy));
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        m_proxy->setMode(HttpTestProxy::Refuse);
        // The refused request finishes without an HTTP status from the server, so getOn returns 0
        // and not -1.
        QCOMPARE(getOn(manager.get(), m_server->url("/refused")), 0);
        factory.setNetworkDirectFallback(true, 0);
        QCOMPARE(getOn(manager.get(), m_server->url("/direct")), 200);
        QCOMPARE(m_server->requests().last().path, QByteArray("/direct"));
    }

    void engineRequestsGoThroughTheProxy()
    {
        // The engine does not take ownership of the factory, so the factory is declared first and
        // outlives it.
        QmlProxyNetworkAccessManagerFactory factory;
        factory.setNetworkProxy(proxyAt(*m_proxy));
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        // The status property starts at 0 and is set only at readyState 4, when the request is
        // complete. The C++ side can poll it, and a failed request would leave it at 0.
        component.setData(QByteArray("import QtQuick 2.12\n"
                                     "QtObject {\n"
                                     "  property int status: 0\n"
                                     "  function fetch(url) {\n"
                                     "    var xhr = new XMLHttpRequest();\n"
                                     "    xhr.onreadystatechange = function() { if (xhr.readyState === 4) status = xhr.status; };\n"
                                     "    xhr.open('GET', url); xhr.send();\n"
                                     "  }\n"
                                     "}\n"),
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Functions written in QML take their untyped parameters as QVariant, so the URL string is
        // wrapped in one for the call to match.
        QMetaObject::invokeMethod(object.get(), "fetch", Q_ARG(QVariant, m_server->url("/from-qml").toString()));
        QTRY_COMPARE_WITH_TIMEOUT(object->property("status").toInt(), 200, WAIT_MS);
        QCOMPARE(m_proxy->requests().size(), 1);
        QVERIFY(m_proxy->requests().first().target.endsWith("/from-qml"));
    }

    void fallbackSwitchAndTimeoutTravelTogether_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("timeout");
        QTest::newRow("on") << true << 300000;
        QTest::newRow("off") << false << 0;
        QTest::newRow("on, zero") << true << 0;
        // The largest int, 2147483647, has to come back unchanged from the getter.
        QTest::newRow("largest") << true << std::numeric_limits<int>::max();
    }
    void fallbackSwitchAndTimeoutTravelTogether()
    {
        QFETCH(bool, enabled);
        QFETCH(int, timeout);
        QmlProxyNetworkAccessManagerFactory factory;
        QSignalSpy changed(&factory, &QmlProxyNetworkAccessManagerFactory::networkDirectFallbackChanged);
        factory.setNetworkDirectFallback(enabled, timeout);
        // One call sets two values but gives a single signal, so a listener reads the switch and
        // its timeout as a pair.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(factory.networkDirectFallback(), enabled);
        QCOMPARE(factory.networkDirectFallbackTimeout(), timeout);
    }
};

KV_TEST_MAIN(TestQmlNetworkFactory)
#include "tst_qmlnetworkfactory.moc"
