/*
 * Sends PDF files to the platform's print backend and hands XPS files to whichever application
 * opens them. Both paths check the file's leading bytes first, log most refusals as warnings and
 * report the outcome as a bool. A caller may give the file away with deleteFile, and then it is
 * also removed after a failure. The async variants run the same functions on the global thread
 * pool and drop the result, so a failure there shows only in the log.
 */
#include "console/print/PrintSpooler.h"

#include "platform/FileOpener.h"
#include "platform/PrintBackend.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

namespace app {

namespace {

const QByteArray PDF_SIGNATURE = QByteArrayLiteral("%PDF-");
// An XPS document is a ZIP package.
const QByteArray XPS_SIGNATURE = QByteArrayLiteral("PK\x03\x04");

// A file shorter than the signature yields fewer bytes and so compares unequal: "%PD" is no PDF.
// One that can't be opened counts as no match too.
bool startsWith(const QString& filePath, const QByteArray& signature)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(signature.size()) == signature;
}

void removeIfAsked(const QString& filePath, bool deleteFile)
{
    if (!deleteFile || filePath.isEmpty())
        return;
    const QFileInfo info(filePath);
    // exists() follows links, so a dangling link looks absent; the second test lets it reach the
    // warning below.
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isSymLink() || !info.isFile()) {
        qWarning().noquote() << "Print file not removed, not a regular file: " + filePath;
        return;
    }
    if (!QFile::remove(filePath))
        qWarning().noquote() << "Print file could not be removed: " + filePath;
}

bool submitPdf(const QString& printerId, const QString& jobName, const QString& filePath)
{
    if (filePath.isEmpty())
        return false;
    if (!startsWith(filePath, PDF_SIGNATURE)) {
        qWarning().noquote() << "Not printed, not a PDF file: " + filePath;
        return false;
    }
    const std::shared_ptr<platform::PrintBackend> backend = platform::PrintBackend::current();
    // An empty id skips the lookup and goes to the backend as it is, meaning the default printer.
    if (!printerId.isEmpty() && !backend->printerIds().contains(printerId)) {
        qWarning().noquote() << "Not printed, no printer " + printerId;
        return false;
    }
    QString error;
    if (!backend->printPdf(printerId, jobName, filePath, &error)) {
        qWarning().noquote() << "Printing on " + (printerId.isEmpty() ? QStringLiteral("the default printer") : printerId)
                                    + " failed: " + error;
        return false;
    }
    return true;
}

QString printerOrDefault(const QString& printerId)
{
    return printerId.isEmpty() ? platform::PrintBackend::current()->defaultPrinterName() : printerId;
}

} // namespace

PrintSpooler::PrintSpooler(QObject* parent)
    : QObject(parent)
{
}

void PrintSpooler::init() {}

void PrintSpooler::shutdown() {}

bool PrintSpooler::printPdfFile(const QString& printerId, const QString& jobName, const QString& filePath,
                                bool deleteFile)
{
    const bool printed = submitPdf(printerId, jobName, filePath);
    // Only after the backend has returned, since it is given the path and not the content.
    removeIfAsked(filePath, deleteFile);
    return printed;
}

bool PrintSpooler::printXpsFile(const QString&, const QString&, const QString& filePath, bool deleteFile)
{
    if (filePath.isEmpty())
        return false;
    if (!startsWith(filePath, XPS_SIGNATURE)) {
        qWarning().noquote() << "Not opened, not an XPS file: " + filePath;
    } else if (platform::FileOpener::open(filePath)) {
        // Kept even with deleteFile set: the application just started may still be reading it.
        return true;
    } else {
        qWarning().noquote() << "No application opened the XPS file " + filePath;
    }
    removeIfAsked(filePath, deleteFile);
    return false;
}

bool PrintSpooler::printXpsFile2(const QString&, const QString&, const QString&, bool)
{
    return false;
}

void PrintSpooler::printPdfFileAsync(const QString& printerId, const QString& jobName, const QString& filePath,
                                     bool deleteFile)
{
    // The default printer is looked up here, on the caller's thread, so changing it while the job
    // is queued doesn't redirect the job.
    QtConcurrent::run(QThreadPool::globalInstance(), &PrintSpooler::printPdfFile, printerOrDefault(printerId),
                      jobName, filePath, deleteFile);
}

void PrintSpooler::printXpsFileAsync(const QString& printerId, const QString& jobName, const QString& filePath,
                                     bool deleteFile)
{
    QtConcurrent::run(QThreadPool::globalInstance(), &PrintSpooler::printXpsFile, printerOrDefault(printerId),
                      jobName, filePath, deleteFile);
}

} // namespace app
