#pragma once

#include "foundation/tasks/RunnableTask.h"
#include "remote/filesys/FileRecords.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace remote::filesys {

// One upload or download of one file between this side and the relay.
struct FileTransferRequest
{
    QString token; // chosen by the requester, names the transfer later on
    QString path;  // the local file: upload source, download destination
    QString url;   // the relay address
    // Of a download onto an existing file: 1 replaces it with `overwrite`,
    // 2 writes under the next free versioned name, anything else refuses.
    qint32 conflictResolution = 0;
    bool overwrite = false;
    bool unpack = false;    // the file is a packed folder
    bool checkHash = false; // the receiver checks the content hash
    // TaskController progress-strategy bits: 4 every report; otherwise only
    // stage changes, into stages 1-5 with 2 and into 6-8 with 1.
    qint32 progressStrategy = 0;
    qint64 offset = 0; // first byte an upload sends (resume)
    QByteArray hash;   // handed to a resumed upload
    qint64 size = -1;  // expected size of a download; -1 unknown
    File::Flags flags = File::FLAG_NOT_SET;
    File::Permissions permissions = File::PERMISSIONS_NOT_SET;
};

// The state or result of one transfer.
struct FileTransferResponse
{
    QString token;
    qint64 size = 0;
    QByteArray hash; // SHA-256 over the file
    qint64 transferred = 0;
    QStringList skippedEntries; // left out of a packed folder; not on the wire
    base::RunnableTask::Stage progressStage = base::RunnableTask::Idle;
    bool isDir = false;
    QString nativePath; // the final local path on the side that ran it
    File::Flags flags = File::FLAG_NOT_SET;
    File::Permissions permissions = File::PERMISSIONS_NOT_SET;
};

struct FileTransferPauseRequest
{
    QString token;
};

struct FileTransferResumeRequest
{
    QString token;
    QString url; // the relay address to continue with
    qint64 size = -1;
};

} // namespace remote::filesys

Q_DECLARE_METATYPE(remote::filesys::FileTransferResponse)
Q_DECLARE_METATYPE(remote::filesys::FileTransferResumeRequest)
