// The device-information module and its tab manager: the registered types,
// the tab table in text order, the window loaded into the application's
// engine once and kept, and the QML side's reports.

#include "deviceinfo/tabs/DeviceInfoModule.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace qml::device_info;

namespace {

using ModelPtr = QmlDeviceInfoTabManager::ModelPtr;

// The model comes back in the pointer type that the manager's table takes. A test that keeps its
// own copy can still read the model's state after the manager has dropped the tab.
ModelPtr newTab(const QString& title)
{
    ModelPtr model(new QmlDeviceInfoModel);
    model->setTitle(title);
    return model;
}

// Reads the first argument of each recorded emission, which for the tab signals used here is the
// tab's id. The order of emission is kept, so a comparison also checks the order of the tabs. A
// signal without arguments must not be passed in, as first() needs a non-empty list.
QStringList firstArguments(const QSignalSpy& spy)
{
    QStringList values;
    for (const QList<QVariant>& call : spy)
        values.append(call.first().toString());
    return values;
}

} // namespace

// Each test runs on its own engine and manager: init() builds them and cleanup() takes them down,
// so no window or tab carries over. The tests act as both neighbours of the manager, adding and
// removing tabs as native code does and emitting or calling what the window's QML would report.
class TestDeviceInfoTabManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // Looks the static pointer up at each call. The manager is replaced together with the engine,
    // so a pointer cached across tests would dangle.
    QmlDeviceInfoTabManager* manager() const { return QmlDeviceInfoTabManager::m_manager.get(); }

