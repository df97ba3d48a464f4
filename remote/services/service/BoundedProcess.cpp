/*
 * Runs one external program to its end while holding it to a time limit, an output limit and a
 * cancel check. After the start, a loop reads what has arrived, tests the limits, then waits a
 * short slice for more. Each early exit kills the program first and leaves the exit code at -1,
 * with the output read so far kept in the result.
 */
#include "remote/services/service/BoundedProcess.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace remote::service {

namespace {

constexpr int kSliceMs = 50;
constexpr int kReapMs = 2000;

const char kDefaultPath[] = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

QProcessEnvironment plainEnvironment()
{
    // Starts out empty rather than as a copy of this process's environment, so no other variable
    // reaches the program.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QString::fromLatin1(kDefaultPath)));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return environment;
}

void end(QProcess& process)
{
    process.kill();
    // kill() only sends the signal; the wait lets QProcess see the end, but blocks the caller for
    // two seconds at most.
    process.waitForFinished(kReapMs);
}

QString programName(const QString& program)
{
    return QFileInfo(program).fileName();
}

} // namespace

ProcessOutput runBounded(const QString& program, const QStringList& arguments, const ProcessLimits& limits,
                         const std::function<bool()>& cancelled)
{
    ProcessOutput output;
    QProcess process;
    process.setProcessEnvironment(plainEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    // Starting has the whole time limit to itself, as the clock below begins only afterwards.
    if (!process.waitForStarted(limits.timeoutMs)) {
        output.error = base::Error(base::FAIL, QStringLiteral("%1 could not be started: %2")
                                                   .arg(programName(program), process.errorString()));
        end(process);
        return output;
    }
    QElapsedTimer clock;
    clock.start();
    const auto collect = [&] {
        output.out += process.readAllStandardOutput();
        output.err += process.readAllStandardError();
        // Each stream is measured separately, and exactly the limit still passes.
        return output.out.size() <= limits.outputBytes && output.err.size() <= limits.outputBytes;
    };
    for (;;) {
        // Sampled before reading: if the program ends during the read, the loop goes round once
        // more and picks up its last output before leaving.
        const bool finished = process.state() == QProcess::NotRunning;
        if (!collect()) {
            end(process);
            output.error = base::Error(base::FAIL, QStringLiteral("%1 wrote more than %2 bytes")
                                                       .arg(programName(program)).arg(limits.outputBytes));
            return output;
        }
        if (finished)
            break;
        if (cancelled && cancelled()) {
            end(process);
            output.error = base::Error(base::CANCELED);
            return output;
        }
        const qint64 left = limits.timeoutMs - clock.elapsed();
        if (left <= 0) {
            end(process);
            output.error = base::Error(base::TIMEOUT, QStringLiteral("%1 did not answer within %2 ms")
                                                          .arg(programName(program)).arg(limits.timeoutMs));
            return output;
        }
        // Returns with each piece read, so no more than a pipe's worth
        // arrives between two checks of the limit. Once the program has
        // closed its stdout it returns at once: wait for the end instead.
        const int slice = int(std::min<qint64>(left, kSliceMs));
        const qint64 before = clock.elapsed();
        // An early return without data means there was nothing to wait on. With a 50 ms slice,
        // coming back in under 25 ms leads to the second wait, without which the loop would spin.
        if (!process.waitForReadyRead(slice) && clock.elapsed() - before < slice / 2)
            process.waitForFinished(slice);
    }
    // A crash has no meaningful exit code, so it is reported as an error and the code stays at -1.
    if (process.exitStatus() != QProcess::NormalExit) {
        output.error = base::Error(base::FAIL, QStringLiteral("%1 ended abnormally").arg(programName(program)));
        return output;
    }
    output.exitCode = process.exitCode();
    return output;
}

} // namespace remote::service
