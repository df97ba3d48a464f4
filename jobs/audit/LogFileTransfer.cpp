/*
 * Builds the record of one transfer. The direction given to the constructor decides both the
 * action type and which end fileNames treats as the device. A setter called again replaces its
 * earlier entries.
 */
#include "jobs/audit/LogFileTransfer.h"

#include <QDateTime>

namespace app::audit {

LogFileTransfer::LogFileTransfer(const QString& objectName, int objectId, Direction direction, FileType fileType)
    : m_direction(direction)
{
    init(objectId, objectName, direction == Direction::Send ? ActionType::FileSend : ActionType::FileReceive);
    // The class name is needed because the parameter hides the method of the same name.
    FileLogRecord::fileType(fileType);
}

void LogFileTransfer::transferStarted(qint64 ms)
{
    const QString shown = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("hh:mm:ss"));
    setExtra(keys::StartedAt, shown, double(ms));
}

void LogFileTransfer::transferEnded(qint64 started, qint64 ended)
{
    // Writes the start again, so no earlier transferStarted call is required; an existing entry
    // keeps its order.
    transferStarted(started);
    file_entries::endedAt(*this, ended);
    setExtra(keys::Duration, double(ended - started));
}

void LogFileTransfer::fileNames(const QString& source, const QString& destination)
{
    const bool receiving = m_direction == Direction::Receive;
    file_entries::sourceName(*this, file_entries::fileNameOf(source));
    // The two folder calls take opposite flags. With equal ones the destination would overwrite
    // the source under the same key.
    file_entries::folder(*this, receiving, file_entries::folderOf(source));
    file_entries::destName(*this, file_entries::fileNameOf(destination));
    file_entries::folder(*this, !receiving, file_entries::folderOf(destination));
}

void LogFileTransfer::status(FileOperationStatus oldStatus, FileOperationStatus newStatus)
{
    // An old status of None is recorded as an empty string, not left out.
    setOldValue(keys::TransferStatus, statusText(oldStatus));
    setNewValue(keys::TransferStatus, statusText(newStatus));
    file_entries::status(*this, newStatus);
}

void LogFileTransfer::transferError(int code, const QString& text)
{
    file_entries::errorCode(*this, code);
    file_entries::errorText(*this, text);
}

} // namespace app::audit
