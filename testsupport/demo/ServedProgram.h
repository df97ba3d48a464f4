#pragma once

#include <QList>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <sys/types.h>

namespace testsupport::demo {

// The program the demo serves (the console), followed through the restarts
// it makes itself. A program that restarts (after a language change) starts
// itself again detached and ends: the new process is in a session of its
// own, outside the demo's process group, and its parent is gone. So the
// service is the subreaper of its descendants: the restarted program, the
// same executable, becomes its child and is followed in turn. The program
// has ended when it ends without leaving a restarted one. GUI thread.
class ServedProgram : public QObject
{
    Q_OBJECT

public:
    explicit ServedProgram(QObject* parent = nullptr);
    ~ServedProgram() override;
    ServedProgram(const ServedProgram&) = delete;
    ServedProgram& operator=(const ServedProgram&) = delete;

    // Starts `program` with `arguments` in `environment`; false with `error`.
    bool start(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
               QString& error);
    // Ends the program that runs now, SIGTERM then SIGKILL after `graceMs`,
    // and what a restarted one left running in its process group.
    void end(int graceMs);

signals:
    // The program ended and left no restarted one: its exit code (1 when a
    // signal ended it).
    void sigEnded(int exitCode);

private:
    void onEnded(int exitCode);
    bool followRestarted();
    void watchRestarted();

    QProcess m_first;
    // What the first process runs, as /proc names it.
    QString m_executable;
    pid_t m_restarted = 0;
    // The process groups of the restarted ones: the viewers they start.
    QList<pid_t> m_restartedGroups;
    QTimer m_watch;
};

} // namespace testsupport::demo
