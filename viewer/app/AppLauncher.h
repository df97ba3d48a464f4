/*
 * Takes a program from its raw arguments to its exit code. The first positional argument becomes
 * the link, which goes either to an instance that is already running or to the new application's
 * init. The event loop runs only if init succeeds, and a failed init gives exit code 1.
 */
#pragma once

#include "foundation/app/TerminationSignals.h"
#include "foundation/common/Version.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/launcher/Launcher.h"
#include "foundation/logs/Logs.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QVariant>

#include <memory>

namespace core {

// Runs one application class inside the launcher frame: translations, the
// application's init, the log settings refresh and the event loop.
template<typename App>
class AppLauncher : public Launcher
{
public:
    using Launcher::Launcher;

    int execApp() override
    {
        parseArgs();
        // Qt reads the scaling variable and attribute while the application object is constructed,
        // so both must be set before that.
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        auto app = std::make_unique<App>(common::ver::PRODUCT_APP_USERID, m_argc, m_argv);
        common::quitOnTerminationSignals();
        // Launcher types above BROLLAN skip the instance check and start with an empty link.
        if (m_type > BROLLAN) {
            m_link.clear();
        } else if (app->isRunning()) {
            qInfo().noquote() << "Another instance of the application is running. Sending link: '" + m_link + "'";
            return app->activate(m_link) ? 0 : 1;
        }
        Localizer::instance()->initialize(m_programName);
        int code = 1;
        if (app->init(m_link)) {
            logs::start(true, 0);
            code = app->exec();
            // A nonzero result of exec wins. After a 0 the property decides, and if it was never
            // set, toInt gives 0.
            if (code == 0)
                code = app->property("P_EXIT_CODE").toInt();
        } else {
            qCritical() << "initialization of application failed!";
        }
        app.reset();
        return code;
    }

private:
    void parseArgs()
    {
        QCommandLineParser parser;
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("Input argument <link>"));
        // Options of the program itself are checked by the application.
        m_link.clear();
        // Unlike process, parse does not end the program on an unknown option, so options not
        // declared here do not stop the launch.
        parser.parse(m_arguments);
        if (!parser.positionalArguments().isEmpty())
            m_link = parser.positionalArguments().first();
    }

    QString m_link;
};

} // namespace core
