// A small program of the tests' own that starts through core::Launcher. It
// records each run in the file named by KV_PROBE_MARKER and returns
// KV_PROBE_EXIT from execApp on its first run (a restarted run returns 0;
// with KV_PROBE_HOLD naming a file, it waits for that file and returns the
// number it holds).
#include "foundation/launcher/Launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

class ProbeLauncher : public core::Launcher
{
public:
    ProbeLauncher(int argc, char** argv, Type type)
        : Launcher(argc, argv, type)
    {
    }

    int execApp() override
    {
        QCoreApplication app(m_argc, m_argv);
        QFile marker(qEnvironmentVariable("KV_PROBE_MARKER"));
        const bool restarted = marker.exists();
        if (!marker.open(QIODevice::WriteOnly | QIODevice::Append))
            return 2;
        const QString line = QStringLiteral("run pid=%1 argc=%2 name=%3 logs=%4\n")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(m_arguments.size())
                                 .arg(programName(), qEnvironmentVariable("RUDUD_LOG_LOCATION"));
        marker.write(line.toUtf8());
        marker.close();
        if (restarted)
            return holdOn();
        if (qEnvironmentVariableIsSet("KV_PROBE_DELETE_SELF"))
            QFile::remove(QCoreApplication::applicationFilePath());
        return qEnvironmentVariableIntValue("KV_PROBE_EXIT");
    }

private:
    static int holdOn()
    {
        const QString hold = qEnvironmentVariable("KV_PROBE_HOLD");
        if (hold.isEmpty())
            return 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&hold] {
            QFile file(hold);
            if (file.open(QIODevice::ReadOnly))
                QCoreApplication::exit(file.readAll().trimmed().toInt());
        });
        poll.start(50);
        return QCoreApplication::exec();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const auto type = core::Launcher::Type(qEnvironmentVariableIntValue("KV_PROBE_TYPE"));
    ProbeLauncher launcher(argc, argv, type);
    return launcher.exec();
}
