/*
 * Checks what an engine offers after the library has been installed into it: script globals, a
 * context property and creatable QML types. Installation is tried both directly through the
 * initializer and through the component library, and verifyTenGlobals applies the same
 * expectations to both. Two further tests cover base classes, one that tracks the life of its
 * engine and one that announces parent changes. The tests that need an engine build their own, so
 * no globals carry over between them.
 */
#include "qmlkit/core/QmlEngineDependant.h"
#include "qmlkit/install/QmlUiInitializer.h"
#include "qmlkit/notifications/NotificationListModel.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "qmlkit/tools/QmlTimeTools.h"
#include "testsupport/TestMain.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

class TestQmlInstall : public QObject
{
    Q_OBJECT

    // The JS globals in the order of installation, with their ownership.
    static void verifyTenGlobals(QQmlEngine& engine)
    {
        // JavaScriptOwnership lets the engine's garbage collector delete an object. Notifications
        // is the exception because it is the object held by ui::notificationQueue on the C++ side,
        // which must outlive its use in an engine.
        const QList<QPair<QString, QQmlEngine::ObjectOwnership>> globals{
            {"ColorTools", QQmlEngine::JavaScriptOwnership},
            {"StringTools", QQmlEngine::JavaScriptOwnership},
            {"QmlTimerTools", QQmlEngine::JavaScriptOwnership},
            {"QmlHelpers", QQmlEngine::JavaScriptOwnership},
            {"SyncTools", QQmlEngine::JavaScriptOwnership},
            {"Process", QQmlEngine::JavaScriptOwnership},
            {"QmlCallbackHelper", QQmlEngine::JavaScriptOwnership},
            {"QmlTime", QQmlEngine::JavaScriptOwnership},
            {"globalNotificationsModel", QQmlEngine::JavaScriptOwnership},
            {"Notifications", QQmlEngine::CppOwnership}};
        for (const auto& [name, ownership] : globals) {
            const QJSValue global = engine.globalObject().property(name);
            // Checked before the ownership query, which needs a real object. The name is printed
            // because the loop would otherwise not show which global failed. A failure leaves this
            // helper but not the calling test.
            QVERIFY2(global.isQObject(), qPrintable(name));
            QCOMPARE(QQmlEngine::objectOwnership(global.toQObject()), ownership);
        }
        QVERIFY(qobject_cast<ui::NotificationListModel*>(
            engine.globalObject().property("globalNotificationsModel").toQObject()));
    }

private slots:
    void installsGlobalsAndDebugMode()
    {
        QQmlEngine engine;
        qml::QmlUiInitializer::instanceAsJsExtention(engine, nullptr);
        verifyTenGlobals(engine);
        const QVariant debugMode = engine.rootContext()->contextProperty("DebugMode");
        // An unset context property gives an invalid QVariant, and that also converts to false.
        // Checking the type first proves that DebugMode was set.
        QCOMPARE(debugMode.userType(), int(QMetaType::Bool));
        QCOMPARE(debugMode.toBool(), false);
    }

    // The component library installs through the initializer, so an engine
    // readied for the components has the same globals, each made once.
    void componentLibraryInstallsThroughInitializer()
    {
        QQmlEngine engine;
        QObject* model = qml::installComponentLibrary(engine);
        verifyTenGlobals(engine);
        QVERIFY(model);
        // The returned pointer is the very model that script sees under the global name, not a
        // second instance.
        QCOMPARE(engine.globalObject().property("globalNotificationsModel").toQObject(), model);
        QCOMPARE(engine.globalObject().property("Notifications").toQObject(),
                 static_cast<QObject*>(ui::notificationQueue.get()));
        QCOMPARE(engine.rootContext()->contextProperty("DebugMode").toBool(), false);
    }

    void registersCreatableTypes()
    {
        QQmlEngine engine;
        qml::QmlUiInitializer::instanceAsJsExtention(engine, nullptr);
        QQmlComponent component(&engine);
        // One component creates the registered types together, so a single unknown name makes the
        // whole creation fail. The bindings wrap and timeBound add an enum value read through the
        // type name and a method call on an instance made by QML.
        component.setData(R"(
            import QtQuick 2.12
            import QmlExtentions 1.0
            import QmlFile 1.0
            Item {
                property var list: QmlListModel {}
                property var simple: QmlSimpleListModel {}
                property var page: QmlListPageFilterModel {}
                property var pie: QmlArcPieChart {}
                property var ring: QmlCircleProgress {}
                property var imageModel: QmlQImageModel {}
                property var imageView: QmlQImageView {}
                property var layout: QmlAutoColumnLayout {}
                property var bridge: QmlPropertyBridge {}
                property var enums: QmlButtonEnums {}
                property var file: QmlFile {}
                property var mirror: QmlPropertyMirror {}
                property var mapper: QmlPositionMapper {}
                property var timer: QmlTimer {}
                property var time: QmlTimeTools {}
                property int wrap: QmlButtonEnums.WrapWord
                property bool timeBound: time.isToday(new Date(), new Date())
            })", QUrl("qrc:/registrations.qml"));
        // create() returns null on an error, and errorString() then tells which line of the text
        // is to blame. The caller owns the root object, hence the unique_ptr declared after the
        // engine, so that it goes first.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("wrap").toInt(), 4);
        QVERIFY(root->property("timeBound").toBool());
        auto* time = qobject_cast<qml::QmlTimeTools*>(root->property("time").value<QObject*>());
        QVERIFY(time);
        // QML creates this object without passing an engine to it, yet it must know the one it
        // lives in.
        QCOMPARE(time->getEngine(), &engine);
        // Looks the enum up by its text name, which works after a registration under exactly that
        // name.
        QVERIFY(QMetaType::type("QmlButtonEnums::StretchMode") != QMetaType::UnknownType);
    }

    void appendSessionIsUncreatable()
    {
        QQmlEngine engine;
        qml::QmlUiInitializer::instanceAsJsExtention(engine, nullptr);
        QQmlComponent component(&engine);
        component.setData("import QmlExtentions 1.0\nQmListModelAppendSession {}", QUrl("qrc:/session.qml"));
        // The refusal comes while the text is compiled, so create() is not needed to see it.
        QVERIFY(component.isError());
    }

    void engineDependantForgetsDestroyedEngine()
    {
        auto engine = std::make_unique<QQmlEngine>();
        // Built with a null parent, so destroying the engine does not destroy the object.
        qml::QmlEngineDependant object(*engine, nullptr);
        QCOMPARE(object.getEngine(), engine.get());
        engine.reset();
        // The getter must give null here; a kept raw pointer would dangle.
        QCOMPARE(object.getEngine(), nullptr);
    }

    void parentChangeIsAnnounced()
    {
        QObject first;
        QObject second;
        qml::QmlQObject object;
        QSignalSpy spy(&object, &qml::QmlQObject::parentChanged);
        object.setParent(&first);
        object.setParent(&second);
        // One signal per change: from no parent to first, then from first to second.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(object.property("parent").value<QObject*>(), &second);
        // A QObject parent deletes its children, and this child is on the stack, so it is detached
        // before the scope ends.
        object.setParent(nullptr);
    }
};

KV_TEST_MAIN_GUI(TestQmlInstall)
#include "tst_qmlinstall.moc"
