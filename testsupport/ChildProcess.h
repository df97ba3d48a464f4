#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// Full path of one of our own built programs ("korvinal", "vistrel") or of a
// helper program built next to the tests.
QString programPath(const QString& name);
QString testProgramPath(const QString& name);

// A second process of ours, started with this test's isolated environment
// (plus any extra variables) and always ended when the object goes away.
class ChildProcess
{
public:
    explicit ChildProcess(const QString& program, const QStringList& arguments = {});
    ~ChildProcess();

    QProcessEnvironment& environment() { return m_env; }

    bool start(int startTimeoutMs = 10000);
    // Waits for the end; false on time-out (the process is then killed).
    bool waitForFinished(int timeoutMs = 30000);
    int exitCode() const { return m_process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    QByteArray readAllOutput();
    // Whether the running process has a handler of its own for the signal
    // (the kernel's record of the process, /proc/PID/status): until then
    // the signal ends it as killed.
    bool catchesSignal(int signal) const;
    QProcess& process() { return m_process; }

private:
    QString m_program;
    QStringList m_arguments;
    QProcessEnvironment m_env;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace testsupport
