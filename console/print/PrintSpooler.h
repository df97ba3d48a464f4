#pragma once

#include <QObject>
#include <QString>

namespace app {

// Puts files that a remote device sends for printing on this machine's
// printers: a PDF goes to the printing system (platform/PrintBackend.h), an
// XPS file is opened with the application the desktop associates with it.
// Every operation takes the printer id (empty: the default printer), the job
// name, the file's path and whether the file is to be removed afterwards.
//
// The operations are static and touch no shared state: the synchronous ones
// run on any thread (the asynchronous ones put them on the global thread
// pool and return at once; their outcome is only logged). A file is printed
// only when it carries its format's signature, and the delete flag only
// ever removes a regular file, never a folder or a link.
class PrintSpooler : public QObject
{
    Q_OBJECT

public:
    explicit PrintSpooler(QObject* parent = nullptr);

    void init();
    // Print jobs already on the thread pool run to their end.
    void shutdown();

    // True when the printing system accepted the file. An unknown printer
    // id fails; it never falls back to the default printer. The file is
    // removed afterwards when asked, whatever the outcome.
    static bool printPdfFile(const QString& printerId, const QString& jobName, const QString& filePath,
                             bool deleteFile);
    // True when the desktop took the file to open it; the file then stays
    // (its application reads it later). Otherwise it is removed when asked.
    static bool printXpsFile(const QString& printerId, const QString& jobName, const QString& filePath,
                             bool deleteFile);
    // Does nothing.
    static bool printXpsFile2(const QString& printerId, const QString& jobName, const QString& filePath,
                              bool deleteFile);
    // The same on the global thread pool; an empty printer id becomes the
    // default printer's name first.
    static void printPdfFileAsync(const QString& printerId, const QString& jobName, const QString& filePath,
                                  bool deleteFile);
    static void printXpsFileAsync(const QString& printerId, const QString& jobName, const QString& filePath,
                                  bool deleteFile);
};

} // namespace app
