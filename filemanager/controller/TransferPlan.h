#pragma once

#include "remote/filesys/ListingRecords.h"

#include <QSet>
#include <QStringList>

// Files above this size are not transferred; exactly the limit passes. The
// size as listed is used, for folders too.
constexpr qint64 kTransferSizeLimit = 52428800; // 50 MiB

inline bool isOverTransferSizeLimit(const remote::filesys::File& item) { return item.size > kTransferSizeLimit; }

// What a request of two or more items meets before any question is asked:
// indexes into the request's items.
struct TransferPlan
{
    QSet<int> skipped;         // not transferred: oversized, kind clash or unusable name
    QSet<int> conflicts;       // files onto existing files
    int oversized = 0;
    int kindClashes = 0;       // a folder onto a file, or a file onto a folder
    QStringList unusableNames; // names no destination folder can hold, skipped without a question
};

// Checks `items` against the size limit and, unless they go into a subfolder
// of the destination, against the destination folder's `rows`; names are
// compared lower-cased on a case-insensitive destination, and of two items
// with one key the first is checked.
TransferPlan planTransfer(const remote::filesys::FileList& items, const remote::filesys::FileList& rows,
                          bool caseSensitive, bool intoSubfolder, const QString& destinationSeparator);
