#pragma once

#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/FolderBound.h"

#include <QString>

#include <memory>

namespace remote::filesys {

class RecentFolders;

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
    // Without a bound: the folders a download's file is placed from
    // (EntryResolver.h); null to walk each path from the root. The
    // provider sets it for each download.
    std::shared_ptr<RecentFolders> recentFolders;
};

// How a transfer reaches the entries it makes: within its bound, or from
// its recent folders.
inline EntryResolver entryResolverOf(const TransferLimits& limits)
{
    if (limits.walkBound.isEmpty() && limits.recentFolders)
        return EntryResolver(limits.recentFolders);
    return EntryResolver(limits.walkBound);
}

} // namespace remote::filesys
