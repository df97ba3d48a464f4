/*
 * Keeps one folder of a removal list open and moves from it to the next by the shortest way: up to
 * the nearest common folder, then down by name. The trail holds the folders from the top to the
 * open one, indexed by depth, with the identity each had when entered. When a move fails, the
 * whole path is walked again from the top.
 */
#include "remote/filesys/FolderCursor.h"

#include "remote/filesys/FolderBound.h"

#include <fcntl.h>

namespace remote::filesys {

std::pair<int, base::Error> FolderCursor::reach(const RemovalList& list, qint32 folder)
{
    // A failed move may leave trail and descriptor out of step; reachFromTop resets both before it
    // starts. The descriptor returned stays the cursor's own, good until the next reach or reset.
    if (m_list == &list && !m_trail.empty() && moveTo(list, folder))
        return {m_open.get(), base::Error()};
    base::Error error = reachFromTop(list, folder);
    if (error.errorCode() != base::OK) {
        reset();
        return {-1, std::move(error)};
    }
    return {m_open.get(), base::Error()};
}

void FolderCursor::reset()
{
    m_list = nullptr;
    m_trail.clear();
    m_open.reset();
}

bool FolderCursor::moveTo(const RemovalList& list, qint32 folder)
{
    // Up to the nearest folder on the cursor's trail, noting the ones below
    // it on the way to `folder`.
    std::vector<qint32> below;
    qint32 common = folder;
    // Depths the trail does not have come first, so that the index below is in range: with three
    // folders on the trail, one at depth 4 goes up twice, to depth 2.
    while (size_t(list.depthOf(common)) >= m_trail.size()) {
        below.push_back(common);
        common = list.parentOf(common);
    }
    // Ends at the latest at the top folder, which is first on every trail.
    while (m_trail[size_t(list.depthOf(common))].folder != common) {
        below.push_back(common);
        common = list.parentOf(common);
    }
    return climbTo(size_t(list.depthOf(common))) && descend(list, below).errorCode() == base::OK;
}

bool FolderCursor::climbTo(size_t depth)
{
    while (m_trail.size() > depth + 1) {
        // ".." is never a link: the parent the kernel knows now, taken only
        // when it is the folder the cursor came down through.
        Descriptor up(openAbove(m_open.get(), 1, O_PATH));
        m_trail.pop_back();
        FolderIdentity found;
        // Once the last step is popped, the back of the trail is the parent expected here; a
        // folder moved elsewhere meanwhile has another parent and is refused.
        if (!up.isOpen() || !identify(up.get(), found) || !found.isSameFolder(m_trail.back().identity))
            return false;
        m_open = std::move(up);
    }
    return true;
}

base::Error FolderCursor::descend(const RemovalList& list, std::vector<qint32>& below)
{
    // `below` holds the folders deepest first.
    while (!below.empty()) {
        const qint32 folder = below.back();
        below.pop_back();
        base::Error error = stepInto(folder, m_open.get(), list.nameOf(folder));
        if (error.errorCode() != base::OK)
            return error;
    }
    return base::Error();
}

base::Error FolderCursor::stepInto(qint32 folder, int holderFd, const QByteArray& name)
{
    auto [fd, error] = m_entries.openBelow(holderFd, name);
    Step step{folder, FolderIdentity()};
    if (!fd.isOpen())
        return error;
    if (!identify(fd.get(), step.identity))
        return base::Error(base::FAIL);
    // Changed only after the folder is opened and identified, so a failed step leaves the cursor
    // at the holder.
    m_open = std::move(fd);
    m_trail.push_back(step);
    return base::Error();
}

base::Error FolderCursor::reachFromTop(const RemovalList& list, qint32 folder)
{
    reset();
    auto [top, error] = m_entries.place(list.path());
    if (error.errorCode() != base::OK)
        return error;
    base::Error notThere = stepInto(RemovalList::kTopFolder, top.folder.get(), top.name);
    if (notThere.errorCode() != base::OK)
        return notThere;
    m_list = &list;
    std::vector<qint32> below;
    for (qint32 at = folder; at != RemovalList::kTopFolder; at = list.parentOf(at))
        below.push_back(at);
    return descend(list, below);
}

} // namespace remote::filesys
