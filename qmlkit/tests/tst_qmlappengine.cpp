/*
 * Evaluates script against the helper globals of a QQmlApplicationEngine that shows one small
 * window. Before a test, init builds a new engine, installs the globals and then loads the window;
 * cleanup destroys the engine, and its root objects with it. The tests go through run and judge
 * the returned value in C++. The platform and renderer settings are made in main before the
 * application object, which reads them as it starts.
 */
#include "qmlkit/install/QmlUiInitializer.h"
#include "testsupport/IsolatedEnvironment.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Library services that need an application engine with a main window.
class TestQmlAppEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // A script exception comes back as an error value and does not stop the C++ test. It is
    // printed and still returned, so the caller's check decides the outcome.
    QJSValue run(const QString& program)
    {
        QJSValue result = m_engine->evaluate(program);
        if (result.isError())
            qWarning() << "script error:" << result.toString();
        return result;
    }

private slots:
    void init()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        qml::QmlUiInitializer::instanceAsJsExtention(*m_engine, nullptr);
        // The self property points back at its own item, so a search that follows properties meets
        // a loop here.
        m_engine->loadData(R"(
            import QtQuick 2.12
            import QtQuick.Window 2.12
            Window {
                objectName: "main"
                width: 64; height: 48; visible: true
                color: "red"
                Item {
                    objectName: "outer"
                    property var self: this
                    Item { objectName: "inner" }
                }
            })");
        // A QML error leaves the list of root objects empty, so the size is checked before first()
        // is called.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(m_engine->rootObjects().first())));
    }

    void cleanup() { m_engine.reset(); }

    void findsObjectsInTreesWithoutLooping()
    {
        QCOMPARE(run("QmlHelpers.findJsObject('inner').objectName").toString(), QString("inner"));
        // The second argument limits the depth: 0 still finds the root window, while 1 stops short
        // of inner, which is nested in outer.
        QVERIFY(run("QmlHelpers.findJsObject('inner', 1)").isUndefined());
        QCOMPARE(run("QmlHelpers.findJsObject('main', 0).objectName").toString(), QString("main"));
        QVERIFY(run("QmlHelpers.findJsObject('nowhere')").isUndefined());
        QCOMPARE(run("QmlHelpers.findChild('inner').objectName").toString(), QString("inner"));
        // A top-level var stays on the global object for the next evaluation. The back link closes
        // a loop beside the branch that holds jsHit.
        run("var cyclic = {a: {}}; cyclic.a.back = cyclic; cyclic.a.b = {objectName: 'jsHit'};");
        QCOMPARE(run("QmlHelpers.findJsObject('jsHit').objectName").toString(), QString("jsHit"));
    }

    void grabsTheMainWindow()
    {
        // The software renderer of the offscreen platform grabs no pixels, so
        // only the image object is checked here.
        QVERIFY(run("QmlHelpers.isQmlQmlImage(QmlHelpers.grabQmlWindow(undefined))").toBool());
        QVERIFY(run("QmlHelpers.isQmlQmlImage(QmlHelpers.grabQmlWindow(QmlHelpers.findJsObject('main')))").toBool());
        QCOMPARE(run("QmlHelpers.devicePixelRatio(undefined)").toNumber(), 1.0);
        QCOMPARE(run("QmlHelpers.devicePixelRatio(QmlHelpers)").toNumber(), 1.0);
    }

    void renderWaiterSeesNextSynchronisation()
    {
        auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        // The delay lets the update fall inside wait(), after the waiter exists.
        QTimer::singleShot(10, window, [window] { window->update(); });
        QVERIFY(run("SyncTools.createRenderWaiter().wait()").toBool());
    }

    void hiddenWindowEndsWaitsAtOnce()
    {
        auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        window->hide();
        QVERIFY(!run("SyncTools.createRenderWaiter().wait()").toBool());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Declared before app, so it is destroyed after it.
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    QGuiApplication app(argc, argv);
    TestQmlAppEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlappengine.moc"
