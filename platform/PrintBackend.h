#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Stand-in for the system's printing sessions: the printers (queues) the
// printing system knows, its default printer and the submission of a PDF
// file to one of them. The default backend talks to CUPS through its client
// programs; tests install a recording one. Used from worker threads: a
// backend's operations must be safe to call from any thread.
class PrintBackend
{
public:
    virtual ~PrintBackend() = default;

    // The ids of the printers that can be printed on now.
    virtual QStringList printerIds() = 0;
    // The id of the system's default printer; empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // Submits a PDF file under a job name to the printer with this id (the
    // system's default printer when the id is empty). False, with the
    // printing system's reason in `error`, when it was not accepted.
    virtual bool printPdf(const QString& printerId, const QString& jobName, const QString& filePath,
                          QString* error) = 0;

    // The backend in use; the CUPS one until another is installed.
    static std::shared_ptr<PrintBackend> current();
    // Installs a backend for the whole process; null restores the CUPS one.
    static void install(std::shared_ptr<PrintBackend> backend);
};

// The CUPS queues: `lpstat -e` lists them and `lp` prints, each started
// without a shell, with the file after "--" so that no name is read as an
// option.
class CupsPrintBackend : public PrintBackend
{
public:
    QStringList printerIds() override;
    QString defaultPrinterName() override;
    bool printPdf(const QString& printerId, const QString& jobName, const QString& filePath, QString* error) override;

    // The arguments of the `lp` call for one submission.
    static QStringList lpArguments(const QString& printerId, const QString& jobName, const QString& filePath);
};

} // namespace platform
