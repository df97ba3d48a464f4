/*
 * Frames the life of a program: the constructor sets the names and paths Qt needs, then exec opens
 * settings and log, runs execApp, restarts if asked and closes both again. Settings come up before
 * the log and go down after it. The restart happens while the log is still open, so its outcome is
 * recorded. The program name chosen from the type goes to the log here and to the subclass through
 * m_programName.
 */
#include "foundation/launcher/Launcher.h"

#include "foundation/common/Version.h"
#include "foundation/http/ExtraTrust.h"
#include "foundation/launcher/ExecutablePath.h"
#include "foundation/logs/Logs.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace core {

namespace {
const char* const LOG_LOCATION_VARIABLE = "RUDUD_LOG_LOCATION";

// A value outside the enumeration gives an empty name.
QString programNameOf(Launcher::Type type)
{
    switch (type) {
    case Launcher::KORVINAL: return common::ver::PRODUCT_KORVINAL;
    case Launcher::BROLLAN: return common::ver::PRODUCT_BROLLAN;
    case Launcher::DUNMERE: return common::ver::PRODUCT_DUNMERE;
    case Launcher::VISTREL: return common::ver::PRODUCT_VISTREL;
    }
    return {};
}

// The "PlugIns" folder two levels above the program file (inside an
// application bundle: beside its MacOS folder). Added whether it exists or not.
void addPlugInFolder()
{
    // For /opt/app/bin/prog this is /opt/app/bin; cdUp makes it /opt/app, and the added path is
    // /opt/app/PlugIns.
    QDir dir = QFileInfo(executablePath()).dir();
    dir.cdUp();
    QCoreApplication::addLibraryPath(QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("PlugIns"))));
}
} // namespace

Launcher::Launcher(int argc, char** argv, Type type)
    : m_argc(argc)
    , m_argv(argv)
    , m_type(type)
{
    // Done before the application object exists, because a GUI application loads its platform
    // plug-in while it is being constructed.
    addPlugInFolder();
    QCoreApplication::setOrganizationName(common::ver::COMPANY_NAME);
    QCoreApplication::setApplicationName(common::ver::PRODUCT_APPNAME);
    QCoreApplication::setApplicationVersion(common::ver::PRODUCT_VERSION);
    m_programName = programNameOf(type);
    // Copied before the application object is built, since Qt removes the options it recognises
    // from argv.
    for (int i = 0; i < argc; ++i)
        m_arguments << QString::fromUtf8(argv[i]);
    QThread::currentThread()->setObjectName(QStringLiteral("main_thread"));
}

Launcher::~Launcher() = default;

int Launcher::exec()
{
    initialize();
    int code = execApp();
    // A successful restart turns 100 into 0; a failed one leaves 100 as the exit code of this
    // process.
    if (code == EXIT_RESTART)
        code = forkApp();
    shutdown();
    return code;
}

void Launcher::initialize()
{
    settings::Configuration::instance()->initialize();
    // A settings file that cannot be used also keeps the log off: the
    // warning goes to the standard error first, then to the log if any.
    const QString storeProblem = settings::userStoreProblem();
    if (!storeProblem.isEmpty())
        qWarning().noquote() << storeProblem;
    logs::initialize(m_programName, m_arguments.join(QLatin1Char(' ')));
    if (!storeProblem.isEmpty())
        qWarning().noquote() << storeProblem;
    const QString trustProblem = transport::trustCertificateFileOfEnvironment();
    if (!trustProblem.isEmpty())
        qWarning().noquote() << trustProblem;
    // Environment variables are inherited, so processes started later can find the log folder.
    qputenv(LOG_LOCATION_VARIABLE, logs::getLogsDir().toUtf8());
}

void Launcher::shutdown()
{
    // The reverse of the order in initialize.
    logs::shutdown();
    settings::Configuration::instance()->shutdown();
}

int Launcher::forkApp()
{
    const QString program = executablePath();
    // Left empty on purpose: a session link from the first start is not passed to the new process.
    const QStringList arguments;
    qDebug().noquote() << "Restarting:" << program << "args:" << arguments.join(QLatin1Char(' '));
    qint64 pid = 0;
    // An empty path, when the program file cannot be determined, counts as a failed restart.
    if (!program.isEmpty() && QProcess::startDetached(program, arguments, QStringLiteral("."), &pid)) {
        qDebug().noquote() << QStringLiteral("Restarted with pid=%1").arg(pid);
        return 0;
    }
    qDebug("Restart failed");
    return EXIT_RESTART;
}

} // namespace core
