#pragma once

#include "foundation/common/Version.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/launcher/Launcher.h"
#include "foundation/logs/LinkMask.h"
#include "foundation/logs/Logs.h"

#include <QCommandLineParser>
#include <QDebug>

namespace core {

// The console's launcher: builds the single-instance application object,
// hands a link to an instance that already runs, and otherwise runs the
// application with the interface language in force.
template <class App>
class AppLauncher : public Launcher
{
public:
    using Launcher::Launcher;

    int execApp() override
    {
        QString link = positionalLink();
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

        App app(common::ver::PRODUCT_APP_USERID, m_argc, m_argv);
        if (m_type > BROLLAN) {
            link.clear();
        } else if (app.isRunning()) {
            qInfo().noquote() << "Another instance of the application is running. Sending link: '"
                                     + logs::maskSessionLinks(link) + QLatin1Char('\'');
            return app.activate(link);
        }
        Localizer::instance()->initialize(m_programName);
        if (!app.init(link)) {
            qCritical("initialization of application failed!");
            return 1;
        }
        logs::start(true, 0);
        int code = app.exec();
        if (code == 0)
            code = app.property(App::P_EXIT_CODE).toInt();
        return code;
    }

private:
    QString positionalLink() const
    {
        QCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("Session link to open"));
        parser.parse(m_arguments);
        return parser.positionalArguments().value(0);
    }
};

} // namespace core
