/*
 * Lists print queues and submits PDFs by running the CUPS client programs and waiting for them,
 * behind a backend that can be swapped for the whole process. Callers take the shared backend from
 * current(), which creates the CUPS one when none is installed. Listing and submission both go
 * through runProgram, which folds exit state and standard error into one result. The lock guards
 * just the installed pointer, so backend operations can overlap.
 */
#include "platform/PrintBackend.h"

#include <QMutex>
#include <QPrinterInfo>
#include <QProcess>

namespace platform {

namespace {

constexpr int LIST_TIMEOUT_MS = 10000;
constexpr int SUBMIT_TIMEOUT_MS = 60000;

QMutex& backendLock()
{
    static QMutex lock;
    return lock;
}

std::shared_ptr<PrintBackend>& installedBackend()
{
    static std::shared_ptr<PrintBackend> backend;
    return backend;
}

struct ProgramResult
{
    bool ran = false;
    int exitCode = -1;
    QByteArray output;
    QString error;
};

// Blocks the calling thread. The timeout applies to the start and to the finish separately, so a
// submission can wait up to about 120 seconds, plus one second after a kill.
ProgramResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    ProgramResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.error = program + QStringLiteral(": ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.error = program + QStringLiteral(" did not finish");
        return result;
    }
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    if (!result.ran || result.exitCode != 0)
        result.error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // A program that fails without a message still gets a reason, such as "lp ended with code 1".
    if (result.error.isEmpty() && result.exitCode != 0)
        result.error = program + QStringLiteral(" ended with code ") + QString::number(result.exitCode);
    return result;
}

} // namespace

std::shared_ptr<PrintBackend> PrintBackend::current()
{
    QMutexLocker lock(&backendLock());
    if (!installedBackend())
        installedBackend() = std::make_shared<CupsPrintBackend>();
    // The returned shared pointer keeps the backend alive for its caller even if install replaces
    // it meanwhile.
    return installedBackend();
}

void PrintBackend::install(std::shared_ptr<PrintBackend> backend)
{
    QMutexLocker lock(&backendLock());
    installedBackend() = std::move(backend);
}

QStringList CupsPrintBackend::printerIds()
{
    const ProgramResult listed = runProgram(QStringLiteral("lpstat"), {QStringLiteral("-e")}, LIST_TIMEOUT_MS);
    if (!listed.ran || listed.exitCode != 0)
        return {};
    QStringList ids;
    for (const QByteArray& line : listed.output.split('\n')) {
        const QString id = QString::fromLocal8Bit(line).trimmed();
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

QString CupsPrintBackend::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

// Printer "office", job "Bill" and file "/tmp/a.pdf" give: -d office -t Bill -- /tmp/a.pdf. An
// empty id or job name drops its option together with the value.
QStringList CupsPrintBackend::lpArguments(const QString& printerId, const QString& jobName, const QString& filePath)
{
    QStringList arguments;
    if (!printerId.isEmpty())
        arguments << QStringLiteral("-d") << printerId;
    if (!jobName.isEmpty())
        arguments << QStringLiteral("-t") << jobName;
    arguments << QStringLiteral("--") << filePath;
    return arguments;
}

bool CupsPrintBackend::printPdf(const QString& printerId, const QString& jobName, const QString& filePath,
                                QString* error)
{
    const ProgramResult submitted =
        runProgram(QStringLiteral("lp"), lpArguments(printerId, jobName, filePath), SUBMIT_TIMEOUT_MS);
    const bool accepted = submitted.ran && submitted.exitCode == 0;
    if (!accepted && error)
        *error = submitted.error;
    return accepted;
}

} // namespace platform
