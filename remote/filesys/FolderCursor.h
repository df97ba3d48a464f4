#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/FolderIdentity.h"
#include "remote/filesys/RemovalList.h"

#include <utility>
#include <vector>

namespace remote::filesys {

// Reaches the listed folders of a RemovalList one after another, each from
// the one reached before, holding one descriptor however deep the tree:
// down by a folder's name, never through a link (EntryResolver::openBelow),
// and up through "..", taken only when it is the very folder that was
// left. Removed in the list's order, each folder is so entered and left
// once. The first folder, and one that the way from the one before does
// not lead to as it was, is reached from the top-level path through the
// resolver again, and answered as the resolver answers. Not thread-safe.
class FolderCursor
{
public:
    explicit FolderCursor(const EntryResolver& entries)
        : m_entries(entries)
    {
    }

    // The listed folder `folder` of `list` open for the *at calls, valid
    // until the next call; or -1 with the resolver's error for an entry in
    // it (outsideSharedFolder() for a link on the way with a bound,
    // NOT_FOUND for a folder missing or no folder, FAIL).
    std::pair<int, base::Error> reach(const RemovalList& list, qint32 folder);
    // The next folder is reached from the top-level path again.
    void reset();

private:
    struct Step
    {
        qint32 folder;
        FolderIdentity identity;
    };

    // From where the cursor is; false where the way is not as it was.
    bool moveTo(const RemovalList& list, qint32 folder);
    bool climbTo(size_t depth);
    base::Error descend(const RemovalList& list, std::vector<qint32>& below);
    // Opens the listed folder `name` in the open folder and goes there.
    base::Error stepInto(qint32 folder, int holderFd, const QByteArray& name);
    base::Error reachFromTop(const RemovalList& list, qint32 folder);

    const EntryResolver& m_entries;
    const RemovalList* m_list = nullptr;
    std::vector<Step> m_trail; // from the top-level folder down to the open one
    Descriptor m_open;
};

} // namespace remote::filesys
