/*
 * Turns a folder path into a sorted listing. getFiles checks and canonicalizes the path, lets a
 * FolderWalk deliver the entries, converts each with entryOf, and sorts the list before it fills
 * in the response. An error at any stage returns an empty response, not a partial list. The
 * owner-name cache lives for one listing; the only state shared between calls is the atomic
 * case-sensitivity override.
 */
#include "remote/filesys/FileListing.h"

#include "platform/VolumeCaseSensitivity.h"
#include "remote/filesys/FolderWalk.h"
#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>

namespace remote::filesys {

namespace {

// -1 none, 0 case-insensitive, 1 case-sensitive.
std::atomic_int g_caseOverride{-1};

bool volumeIsCaseSensitive(const QString& path)
{
    const int forced = g_caseOverride.load();
    // An override answers without asking the volume: 0 gives false and 1 gives true, while -1
    // falls through to the query.
    if (forced >= 0)
        return forced == 1;
    return platform::isCaseSensitiveItem(path).isCaseSensitive();
}

// User names by id, asked once per id and listing.
class OwnerNames
{
public:
    QString nameOf(uint id)
    {
        const auto found = m_names.constFind(id);
        if (found != m_names.cend())
            return found.value();
        QString name;
        struct passwd entry;
        struct passwd* result = nullptr;
        // The strings behind `result` live in this buffer, so the name must be copied into the
        // QString before the buffer goes. A record too large for it makes the call fail, and the
        // name stays empty.
        char buffer[4096];
        if (::getpwuid_r(id, &entry, buffer, sizeof(buffer), &result) == 0 && result)
            name = QString::fromLocal8Bit(result->pw_name);
        // An empty name is stored too, so an id without an account is looked up once and not again
        // for every entry it owns.
        m_names.insert(id, name);
        return name;
    }

private:
    QHash<uint, QString> m_names;
};

// `user`: this user's rights on the entry (FolderWalk::rights).
File entryOf(const WalkEntry& entry, QString name, OwnerNames& owners, int user)
{
    File file;
    file.name = std::move(name);
    if (entry.reachable) {
        file.flags = File::FLAG_NONE;
        if (S_ISDIR(entry.mode))
            file.flags |= File::FLAG_DIRECTORY;
        if (user & 1)
            file.flags |= File::FLAG_EXECUTABLE;
        // Tests the entry's own name and not `name`, which is a whole path in a recursive listing.
        if (entry.name.startsWith(QLatin1Char('.')))
            file.flags |= File::FLAG_HIDDEN;
        file.size = entry.size;
        file.owner = owners.nameOf(entry.owner);
        file.permissions = File::Permissions(entry.permissionBits(user));
    } else {
        // As a link that leads nowhere: nothing of a target is known.
        file.flags = File::FLAG_NOT_SET;
        file.permissions = 0;
    }
    file.timeCreated = entry.created;
    file.timeModified = entry.modified;
    file.timeAccessed = entry.accessed;
    return file;
}

// What one entry is sorted by, worked out once per entry.
struct SortItem
{
    // Points into the list being sorted, which must stay unchanged until the files have been moved
    // out.
    File* file;
    QString name;
    QString owner;
};

class EntryOrder
{
public:
    explicit EntryOrder(SortFlags flags) : m_flags(flags) {}

    bool operator()(const SortItem& a, const SortItem& b) const
    {
        const bool aDir = a.file->isDir();
        const bool bDir = b.file->isDir();
        if (aDir != bDir) {
            if (m_flags & DIRS_FIRST)
                return aDir;
            if (m_flags & DIRS_LAST)
                return bDir;
        }
        int order = compareKey(a, b);
        if (order == 0)
            order = QString::compare(a.name, b.name, Qt::CaseSensitive);
        // Descending turns the comparison round instead of negating the result, so equal items
        // still compare false both ways, as std::stable_sort requires. The folder grouping has
        // returned before this and is not reversed.
        return (m_flags & ORDER_DESC) ? order > 0 : order < 0;
    }

private:
    template <typename T>
    static int compareNumbers(T a, T b)
    {
        return a < b ? -1 : (b < a ? 1 : 0);
    }

