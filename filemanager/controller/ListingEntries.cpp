/*
 * Filters a received listing in place, with isUsableItemName deciding on each entry, before its
 * names are used to build paths.
 */
#include "filemanager/controller/ListingEntries.h"

#include "filemanager/controller/ItemNames.h"

#include <algorithm>

int dropUnusableEntries(remote::filesys::FileList& list, const QString& separator)
{
    const auto unusable = [&separator](const remote::filesys::File& file) {
        return !isUsableItemName(file.name, separator);
    };
    const auto end = std::remove_if(list.begin(), list.end(), unusable);
    // Counted before erase(), which invalidates `end`; the entries kept stay in their order.
    const int dropped = int(list.end() - end);
    list.erase(end, list.end());
    return dropped;
}
