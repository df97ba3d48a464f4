#pragma once

#include "foundation/common/TimedCache.h"
#include "remote/base/Error.h"
#include "remote/filesys/ListingRecords.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace remote::filesys {

// (path, token): compared exactly.
using CacheKey = std::pair<QString, QString>;

struct CacheKeyHash
{
    std::size_t operator()(const CacheKey& key) const
    {
        return std::size_t(qHash(key.first)) * 31u + qHash(key.second);
    }
};

struct CacheEntry
{
    base::Error error; // the listing's code alone
    bool caseSensitive = false;
    SortFlags sortFlags = SORT_NONE;
    // A listing of the whole tree answers only recursive requests, a flat one
    // only flat requests.
    bool recursive = false;
    // Shared, so that answering a page never copies a whole listing.
    std::vector<std::shared_ptr<const FileListResponse>> listings;
};

// Listings of folders by (path, token), so that later pages of the same
// listing, token and order are answered from memory. Keys of a cache of this
// computer's listings are canonical paths; those of a peer's listings are the
// paths exactly as the peer wrote them. A listing of a case-insensitive volume
// is stored under its lower-cased path. Not thread-safe: users hold the
// cache's mutex around every call (FileSysProvider::SynchronizedCache).
class Cache : public common::LRU::TimedCache<CacheKey, CacheEntry, std::chrono::duration<double, std::milli>,
                                             CacheKeyHash>
{
public:
    using Entry = CacheEntry;
    using Base = common::LRU::TimedCache<CacheKey, CacheEntry, std::chrono::duration<double, std::milli>,
                                         CacheKeyHash>;

    enum class KeyPaths {
        Canonical, // resolved on this computer's disk: only existing paths
        AsWritten, // the peer's paths, never looked up on this disk
    };

    struct Found
    {
        QString keyPath;
        Entry entry;
        bool found = false;
    };

    Cache(std::chrono::hours timeToLive, std::size_t capacity, KeyPaths keyPaths = KeyPaths::Canonical,
          common::LRU::MonotonicClock clock = common::LRU::steadyNanoseconds);

    // Stores a whole listing in place of the key's old one; a listing without
    // path only removes.
    void update(const QString& path, const QString& token, const std::pair<FileListResponse, base::Error>& result,
                bool recursive = false);
    void update(const QString& path, const QString& token, std::pair<FileListResponse, base::Error>&& result,
                bool recursive = false);
    bool removeFromCache(const QString& path, const QString& token);
    // Removes the entry of a path as resolved, else as passed in.
    void erase(const QString& path, const QString& token);
    // The key path used and either a page for the request (of the same order
    // and recursion) or an empty response with FAIL. A failing lookup of an expired key purges expired
    // entries from the least recently used end.
    std::pair<QString, std::pair<FileListResponse, base::Error>> lookup(const FileListRequest& request);
    Found findCanonicalize(const QString& path, const QString& token);
    // The page of a cached entry, when its order matches and a listing of it
    // holds `offset`.
    std::pair<FileListResponse, bool> applyRequestParametersToCacheEntry(quint32 offset, quint32 count,
                                                                         SortFlags sort, const Entry& entry) const;

    KeyPaths keyPaths() const { return m_keyPaths; }

private:
    using Base::erase;
    std::pair<QString, base::Error> resolve(const QString& path) const;
    void store(const QString& path, const QString& token, std::shared_ptr<const FileListResponse> response,
               const base::Error& error, bool recursive);

    KeyPaths m_keyPaths;
};

} // namespace remote::filesys
