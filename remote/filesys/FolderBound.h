#pragma once

#include "remote/filesys/FolderIdentity.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace remote::filesys {

// Whether `path` is `folder` or lies below it, both canonical paths: by
// their names alone ("/" holds every absolute path).
bool pathLiesIn(const QString& path, const QString& folder);

// The folder that bounds a host's walks and the operations on its entries
// (the shared folder), held open from when it was taken: its descriptor,
// its identity and the canonical path it had then. Whatever is renamed, or
// swapped for a link, afterwards, what is opened is checked against the
// folder held, never against a path resolved again; the path is only the
// prefix by which paths name what lies in it. Copies share the one
// descriptor, closed with the last; safe on any thread.
class BoundFolder
{
public:
    // No bound.
    BoundFolder() = default;
    // The folder `path` leads to now (links followed), held from now on; a
    // path that leads to no folder holds nothing.
    explicit BoundFolder(const QString& path);
    // A bound that holds nothing: everything lies outside it.
    static BoundFolder holdingNothing();

    bool isEmpty() const { return !m_held; }
    bool holdsAFolder() const;
    // Its canonical path when it was taken; empty when it holds nothing.
    QString path() const;
    // O_PATH, good for the *at calls; -1 when it holds nothing.
    int fd() const;
    const FolderIdentity& identity() const;

    // What the clean absolute `path` names in the folder, opened from its
    // descriptor one name at a time, never through a link: the last name
    // with `flags` and O_NOFOLLOW, the folder itself for its own path. -1
    // with errno: EXDEV where the path's names do not lie in the folder,
    // ELOOP for a link on the way or at the end, ENOTDIR for a file on the
    // way (or, with O_DIRECTORY, at the end), else the system's.
    int openInside(const QString& path, int flags) const;

private:
    struct Held;
    std::shared_ptr<const Held> m_held;
};

// Whether the open descriptor `fd` lies in the bound folder now. A folder
// does when the kernel's name of it lies in the kernel's name of the bound
// and the folder that many steps up from it ("..", never a link) is the
// very bound folder (device and inode): names only count the steps, so a
// rename or a swap meanwhile refuses rather than admits. One deeper than
// the kernel can name (a path longer than PATH_MAX) is climbed to the first
// parent the kernel names. A file has no ".." to climb: it does when the
// folder the kernel names as holding it, opened, holds the very file under
// that name and lies in the bound; one too deep to name is not told, false
// (see linkLeadsInto). False without a folder held.
bool descriptorLiesIn(int fd, const BoundFolder& bound);

// Whether the link `name` in the open folder `folderFd` leads into the
// bound folder, where `targetFd` is what following it opened. As
// descriptorLiesIn, and for a file too deep to name, by the folder that
// holds it under the last name the link (or a link it leads to) gives: that
// folder lies in the bound and that name there is the very file opened.
bool linkLeadsInto(int folderFd, const char* name, int targetFd, const BoundFolder& bound);

// The folder `steps` (at least 1) levels above the open folder `fd`,
// opened with `flags` and O_DIRECTORY: by "..", never a link, so the
// parent the kernel knows however the folder was reached; -1 with errno
// where there is none.
int openAbove(int fd, size_t steps, int flags);

} // namespace remote::filesys
