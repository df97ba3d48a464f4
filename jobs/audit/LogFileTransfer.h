#pragma once

#include "jobs/audit/FileLogRecord.h"

namespace app::audit {

// The record of one transfer between this computer and the device: action
// 10110 when sending, 10111 when receiving.
class LogFileTransfer : public FileLogRecord<>
{
public:
    LogFileTransfer(const QString& objectName, int objectId, Direction direction, FileType fileType);

    // "ftStartedAt": raw the milliseconds, shown as the UTC time of day.
    void transferStarted(qint64 ms);
    // transferStarted, then "ftEndedAt" and "ftDuration" (milliseconds).
    void transferEnded(qint64 started, qint64 ended);
    // The names and folders of both ends; the source lies on the device
    // when receiving.
    void fileNames(const QString& source, const QString& destination);
    // "transferStatus" old and new, and "ftStatus" with the new one.
    void status(FileOperationStatus oldStatus, FileOperationStatus newStatus);
    void transferError(int code, const QString& text);

private:
    Direction m_direction;
};

} // namespace app::audit
