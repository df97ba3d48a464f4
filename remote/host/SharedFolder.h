#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FolderBound.h"

#include <QString>

#include <utility>

namespace remote::host {

// The one folder a host shares with its peers, and the rule every path from
// a peer passes before it reaches the disk: resolved with its links, it lies
// in the folder (the folder itself included). Paths that are not absolute,
// and names "." and "..", are refused; the answer to a refused path is
// ACCESS_DENIED "Path is outside the shared folder". The resolution reads
// the disk (lstat and realpath of the path or its folder), on the calling
// thread. The folder itself is held open from when this is made, and its
// canonical path is the one it had then: the work on a checked path
// reaches the folder by that descriptor, never by the path again
// (BoundFolder). Copies share the one folder.
class SharedFolder
{
public:
    // `root` must be an existing folder; otherwise every path is refused.
    explicit SharedFolder(const QString& root);

    bool isValid() const { return !m_root.isEmpty(); }
    // The folder's canonical path.
    const QString& root() const { return m_root; }
    // The folder as it was taken, for the work on the paths it admits;
    // holds nothing when the folder is not valid.
    const filesys::BoundFolder& held() const { return m_held; }
    // Whether a canonical path lies in the folder.
    bool contains(const QString& canonical) const;

    // The path as an operation that follows links reads or writes it (a
    // listing, an upload's source, a download's destination): its canonical
    // form when it exists, else its folder's canonical form and its name.
    std::pair<QString, base::Error> resolveTarget(const QString& path) const;
    // The entry itself, for operations on the entry (erase, rename, make-dir):
    // a link stays the link in its canonical folder, so a link to outside may
    // be erased but is never followed. The folder itself is never an entry.
    std::pair<QString, base::Error> resolveEntry(const QString& path) const;

    static base::Error outside();

private:
    // The canonical folder of the entry and the entry's name.
    std::pair<QString, base::Error> inFolder(const QString& cleanPath) const;

    filesys::BoundFolder m_held;
    QString m_root;
};

} // namespace remote::host
