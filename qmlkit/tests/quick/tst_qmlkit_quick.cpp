#include "qmlkit/install/QmlUiInitializer.h"
#include "qmlkit/items/QmlFocusScope.h"
#include "testsupport/IsolatedEnvironment.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Installs the library into every engine that the QML tests run in.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qml::QmlUiInitializer::instanceAsJsExtention(*engine, nullptr);
        // The library leaves the focus scope unregistered; the tests name it.
        qmlRegisterType<qml::QmlFocusScope>("QmlKitTest", 1, 0, "QmlFocusScope");
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform has no OpenGL: render in software.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_qmlkit_quick", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qmlkit_quick.moc"
