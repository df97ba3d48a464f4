/*
 * Splits paths into name and folder and writes the entries that file records share. The path
 * functions work on the text alone and accept both separators whatever the platform. sourceName
 * and destName each write the name twice, as old or new value and as an extra entry, so the two
 * stay equal.
 */
#include "jobs/audit/FileEntries.h"

namespace app::audit::file_entries {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The path without trailing separators, but never emptied.
QString trimmed(const QString& path)
{
    // Stopping at length 1 keeps "/" intact, while "/Users//" becomes "/Users".
    int end = path.size();
    while (end > 1 && isSeparator(path.at(end - 1)))
        --end;
    return path.left(end);
}

int lastSeparator(const QString& path)
{
    for (int i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

} // namespace

QString fileNameOf(const QString& path)
{
    const QString clean = trimmed(path);
    const int separator = lastSeparator(clean);
    const QString name = clean.mid(separator + 1);
    // For "/" nothing follows the separator, so the path itself is returned; "C:\Data\" gives
    // "Data".
    return name.isEmpty() ? path : name;
}

QString folderOf(const QString& path)
{
    const QString clean = trimmed(path);
    const int separator = lastSeparator(clean);
    // After trimming, a separator can be last only in a one-character path such as "/", which has
    // no parent.
    if (separator < 0 || separator == clean.size() - 1)
        return QString();
    // "/a" gives an empty folder and is cut after 1 character instead, "C:\a" gives "C:" and is
    // cut after 3.
    const QString folder = clean.left(separator);
    // "/a" lies in "/" and "C:\a" in "C:\".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char(':')))
        return clean.left(separator + 1);
    return folder;
}

void sessionId(LogRecordData& record, const QString& id)
{
    record.setExtra(keys::SessionId, id);
}

void fileType(LogRecordData& record, FileType type)
{
    record.setExtra(keys::Type, type == FileType::Folder ? keys::TypeFolder : keys::TypeFile);
}

void sourceName(LogRecordData& record, const QString& name)
{
    record.setOldValue(keys::Name, name);
    record.setExtra(keys::SourceName, name);
}

void destName(LogRecordData& record, const QString& name)
{
    record.setNewValue(keys::Name, name);
    record.setExtra(keys::DestName, name);
}

void folder(LogRecordData& record, bool remote, const QString& folder)
{
    record.setExtra(remote ? keys::RemotePath : keys::LocalPath, folder);
}

void endedAt(LogRecordData& record, qint64 ms)
{
    // A double holds whole milliseconds exactly up to 2^53, far beyond present-day timestamps.
    record.setExtra(keys::EndedAt, double(ms));
}

void errorCode(LogRecordData& record, int code)
{
    record.setExtra(keys::ErrorCode, QString::number(code), code);
}

void errorText(LogRecordData& record, const QString& text)
{
    record.setExtra(keys::ErrorText, text);
}

void status(LogRecordData& record, FileOperationStatus status)
{
    record.setExtra(keys::Status, statusText(status));
}

} // namespace app::audit::file_entries
