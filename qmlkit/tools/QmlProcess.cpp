/*
 * Runs an external program and keeps the calling script waiting while events are still processed.
 * Signals from the process and from a timer set local flags, and the wait loop reads them after
 * each wake-up. The flags then decide which of two result shapes the script gets: one with an
 * error number, or one with exit data and text.
 */
#include "qmlkit/tools/QmlProcess.h"

#include "qmlkit/install/JsGlobalInstaller.h"
#include "qmlkit/tools/QmlWaiter.h"
#include "qmlkit/tools/WaitFlags.h"

#include <QProcess>
#include <QTimer>

namespace qml {

QmlProcess::QmlProcess(QQmlEngine& engine, QObject* parent)
    : IQmlExtention(engine, parent)
{
}

QmlProcess* QmlProcess::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                              QQmlEngine::ObjectOwnership ownership)
{
    auto nothing = [] {};
    return installJsGlobal<QmlProcess>(engine, parent, ownership, "Process", nothing, nothing, [] {
        qRegisterMetaType<QmlProcess::ExitStatus>();
        qRegisterMetaType<QmlProcess::ProcessError>();
        qRegisterMetaType<QmlProcess::ProcessChannel>();
    });
}

QJSValue QmlProcess::system(int timeout, QString program, QVariantList arguments)
{
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newObject();
    QProcess process;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(timeout);
    QStringList argumentList;
    for (const QVariant& argument : arguments)
        argumentList.append(argument.toString());

    QmlWaiter waiter(*engine, processWaitingEventFlags());
    bool finished = false;
    bool failed = false;
    bool timedOut = false;
    int exitCode = 0;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    QProcess::ProcessError error = QProcess::UnknownError;
    // The connections must exist before start(), which may report a failure before it returns.
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [&](int code, QProcess::ExitStatus status) {
                exitCode = code;
                exitStatus = status;
                finished = true;
            });
    connect(&process, &QProcess::errorOccurred, this, [&](QProcess::ProcessError occurred) {
        error = occurred;
        failed = true;
    });
    connect(&timer, &QTimer::timeout, this, [&timedOut] { timedOut = true; });
    // With a timeout of zero or less the timer never starts, so the program may run without limit.
    if (timeout > 0)
        timer.start();

    // Makes the later readAll() return what the program wrote to standard error.
    process.setReadChannel(QProcess::StandardError);
    process.start(program, argumentList, QIODevice::ReadWrite);
    // Both flags are needed: a program that fails to start reports an error but never emits
    // finished.
    while (!finished && !failed) {
        waiter.wait();
        if (timedOut) {
            process.kill();
            // Cleared so that one timeout kills once; the loop then goes on until the process
            // reports its end.
            timedOut = false;
        }
    }

    // An error wins over exit data. Qt reports a killed program as crashed, so a run that exceeds
    // its timeout normally returns just error 1, without exitCode or result.
    if (failed) {
        result.setProperty(QStringLiteral("error"), int(error));
        // A killed process still has to be reaped before it is destroyed.
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(1000);
        return result;
    }
    QByteArray output = process.readAll();
    // Text ends at the first zero byte: the bytes of "ab", a zero and "cd" give "ab".
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    result.setProperty(QStringLiteral("exitCode"), exitCode);
    result.setProperty(QStringLiteral("exitStatus"), int(exitStatus));
    result.setProperty(QStringLiteral("result"), QString::fromLatin1(output));
    return result;
}

} // namespace qml
