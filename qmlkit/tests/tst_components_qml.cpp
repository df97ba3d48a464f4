// Qt Quick Test cases of the QML components, run on the offscreen platform.

#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/QuickTestMain.h"

#include <QGuiApplication>
#include <QQmlEngine>

class ComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { qml::installComponentLibrary(*engine); }
};

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QGuiApplication, ComponentsSetup>(argc, argv, "tst_components_qml",
                                                                        QUICK_TEST_SOURCE_DIR);
}

#include "tst_components_qml.moc"
