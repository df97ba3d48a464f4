#pragma once

#include "remote/filesys/FolderBound.h"

#include <QString>

namespace remote::filesys {

// The limits of relay transfers. The defaults are what users get; tests
// shorten the waits and the speed benchmark raises the size limit.
struct TransferLimits
{
    // Most bytes one upload sends, and the largest packed folder.
    qint64 maxUploadBytes = 52428800;
    // A transfer that moves no byte for this long is aborted with TIMEOUT.
    int stallTimeoutMs = 60000;
    // How long a complete download waits for the uploader's digest.
    int digestWaitMs = 30000;
    // The folder a transfer stays in, held open: a file is reached from
    // it, and links that lead out of it are left out of a packed folder
    // (FolderWalk.h). Empty for none.
    BoundFolder walkBound;
};

} // namespace remote::filesys
