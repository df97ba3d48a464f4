#pragma once

#include <QString>
#include <QtGlobal>

// The log file of this program start: one process-wide message handler.
namespace logs {

// Installs the handler for programName's log file and writes the four start
// lines. A session link on the command line is written with its query masked.
void initialize(const QString& programName, const QString& commandLine);
// Puts Qt's default handler back; no other thread may log any more.
void shutdown();
// Re-reads the log switches every intervalMs (10000 when below 1).
void start(bool enable, int intervalMs);
// Whether a message of that type reaches the log file now, for lines that
// cost much to make: true while the log file's handler is not installed,
// since another handler (a test's, a tool's) may take every message.
bool keeps(QtMsgType type);
QString getLogsDir();
QString generatePathToLogFile(const QString& fileName);

} // namespace logs
