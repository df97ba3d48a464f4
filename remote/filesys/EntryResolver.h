#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FolderBound.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

namespace remote::filesys {

// A descriptor with one owner, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

// An entry as an operation reaches it: the folder that holds it, open, and
// its name there. Whatever happens to the folder's path afterwards, the
// name relative to the open folder is the same entry.
struct PlacedEntry
{
    Descriptor folder; // O_PATH: good for the *at calls, not for reading
    QByteArray name;   // one name, never "." or ".."
    QString path;      // the entry's path as it was reached
};

class RecentFolders;

// Finds the folder of an entry for the operations that act on the entry
// itself (erase, rename, make-dir, a deletion's items, a download's files),
// by walking the path one folder at a time from a descriptor.
//
// With a bound (a host's shared folder) the walk starts at the bound's
// held descriptor (BoundFolder), and each folder below it is opened from
// the one above with O_NOFOLLOW: a folder on the way that is a
// link, or is swapped for one at any moment, is never entered, and the
// path is refused as outside the shared folder. The bound itself is never
// an entry. Without a bound the walk starts at "/" and follows links, as
// this computer's own operations go. Given recent folders (no bound), the
// walk starts at the nearest of them above the entry instead and holds the
// entry's folder there afterwards; the path may then be longer than a path
// can name, and a folder that cannot be made says which limit stopped it
// (folderFailure).
//
// Holds no descriptor between calls but the bound's, which its copies
// share, and the recent folders'; safe on any thread.
class EntryResolver
{
public:
    // `bound`: empty for none; one that holds no folder holds nothing.
    explicit EntryResolver(const BoundFolder& bound);
    // The bound taken from its path now: empty for none.
    explicit EntryResolver(const QString& bound = QString());
    explicit EntryResolver(std::shared_ptr<RecentFolders> recent);

    bool isBounded() const { return m_bounded; }
    // Whether a folder that cannot be made says which limit stopped it.
    bool tellsLimits() const { return m_recent != nullptr; }

    // The entry that `path` (absolute; cleaned here) names, with its folder
    // open. With `makeFolders` missing folders on the way are made (0777
    // less the umask). Errors: those of checkPath; outsideSharedFolder() as
    // above; NOT_FOUND (integer -1) for a folder on the way that is missing
    // or is not a folder; FAIL for any other failure of the system.
    std::pair<PlacedEntry, base::Error> place(const QString& path, bool makeFolders = false) const;

    // The folder `path` names, opened for reading its entries; a link there
    // is not followed (outside the shared folder with a bound, 1014 without).
    std::pair<Descriptor, base::Error> openFolder(const QString& path) const;

    // The folder `name` in the open folder, for the *at calls (O_PATH),
    // taken as `place` takes each folder on the way with a bound, with or
    // without one: a link there is never entered (outside the shared
    // folder with a bound, NOT_FOUND without); NOT_FOUND for one missing or
    // not a folder, FAIL for any other failure.
    std::pair<Descriptor, base::Error> openBelow(int folderFd, const QByteArray& name) const;

private:
    // Where the walk starts, and the names below it.
    std::pair<Descriptor, base::Error> openStart() const;

    BoundFolder m_folder;
    QString m_bound; // its canonical path; empty without a bound or for a missing one
    bool m_bounded;
    std::shared_ptr<RecentFolders> m_recent;
};

// A folder that this computer could not make, by the system's `error`:
// NAME_TOO_LONG or NO_SPACE where such a limit stopped it, FAIL otherwise,
// with the system's reason as the text.
base::Error folderFailure(int error);

} // namespace remote::filesys
