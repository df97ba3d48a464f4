#pragma once

#include "remote/filesys/FileRecords.h"

#include <QMetaType>
#include <QString>

#include <deque>

namespace remote::filesys {

using FileList = std::deque<File>;
using VolumeList = std::deque<Volume>;

// A request for one page of a folder's listing.
struct FileListRequest
{
    QString path;
    // Empty for an ordinary listing; a serving local provider keeps listings
    // asked with a token in a cache of their own.
    QString token;
    bool recursive = false;
    bool refresh = false;  // not from a listing cache
    quint32 offset = 0;    // first entry wanted
    quint32 count = 0;     // entries wanted; 0 means all
    SortFlags sortFlags = SORT_NONE;
    bool clearAfterFetching = false; // keep this listing out of the cache
};

// One page of a listing.
struct FileListResponse
{
    QString path;      // the folder as the provider resolved it
    QString separator;
    FileList list;
    SortFlags sortFlags = SORT_NONE;
    quint32 offset = 0;         // index of the page's first entry
    quint32 total = 0;          // entries of the whole listing
    quint32 requestedCount = 0; // the count the request asked for
    qint64 filesSize = 0;       // bytes of the listing's regular files
    bool caseSensitive = false;

    // Tells a real answer from an empty one; filesSize is not compared.
    bool operator==(const FileListResponse& other) const
    {
        return sortFlags == other.sortFlags && offset == other.offset && total == other.total
            && requestedCount == other.requestedCount && path == other.path && separator == other.separator
            && list == other.list && caseSensitive == other.caseSensitive;
    }
    bool operator!=(const FileListResponse& other) const { return !(*this == other); }
};

// The result of erase, rename, copy and make-dir.
struct FileOperationResponse
{
    QString path;    // the item operated on (the source of a rename or copy)
    QString newPath; // the destination of a rename or copy
    bool isDir = false;
};

struct MakeDirRequest
{
    QString path;
    File::Flags flags = File::FLAG_NOT_SET;
    File::Permissions permissions = File::PERMISSIONS_NOT_SET;
};

} // namespace remote::filesys

// Carried by the file manager's result signals.
Q_DECLARE_METATYPE(remote::filesys::FileListResponse)
Q_DECLARE_METATYPE(remote::filesys::VolumeList)
