// Qt Quick Test cases of the QML shell itself, main.qml with app.qml, in an
// engine readied as the main window controller readies its own: the QML
// library, the native bridge "Transport" and the shell's context
// properties, with the environment the test chooses.

#include "console/qml/ShellResources.h"
#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "testsupport/QuickTestMain.h"

#include <QApplication>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// The context property "Environments" of an environment the QML code asks for.
class ShellEnvironment : public QObject
{
    Q_OBJECT
public:
    explicit ShellEnvironment(QQmlEngine* engine) : QObject(engine), m_engine(engine) {}

    Q_INVOKABLE void use(const QString& name)
    {
        qputenv("ENVIRONMENTNAME", name.toUtf8());
        QJsonObject exported;
        CEnvironment().doExportEnv(exported);
        m_engine->rootContext()->setContextProperty(QStringLiteral("Environments"),
                                                    QJsonDocument(exported).toJson(QJsonDocument::Compact));
    }

private:
    QQmlEngine* m_engine;
};

class ShellSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        app::initShellResources();
        qml::installComponentLibrary(*engine);
        JsTransport::instanceAsJsExtention(*engine, engine, QQmlEngine::CppOwnership);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QmlLogEnabled"), true);
        context->setContextProperty(QStringLiteral("TakeOverVncOnly"), false);
        context->setContextProperty(QStringLiteral("HuxVersion"), common::ver::PRODUCT_VERSION);
        context->setContextProperty(QStringLiteral("Branding"), QStringLiteral("orvane"));
        auto* environment = new ShellEnvironment(engine);
        environment->use(QStringLiteral("TEST"));
        context->setContextProperty(QStringLiteral("shellEnvironment"), environment);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return testsupport::quickTestMain<QApplication, ShellSetup>(argc, argv, "tst_shell_main", QUICK_TEST_SOURCE_DIR);
}

#include "tst_shell_main.moc"