    // The first flag found wins: with both SORT_BY_SIZE and SORT_BY_OWNER set, the owner is
    // ignored. With no key flag the result is 0 and the name decides.
    int compareKey(const SortItem& a, const SortItem& b) const
    {
        if (m_flags & SORT_BY_SIZE)
            return compareNumbers(a.file->size, b.file->size);
        if (m_flags & SORT_BY_OWNER)
            return QString::compare(a.owner, b.owner, Qt::CaseSensitive);
        if (m_flags & SORT_BY_CREATED)
            return compareNumbers(a.file->timeCreated, b.file->timeCreated);
        if (m_flags & SORT_BY_MODIFIED)
            return compareNumbers(a.file->timeModified, b.file->timeModified);
        if (m_flags & SORT_BY_ACCESSED)
            return compareNumbers(a.file->timeAccessed, b.file->timeAccessed);
        return 0;
    }

    SortFlags m_flags;
};

} // namespace

void setListingCaseSensitivityForTesting(std::optional<bool> caseSensitive)
{
    g_caseOverride.store(caseSensitive ? int(*caseSensitive) : -1);
}

void sort(FileList& files, SortFlags sortFlags)
{
    if (sortFlags == SORT_NONE || files.size() < 2)
        return;
    const bool fold = sortFlags & IGNORE_CASE;
    // Follows the precedence in compareKey, where size comes before owner, so owner texts are
    // prepared only when they will be compared.
    const bool byOwner = (sortFlags & SORT_BY_OWNER) && !(sortFlags & SORT_BY_SIZE);
    std::vector<SortItem> items;
    items.reserve(files.size());
    for (File& file : files) {
        items.push_back(SortItem{&file, fold ? file.name.toCaseFolded() : file.name,
                                 byOwner ? (fold ? file.owner.toCaseFolded() : file.owner) : QString()});
    }
    std::stable_sort(items.begin(), items.end(), EntryOrder(sortFlags));
    FileList sorted;
    // Moves the files out through the item pointers; `files` then holds emptied records until the
    // swap replaces them.
    for (const SortItem& item : items)
        sorted.push_back(std::move(*item.file));
    files.swap(sorted);
}

std::pair<FileListResponse, base::Error> getFiles(const QString& path, SortFlags sortFlags, bool recursive,
                                                 const BoundFolder& bound)
{
    const base::Error malformed = checkPath(path);
    if (malformed.errorCode() != base::OK)
        return {FileListResponse(), malformed};
    const QString cleaned = QDir::cleanPath(path);
    const auto [canonical, error] = canonicalizePath(cleaned);
    if (error.errorCode() != base::OK)
        return {FileListResponse(), error};
    // Asked after canonicalizing, so a missing path gets its error there and this one is left for
    // things that exist.
    if (!QFileInfo(cleaned).isDir())
        return {FileListResponse(), base::Error(kNotAFolder)};

    // The same choice is made for the response's path below; keep the two in step.
    FolderWalk walk(recursive ? cleaned : canonical, recursive, bound);
    if (walk.startsOutsideBound())
        return {FileListResponse(), outsideSharedFolder()};
    // Gone or replaced since the checks above.
    if (walk.openError() == ENOENT)
        return {FileListResponse(), base::Error(base::NOT_FOUND, QString(), -1)};
    if (walk.openError() == ENOTDIR)
        return {FileListResponse(), base::Error(kNotAFolder)};
    FileListResponse response;
    OwnerNames owners;
    while (const WalkEntry* entry = walk.next()) {
        if (entry->isFile())
            response.filesSize += entry->size;
        response.list.push_back(entryOf(*entry, recursive ? entry->path : entry->name, owners, walk.rights()));
    }
    // A listing without what could not be read would pass for the whole.
    if (walk.hasFailed())
        return {FileListResponse(), walk.failure()};
    sort(response.list, sortFlags);

    response.path = recursive ? QDir::toNativeSeparators(cleaned) : canonical;
    response.separator = QStringLiteral("/");
    response.sortFlags = sortFlags;
    response.total = quint32(response.list.size());
    // Asks about the canonical path, so a folder reached through a link is judged by the volume it
    // really lies on.
    response.caseSensitive = volumeIsCaseSensitive(canonical);
    return {std::move(response), base::Error()};
}

} // namespace remote::filesys
