// Qt Quick Test cases of the QML components, run on the offscreen platform.

#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/IsolatedEnvironment.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest>

#include <memory>

class ComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { qml::installComponentLibrary(*engine); }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform has no OpenGL: draw with the software scene graph.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    QGuiApplication app(argc, argv);
    ComponentsSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_components_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_components_qml.moc"
