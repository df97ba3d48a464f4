/*
 * Keeps folder listings in memory and cuts the requested pages out of them. An update resolves the
 * path, drops the old entry and inserts the new one under a key that depends on the volume's case
 * rule. A lookup resolves the path the same way, tries the exact key before the lower-cased one,
 * and hands out a page only if order, offset and recursion fit.
 */
#include "remote/filesys/Cache.h"

#include "remote/filesys/PathRules.h"

#include <QtDebug>

#include <algorithm>

namespace remote::filesys {

// The base class counts in milliseconds: 24 hours become 24 * 3600000 = 86400000. The product is
// taken in double, so a long lifetime cannot overflow an integer.
Cache::Cache(std::chrono::hours timeToLive, std::size_t capacity, KeyPaths keyPaths,
             common::LRU::MonotonicClock clock)
    : Base(std::chrono::duration<double, std::milli>(double(timeToLive.count()) * 3600000.0), capacity,
           std::move(clock))
    , m_keyPaths(keyPaths)
{
}

std::pair<QString, base::Error> Cache::resolve(const QString& path) const
{
    if (m_keyPaths == KeyPaths::Canonical)
        return canonicalizePath(path);
    // Paths kept as written are not checked against the disk, so an empty one is all that is
    // refused here.
    if (path.isEmpty())
        return {QString(), base::Error(base::NOT_FOUND, QString(), -1)};
    return {path, base::Error()};
}

void Cache::update(const QString& path, const QString& token, const std::pair<FileListResponse, base::Error>& result,
                   bool recursive)
{
    store(path, token, std::make_shared<const FileListResponse>(result.first), result.second, recursive);
}

void Cache::update(const QString& path, const QString& token, std::pair<FileListResponse, base::Error>&& result,
                   bool recursive)
{
    // Moves the listing out of the caller's result, where the overload above has to copy it.
    store(path, token, std::make_shared<const FileListResponse>(std::move(result.first)), result.second, recursive);
}

void Cache::store(const QString& path, const QString& token, std::shared_ptr<const FileListResponse> response,
                  const base::Error& error, bool recursive)
{
    const auto [resolved, failure] = resolve(path);
    // A path that does not resolve has no key to store under, so the update ends without touching
    // the cache.
    if (failure.errorCode() != base::OK)
        return;
    removeFromCache(resolved, token);
    if (response->path.isEmpty())
        return;
    // On a case-insensitive volume "/Data/Docs" is kept as "/data/docs", the spelling
    // findCanonicalize() falls back to.
    const QString keyPath = response->caseSensitive ? resolved : resolved.toLower();
    qDebug() << "Qzj: FS cache: cache update: " << keyPath;
    Entry entry;
    entry.error = base::Error(error.errorCode());
    entry.caseSensitive = response->caseSensitive;
    entry.sortFlags = response->sortFlags;
    entry.recursive = recursive;
    // Moved last, because the lines above still read the response through this pointer.
    entry.listings.push_back(std::move(response));
    insert(CacheKey(keyPath, token), std::move(entry));
}

bool Cache::removeFromCache(const QString& path, const QString& token)
{
    // The key is taken exactly as given, without resolving or lower-casing.
    const bool removed = Base::erase(CacheKey(path, token));
    qDebug() << "Qzj: FS cache: entry erased  " << (removed ? "true" : "false") << "  path" << path << "  token:"
             << token;
    return removed;
}

void Cache::erase(const QString& path, const QString& token)
{
    const auto [resolved, failure] = resolve(path);
    // A folder already gone from the disk no longer resolves, so its path is tried as passed in.
    removeFromCache(failure.errorCode() == base::OK ? resolved : path, token);
}

Cache::Found Cache::findCanonicalize(const QString& path, const QString& token)
{
    const auto [resolved, failure] = resolve(path);
    if (failure.errorCode() != base::OK) {
        // The reason travels in the entry's error, while the key path stays empty and found stays
        // false.
        Found missing;
        missing.entry.error = failure;
        missing.entry.caseSensitive = true;
        return missing;
    }
    const auto exact = find(CacheKey(resolved, token));
    if (exact != end()) {
        qDebug() << "Qzj: FS cache: found w/o case lowering: " << resolved;
        return Found{resolved, exact->second.value, true};
    }
    // A request for "/DATA" can thus meet a case-insensitive listing stored under "/data".
    const QString lowered = resolved.toLower();
    const auto folded = find(CacheKey(lowered, token));
    // A case-sensitive listing is never matched by lower-casing.
    if (folded != end() && !folded->second.value.caseSensitive) {
        qDebug() << "Qzj: FS cache: found with case lowering: " << lowered;
        return Found{lowered, folded->second.value, true};
    }
    // A miss still carries the resolved path, which lookup() needs to check for an expired entry.
    return Found{resolved, Entry(), false};
}

std::pair<FileListResponse, bool> Cache::applyRequestParametersToCacheEntry(quint32 offset, quint32 count,
                                                                            SortFlags sort, const Entry& entry) const
{
    // An offset is a position in one particular order, so a listing sorted otherwise cannot supply
    // the page.
    if (sort != entry.sortFlags)
        return {FileListResponse(), false};
    const auto holds = [offset](const std::shared_ptr<const FileListResponse>& listing) {
        // The end is exclusive and summed in 64 bits: a listing at offset 100 with 50 entries
        // holds offsets 100 to 149.
        return listing->offset <= offset && quint64(offset) < quint64(listing->offset) + listing->list.size();
    };
    const auto listing = std::find_if(entry.listings.cbegin(), entry.listings.cend(), holds);
    if (listing == entry.listings.cend())
        return {FileListResponse(), false};
    const FileListResponse& cached = **listing;
    FileListResponse page;
    page.path = cached.path;
    page.separator = cached.separator;
    page.sortFlags = cached.sortFlags;
    page.total = cached.total;
    // The count this request asked for, as a freshly listed page says.
    page.requestedCount = count;
    // Like the total above, this is copied from the cached listing and not recomputed for the
    // page.
    page.filesSize = cached.filesSize;
    page.caseSensitive = cached.caseSensitive;
    page.offset = offset;
    // Cannot wrap below zero, since the chosen listing starts at or before the offset. With a
    // listing at 100 of 50 entries, a request for 40 from 120 gives first 20, available 30 and
    // taken 30; a count of 0 takes all the rest.
    const std::size_t first = offset - cached.offset;
    const std::size_t available = cached.list.size() - first;
    const std::size_t taken = count == 0 ? available : std::min<std::size_t>(available, count);
    page.list.assign(cached.list.cbegin() + first, cached.list.cbegin() + first + taken);
    return {std::move(page), true};
}

std::pair<QString, std::pair<FileListResponse, base::Error>> Cache::lookup(const FileListRequest& request)
{
    const Found found = findCanonicalize(request.path, request.token);
    if (found.found) {
        qDebug() << "Qzj: FS cache: entry found: " << found.keyPath;
        auto [page, answers] =
            applyRequestParametersToCacheEntry(request.offset, request.count, request.sortFlags, found.entry);
        // A page of the other recursion mode is dropped here and the request goes on as a miss.
        if (answers && found.entry.recursive == request.recursive) {
            qDebug() << "Qzj: FS cache: suitable entry found: " << found.keyPath;
            // The stored error code comes along with the page, so a cached answer can still carry
            // a failure.
            return {found.keyPath, {std::move(page), found.entry.error}};
        }
    }
    const auto stale = peek(CacheKey(found.keyPath, request.token));
    // Purging is tied to the requested key itself having expired; a plain miss, or a valid entry
    // that does not fit the request, leaves the cache alone. The iterator must not be used after
    // the purge, which may remove its entry.
    if (stale != end() && !is_valid(stale) && !is_empty())
        purgeExpiredFromLeastRecent();
    qDebug() << "Qzj: FS cache: suitable entry not found" << found.keyPath;
    return {found.keyPath, {FileListResponse(), base::Error(base::FAIL)}};
}

} // namespace remote::filesys

