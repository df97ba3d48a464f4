#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The process frame of both programs: prepares the process, opens the
// settings store and the log, runs the program through execApp, starts it
// again when execApp asks with 100, and closes the log and the store.
class Launcher
{
public:
    enum Type : int { KORVINAL = 0, BROLLAN = 1, DUNMERE = 2, VISTREL = 3 };

    static constexpr int EXIT_FAILED = 1;
    static constexpr int EXIT_RESTART = 100;

    Launcher(int argc, char** argv, Type type);
    virtual ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    int exec();

    virtual void initialize();
    virtual void shutdown();
    // Builds the application object, runs its event loop, returns the exit
    // code; 100 asks for a restart.
    virtual int execApp() = 0;

    // Starts the program again, detached and without arguments: 0 when the
    // new process started, 100 when it did not.
    int forkApp();

    const QString& programName() const { return m_programName; }
    const QStringList& arguments() const { return m_arguments; }

protected:
    int m_argc;
    char** m_argv;
    Type m_type;
    QString m_programName;
    QStringList m_arguments;
};

} // namespace core
