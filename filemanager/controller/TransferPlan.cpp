/*
 * Sorts the items of a request in two passes. The first checks names and sizes and fills a hash
 * from name key to item index; the second looks up each destination row in that hash to find
 * conflicts and kind clashes.
 */
#include "filemanager/controller/TransferPlan.h"

#include "filemanager/controller/ItemNames.h"

#include <QHash>

using remote::filesys::File;
using remote::filesys::FileList;

TransferPlan planTransfer(const FileList& items, const FileList& rows, bool caseSensitive, bool intoSubfolder,
                          const QString& destinationSeparator)
{
    const auto key = [caseSensitive](const QString& name) { return caseSensitive ? name : name.toLower(); };
    TransferPlan plan;
    QHash<QString, int> byName;
    int index = 0;
    for (const File& item : items) {
        if (!isUsableItemName(item.name, destinationSeparator)) {
            plan.skipped.insert(index);
            plan.unusableNames.append(item.name);
        } else if (isOverTransferSizeLimit(item)) {
            plan.skipped.insert(index);
            ++plan.oversized;
        } else if (!intoSubfolder && !byName.contains(key(item.name))) {
            // With a.txt and A.TXT going to a case-insensitive folder, only index 0 is stored, so
            // the second item can be neither a conflict nor a clash.
            byName.insert(key(item.name), index);
        }
        ++index;
    }
    if (intoSubfolder)
        return plan;
    for (const File& row : rows) {
        const auto found = byName.constFind(key(row.name));
        if (found == byName.constEnd())
            continue;
        const File& item = items.at(*found);
        if (item.isDir() != row.isDir()) {
            // A destination may list one name twice in different case.
            if (!plan.skipped.contains(*found)) {
                plan.skipped.insert(*found);
                // An earlier row may have made this file a conflict; a clash overrides that, which
                // keeps the two sets disjoint.
                plan.conflicts.remove(*found);
                ++plan.kindClashes;
            }
        } else if (!item.isDir() && !plan.skipped.contains(*found)) {
            plan.conflicts.insert(*found);
        }
    }
    return plan;
}
