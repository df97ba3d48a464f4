#pragma once

#include <QString>

// The log file of this program start: one process-wide message handler.
namespace logs {

// Installs the handler for programName's log file and writes the four start
// lines. A session link on the command line is written with its query masked.
void initialize(const QString& programName, const QString& commandLine);
// Puts Qt's default handler back; no other thread may log any more.
void shutdown();
// Re-reads the log switches every intervalMs (10000 when below 1).
void start(bool enable, int intervalMs);
QString getLogsDir();
QString generatePathToLogFile(const QString& fileName);

} // namespace logs
