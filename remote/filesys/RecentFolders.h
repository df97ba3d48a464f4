#pragma once

#include "remote/filesys/EntryResolver.h"

#include <QByteArray>

#include <mutex>
#include <utility>
#include <vector>

namespace remote::filesys {

// The folders that this computer's own entries were placed in last, each
// held open with the path it was reached by. A folder download makes each
// folder and file in the folder above it, so the next entry is placed from
// there by one name, at the same cost however deep the tree, also deeper
// than a path can name. A held folder is taken only while it is still
// linked and, where the kernel can name it, still has the name it had:
// one moved or removed meanwhile is let go and the path walked again.
// Thread-safe.
class RecentFolders
{
public:
    static constexpr size_t kHeld = 4;

    // The deepest held folder that `folder` (a clean absolute path, native
    // bytes) is or lies below, as a descriptor of its own (O_PATH), with the
    // number of bytes of `folder` it stands for; closed when there is none.
    std::pair<Descriptor, int> nearest(const QByteArray& folder);
    // Holds a copy of the open folder `fd` as the folder `folder` names.
    void hold(const QByteArray& folder, int fd);

private:
    struct Held
    {
        QByteArray path;
        Descriptor fd;
        QByteArray kernelName; // as the kernel named it when held; empty when too deep to name
    };

    static bool isStillThere(const Held& held);

    std::mutex m_lock;
    std::vector<Held> m_held; // the latest last
};

} // namespace remote::filesys
