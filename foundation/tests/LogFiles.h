#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testlogs {

// The form of every log line: UTC stamp, level letter, thread id with its
// optional name, the message, and a blank or ")" before the line end.
inline const QRegularExpression& lineForm()
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\d{4}\.\d{2}\.\d{2}/\d{2}:\d{2}:\d{2}\.\d{3} [DIWCF] \[ *\d{1,}(:[^\]]+)?\] .*[ )]$)"));
    return form;
}

// Lines of a text file; empty when it cannot be read.
QStringList readLines(const QString& path);
// Sets "Debug/Enabled" and, when level is valid, "Debug/Level" in the user store.
void setLogSwitches(bool enabled, const QVariant& level);
// The log folder of this product under the generic data location.
QString logsFolder();
// Files in the log folder whose names start with prefix.
QStringList logFiles(const QString& prefix);

} // namespace testlogs