private slots:
    void initTestCase()
    {
        // The scene graph backend has to be chosen before the first QQuickWindow exists, hence
        // here and not in init(). The software backend draws without OpenGL.
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    void init()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Both installs come before any QML is loaded, since the window's documents can only
        // resolve types that the engine already knows. installDeviceInfo() also creates the
        // manager; if it did not, the check below fails and Qt Test skips the test function
        // instead of letting it use a null pointer.
        qml::installComponentLibrary(*m_engine);
        installDeviceInfo(*m_engine);
        QVERIFY(manager());
    }

    void cleanup()
    {
        m_engine.reset();
        // The manager goes with its engine.
        QVERIFY(!QmlDeviceInfoTabManager::m_manager);
    }

    void theModuleHasItsTwelveTypes()
    {
        // These are the names that QML sees. They are registered separately from the C++ class
        // names and need not match them, so a renamed class does not by itself change this list.
        const QStringList names{"QmlWidgetModel", "QmSummaryModel", "QmlListSummaryModel", "QmlDeviceSummaryModel",
                                "QmlOsSummaryModel", "QmlConnectionsHistoryModel", "QmlPerformanceMetricsModel",
                                "QmlCpuUsageModel", "QmlMemoryUsageModel", "QmlDiscUsageModel",
                                "QmlDevicePreviewModel", "QmlDeviceInfoModel"};
        for (const QString& name : names) {
            QQmlComponent component(m_engine.get());
            // The source is in memory, so the component can be created at once without waiting for
            // a load. An unregistered name gives a null object, and the component's error text
            // then tells which import or type failed.
            component.setData(("import Qml.DeviceInfo 1.0\n" + name + " {}").toUtf8(), QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(name + ": " + component.errorString()));
        }
        QQmlComponent summary(m_engine.get());
        summary.setData("import Qml.DeviceInfo 1.0\nQmSummaryModel {}", QUrl());
        std::unique_ptr<QObject> object(summary.create());
        // The QML name QmSummaryModel stands for the C++ class QmlWidgetModel, so the class name
        // of the created object is compared and not the name used in the source.
        QCOMPARE(object->metaObject()->className(), QmlWidgetModel::staticMetaObject.className());
        // The script global must be the very object that native code uses. With a second manager
        // there, QML would report to a table that holds none of the tabs.
        QCOMPARE(m_engine->globalObject().property(kTabManagerGlobal).toQObject(), manager());
        QCOMPARE(manager()->title(), QString("Device Details"));
    }

    void tabsAreAnnouncedInTextOrderOnceTheWindowIsWired()
    {
        // A plain engine cannot host the window: the tabs wait in the table.
        QQmlEngine plain;
        // This manager belongs to the test and sits on an engine that is no QQmlApplicationEngine.
        // It is declared after that engine, so it is destroyed before it.
        QmlDeviceInfoTabManager tabs(plain, nullptr);
        QSignalSpy added(&tabs, &QmlDeviceInfoTabManager::qmlTabAdded);
        testsupport::LogCapture log;
        const ModelPtr nine = newTab("nine");
        tabs.addTab(quint64(9), nine);
        tabs.addTab(quint64(10), newTab("ten"));
        // An empty id and a null model are both turned away before a window is tried: four calls
        // are made, but the log holds two messages, one for each accepted tab.
        tabs.addTab(QString(), newTab("nothing"));
        tabs.addTab(QStringLiteral("11"), ModelPtr());
        QCOMPARE(log.count("Can't create Device Info window. Can't get an application engine refference."), 2);
        QVERIFY(!tabs.window());
        QCOMPARE(added.count(), 0);
        // Ids are kept as text, so "10" sorts before "9" because '1' is less than '9', although 9
        // was added first.
        QCOMPARE(tabs.tabIds(), (QStringList{"10", "9"}));

        // Plays the window's report that it is ready. The tabs that waited in the table are
        // announced now, in table order; announced earlier, they would have reached no listener.
        tabs.qmlWindowIsLoaded();
        QCOMPARE(firstArguments(added), (QStringList{"10", "9"}));
        // The second argument of the announcement is the model itself. Entry 1 belongs to "9", so
        // it has to be the model called nine.
        QCOMPARE(added.at(1).at(1).value<QmlDeviceInfoModel*>(), nine.get());
        QCOMPARE(tabs.getTab("9").get(), nine.get());
        QVERIFY(!tabs.getTab("12"));
    }

    void switchingTabsMovesTheActiveFlag()
    {
        const ModelPtr five = newTab("five");
        const ModelPtr six = newTab("six");
        manager()->addTab(quint64(5), five);
        manager()->addTab(quint64(6), six);
        // The tests emit this signal in place of the window's tab view. It carries the old id and
        // then the new one, and an empty id means that there is no tab on that side: none before
        // the first switch, none after the last.
        emit manager()->currentTabSwitched("", "5");
        QVERIFY(five->active());
        emit manager()->currentTabSwitched("5", "6");
        QVERIFY(!five->active());
        QVERIFY(six->active());
        emit manager()->currentTabSwitched("6", "");
        QVERIFY(!six->active());
        // Neither id is in the table. Both lookups find nothing, and the handler has to get past
        // that without touching a model.
        emit manager()->currentTabSwitched("unknown", "also unknown");
    }

    void theWindowIsLoadedOnceAndComesBackForTheNextTab()
    {
        QSignalSpy removedFromQml(manager(), &QmlDeviceInfoTabManager::qmlTabRemoved);
        const ModelPtr first = newTab("first");
        QSignalSpy firstRemoved(first.get(), &QmlDeviceInfoModel::removed);
        manager()->addTab(quint64(1), first);
        // The window exists as soon as addTab() returns, so loading is synchronous. Its visibility
        // and the tab view's count are waited for, as they may need the event loop.
        QQuickWindow* window = manager()->window();
        QVERIFY(window);
        QCOMPARE(m_engine->rootObjects().size(), 1);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->title(), QString("Device Details"));
        QCOMPARE(window->width(), 800);
        QCOMPARE(window->height(), 510);
        // The window's tab view got the tab.
        QTRY_COMPARE(window->findChild<QObject*>("DeviceInfoWindow_tabView")->property("count").toInt(), 1);

        // A removal from native code goes both ways: the model hears it through removed(), and the
        // window through qmlTabRemoved() with the id. As this was the last tab, the window is
        // hidden before the call returns.
        manager()->removeTab(quint64(1));
        QCOMPARE(firstRemoved.count(), 1);
        QCOMPARE(firstArguments(removedFromQml), QStringList{"1"});
        QVERIFY(!window->isVisible());
        QVERIFY(manager()->tabIds().isEmpty());
        // Removed again (the window's report of the same removal): nothing.
        manager()->qmlTabWasRemoved("1");
        manager()->removeTab(quint64(1));
        QCOMPARE(firstRemoved.count(), 1);

        manager()->addTab(quint64(2), newTab("second"));
        // The same pointer and still one root object show that the hidden window was shown again
        // and not loaded a second time.
        QCOMPARE(manager()->window(), window);
        QCOMPARE(m_engine->rootObjects().size(), 1);
        QTRY_VERIFY(window->isVisible());
    }

    // The window's title follows the manager's.
    void theTitleCanBeChanged()
    {
        QSignalSpy changed(manager(), &QmlDeviceInfoTabManager::titleChanged);
        // This is already the title, so nothing is signalled. Of the three calls in this test the
        // first repeats the default and the third repeats the second, which leaves one change.
        manager()->setTitle("Device Details");
        QCOMPARE(changed.count(), 0);
        manager()->addTab(quint64(1), newTab("first"));
        QQuickWindow* window = manager()->window();
        QVERIFY(window);
        manager()->setTitle("Front desk PC");
        manager()->setTitle("Front desk PC");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager()->property("title").toString(), QString("Front desk PC"));
        QCOMPARE(window->title(), QString("Front desk PC"));
    }

    // destroyWindow closes the window, which ends its tabs; the window stays
    // for the next tab.
    void destroyWindowClosesItForTheNextTab()
    {
        // With no tab added yet there is no window, and asking to destroy it must not create one.
        manager()->destroyWindow();
        QVERIFY(!manager()->window());
        const ModelPtr seven = newTab("seven");
        QSignalSpy sevenRemoved(seven.get(), &QmlDeviceInfoModel::removed);
        manager()->addTab(quint64(7), seven);
        manager()->addTab(quint64(8), newTab("eight"));
        QQuickWindow* window = manager()->window();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QSignalSpy ended(manager(), &QmlDeviceInfoTabManager::onTabRemoved);

        manager()->destroyWindow();
        QVERIFY(!window->isVisible());
        // The tabs end in table order, and they do so before destroyWindow() returns, as the list
        // is compared without waiting.
        QCOMPARE(firstArguments(ended), (QStringList{"7", "8"}));
        QCOMPARE(sevenRemoved.count(), 1);
        QVERIFY(manager()->tabIds().isEmpty());
        // A repeated call finds a hidden window and an empty table. The tab added next shows that
        // it left both usable.
        manager()->destroyWindow();

        manager()->addTab(quint64(9), newTab("nine"));
        QCOMPARE(manager()->window(), window);
        QTRY_VERIFY(window->isVisible());
    }

    void closingTheWindowEndsEveryTab()
    {
        const ModelPtr three = newTab("three");
        const ModelPtr four = newTab("four");
        QSignalSpy threeRemoved(three.get(), &QmlDeviceInfoModel::removed);
        QSignalSpy fourRemoved(four.get(), &QmlDeviceInfoModel::removed);
        manager()->addTab(quint64(3), three);
        manager()->addTab(quint64(4), four);
        QQuickWindow* window = manager()->window();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QSignalSpy ended(manager(), &QmlDeviceInfoTabManager::onTabRemoved);

        // The user closes the window: its QML empties the tab view and
        // reports the closing.
        window->close();
        // Compared without waiting: the closing event is delivered inside close(), so the reports
        // for both tabs are in when it returns.
        QCOMPARE(firstArguments(ended), (QStringList{"3", "4"}));
        QCOMPARE(threeRemoved.count(), 1);
        QCOMPARE(fourRemoved.count(), 1);
        QVERIFY(manager()->tabIds().isEmpty());
        QTRY_COMPARE(window->findChild<QObject*>("DeviceInfoWindow_tabView")->property("count").toInt(), 0);

        // A tab the user closes in the window.
        const ModelPtr five = newTab("five");
        QSignalSpy fiveRemoved(five.get(), &QmlDeviceInfoModel::removed);
        manager()->addTab(quint64(5), five);
        QTRY_VERIFY(window->isVisible());
        // Drops the reports for "3" and "4", so that the comparison below sees the next removal
        // alone.
        ended.clear();
        // Called directly in place of the window's own report. It ends the tab like a removal from
        // native code, and since "5" was the last tab the window hides as well.
        manager()->qmlTabWasRemoved("5");
        QCOMPARE(fiveRemoved.count(), 1);
        QCOMPARE(firstArguments(ended), QStringList{"5"});
        QVERIFY(!window->isVisible());
    }
};

// Quick windows need a GUI application object, so the core variant used by tests without windows
// would not do here.
KV_TEST_MAIN_GUI(TestDeviceInfoTabManager)
#include "tst_deviceinfo_tabmanager.moc"
