#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FolderBound.h"
#include "remote/filesys/ListingRecords.h"

#include <QString>

#include <optional>
#include <utility>

namespace remote::filesys {

// Lists a folder of this computer with every entry but "." and "..": hidden
// ones, links (with their target's size, kind and times), dangling links,
// sockets, pipes and devices. A recursive listing walks the whole tree,
// entering each folder only once, and names entries by their paths. The
// whole listing is read and sorted before it returns; paging is the
// provider's. With a bound folder the listing holds nothing from outside
// it: a link that leads out is listed as one that leads nowhere, and a
// start that lies outside it, or is reached through a link, is refused with
// the shared folder's ACCESS_DENIED (FolderWalk.h). A listing that cannot open or read
// a folder it has to fails with the walk's error naming it (ACCESS_DENIED or
// FAIL), rather than leaving its entries out. Rights are what access(2)
// answers. Errors: INVALID_ARG (empty), the path rules' codes, NOT_FOUND
// (missing), 1014 (not a folder), the walk's. Safe on any thread.
std::pair<FileListResponse, base::Error> getFiles(const QString& path, SortFlags sortFlags, bool recursive,
                                                 const BoundFolder& bound = BoundFolder());

// Sorts stably by the flags (0 keeps the order): folders first or last, then
// the key, then the name, texts by UTF-16 code units, case-folded with
// IGNORE_CASE.
void sort(FileList& files, SortFlags sortFlags);

// Tests play a volume of the wanted case sensitivity on any disk; nullopt
// asks the volume again.
void setListingCaseSensitivityForTesting(std::optional<bool> caseSensitive);

} // namespace remote::filesys
