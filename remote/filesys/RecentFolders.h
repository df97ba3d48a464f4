#pragma once

#include "remote/filesys/EntryResolver.h"

#include <QByteArray>

#include <chrono>
#include <mutex>
#include <vector>

namespace remote::filesys {

// The folders that this computer's own entries were placed in last, each
// held open with the path it was reached by. A folder download makes each
// folder and file in the folder above it, so the next entry is placed from
// there by one name, at the same cost however deep the tree, also deeper
// than a path can name. A held folder is taken only while it is still
// linked and, where the kernel can name it, still has the name it had:
// one moved or removed meanwhile is let go and the path walked again. The
// name is asked of the kernel (which costs as much as the folder is deep)
// at most once a second per folder: the entries of a download come in a
// quick row, and one renamed within that second keeps receiving them, as a
// download keeps to the folder it opened. Thread-safe.
class RecentFolders
{
public:
    static constexpr size_t kHeld = 4;
    static constexpr std::chrono::milliseconds kTrusted{1000};

    // Where a walk starts: a held folder, or none.
    struct Start
    {
        Descriptor fd;         // O_PATH, of its own; closed when none was held
        int covered = 0;       // bytes of the asked folder's path it stands for; 0 when none
        QByteArray kernelName; // its name as the kernel gave it; empty when too deep to name
        std::chrono::steady_clock::time_point checked;
    };

    // The deepest held folder that `folder` (a clean absolute path, native
    // bytes) is or lies below.
    Start nearest(const QByteArray& folder);
    // Holds a copy of the open folder `fd` as the folder `folder` names,
    // reached from `from`.
    void hold(const QByteArray& folder, int fd, const Start& from);

private:
    struct Held
    {
        QByteArray path;
        Descriptor fd;
        QByteArray kernelName;
        std::chrono::steady_clock::time_point checked; // when its name was last asked of the kernel
    };

    static bool isStillThere(Held& held);

    std::mutex m_lock;
    std::vector<Held> m_held; // the latest last
};

} // namespace remote::filesys
