/*
 * Links the library's resources and translation into the running program, then installs the
 * library into an engine. Resources and translation are set up once per process, the context
 * property and the initializer per call.
 */
#include "qmlkit/style/QmlComponentLibrary.h"

#include "qmlkit/install/QmlUiInitializer.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QVariantMap>

// Stays outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// qml would name a symbol that does not exist.
static void initQmlKitResourcesGlobal()
{
    Q_INIT_RESOURCE(qmlkit_qml);
    Q_INIT_RESOURCE(kv_style);
}

namespace qml {

void initQmlKitResources()
{
    static const bool done = [] {
        initQmlKitResourcesGlobal();
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
void installTranslation()
{
    static QTranslator* translator = nullptr;
    // Without an application the pointer stays null, so a later call can still install the
    // translation.
    if (translator || !QCoreApplication::instance())
        return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/qml_ui_components/i18n/qmlkit_en.qm")))
        QCoreApplication::installTranslator(translator);
}
} // namespace

QObject* installComponentLibrary(QQmlEngine& engine)
{
    initQmlKitResources();
    installTranslation();
    QQmlContext* context = engine.rootContext();
    if (!context->contextProperty(QStringLiteral("ui")).isValid())
        context->setContextProperty(QStringLiteral("ui"), QVariantMap{{QStringLiteral("uiDebug"), false}});
    QmlUiInitializer::instanceAsJsExtention(engine, nullptr);
    return engine.globalObject().property(QStringLiteral("globalNotificationsModel")).toQObject();
}

} // namespace qml
