#pragma once

#include "foundation/app/TerminationSignals.h"
#include "foundation/common/Version.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/launcher/Launcher.h"
#include "foundation/logs/LinkMask.h"
#include "foundation/logs/Logs.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace core {

// Runs one application class inside the launcher frame of either program:
// builds the single-instance application object, hands the link to an
// instance that already runs, and otherwise runs the application with the
// interface language in force, the log settings refreshed and termination
// signals ending the event loop normally.
// App provides: App(id, argc, argv), isRunning(), singleInstanceProblem()
// (why the check cannot be made: the program then ends with 1 and says so),
// int activate(link), bool init(link), exec() and the exit-code property
// P_EXIT_CODE.
template <typename App>
class AppLauncher : public Launcher
{
public:
    using Launcher::Launcher;

    int execApp() override
    {
        parseArgs();
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        auto app = std::make_unique<App>(common::ver::PRODUCT_APP_USERID, m_argc, m_argv);
        common::quitOnTerminationSignals();
        if (m_type > BROLLAN) {
            link.clear();
        } else {
            const bool running = app->isRunning();
            const QString problem = app->singleInstanceProblem();
            if (!problem.isEmpty()) {
                qCritical().noquote() << problem;
                std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
                return EXIT_FAILED;
            }
            if (running) {
                qInfo().noquote() << "Another instance of the application is running. Sending link: '"
                                         + logs::maskSessionLinks(link) + QLatin1Char('\'');
                return app->activate(link);
            }
        }
        Localizer::instance()->initialize(m_programName);
        int code = EXIT_FAILED;
        if (app->init(link)) {
            logs::start(true, 0);
            code = app->exec();
            if (code == 0)
                code = app->property(App::P_EXIT_CODE).toInt();
        } else {
            qCritical("initialization of application failed!");
        }
        app.reset();
        return code;
    }

    // The link is the first positional argument; "-word" options are
    // unknown and ignored, and nothing is printed or ends the program.
    void parseArgs()
    {
        QCommandLineParser parser;
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("Input argument <link>"), QString());
        parser.parse(m_arguments);
        const QStringList positional = parser.positionalArguments();
        if (!positional.isEmpty())
            link = positional.first();
    }

    // The session link of the command line; empty when none was given.
    QString link;
};

} // namespace core
