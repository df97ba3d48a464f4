#pragma once

namespace telemetry::audit {

// The "actionType" numbers of the audit records this console writes; the
// one table of them.
enum class ActionType : int {
    Login = 10000,
    Logout = 10001,
    SessionStarted = 10003,
    SessionEnded = 10004,
    FileTransferSessionStarted = 10103,
    FileTransferSessionEnded = 10104,
    FileSend = 10110,
    FileReceive = 10111,
    FileRename = 10112,
    FileDelete = 10113,
    FileMakeDir = 10114,
    FileFavorite = 10115,
    FileTransfer = 10116,
};

} // namespace telemetry::audit
