#pragma once

#include "jobs/audit/FileLogRecord.h"

namespace app::audit {

// The record of one file operation in a file manager panel. `remote` says
// whether the item lies on the device: its folder is then filed under
// "ftRemotePath", else under "ftLocalPath".
template <ActionType Action>
class LogFileOperation : public FileLogRecord<Action>
{
public:
    void fileOperationEnd(qint64 ms) { file_entries::endedAt(*this, ms); }

    // "Completed" for code 0, else "Failed"; the code always, the text only
    // with a failure that has one.
    void fileOperationStatus(int code, const QString& text)
    {
        file_entries::status(*this, code == 0 ? FileOperationStatus::Completed : FileOperationStatus::Failed);
        file_entries::errorCode(*this, code);
        if (code != 0 && !text.isEmpty())
            file_entries::errorText(*this, text);
    }

    bool remote = false;

protected:
    void itemFolder(const QString& folder) { file_entries::folder(*this, remote, folder); }
};

class LogFileDelete : public LogFileOperation<ActionType::FileDelete>
{
public:
    void fileName(const QString& path);
};

class LogFileRename : public LogFileOperation<ActionType::FileRename>
{
public:
    void fileNames(const QString& source, const QString& destination);
};

class LogFileMakeDir : public LogFileOperation<ActionType::FileMakeDir>
{
public:
    void dirName(const QString& path);
};

// A favourite folder got, changed or lost its alias.
class LogFileFavorite : public LogFileOperation<ActionType::FileFavorite>
{
public:
    void alias(const QString& path, const QString& oldAlias, const QString& newAlias);
};

} // namespace app::audit
