#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace common::LRU {

namespace Error {
struct KeyNotFound : std::runtime_error
{
    KeyNotFound() : std::runtime_error("Failed to find key") {}
};
struct KeyExpired : std::runtime_error
{
    KeyExpired() : std::runtime_error("Key found, but expired") {}
};
struct InvalidIterator : std::runtime_error
{
    InvalidIterator() : std::runtime_error("Past-the-end iterator is invalid here") {}
};
} // namespace Error

// Nanoseconds of a monotonic clock; tests hand in their own.
using MonotonicClock = std::function<std::int64_t()>;

inline std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A bounded map whose entries age out a fixed time after their insertion and
// whose least recently used entry makes room for a new key when it is full.
// Reading never renews an entry's age; an entry whose age equals the time to
// live is still valid. Not thread-safe: a shared cache is used under one lock.
// Every operation is constant time; expiry is looked at only on access.
template <typename Key, typename Value, typename Duration = std::chrono::duration<double, std::milli>,
          typename Hash = std::hash<Key>, typename KeyEqual = std::equal_to<Key>>
class TimedCache
{
    using Order = std::list<const Key*>;

public:
    struct Information
    {
        Value value;
        typename Order::iterator order;
        std::int64_t insertedNs = 0;
    };
    using Map = std::unordered_map<Key, Information, Hash, KeyEqual>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    TimedCache(Duration timeToLive, std::size_t capacity, MonotonicClock clock = steadyNanoseconds)
        : m_timeToLive(timeToLive)
        , m_capacity(capacity)
        , m_clock(std::move(clock))
    {
        m_map.max_load_factor(1.0f);
    }
    virtual ~TimedCache() = default;

    TimedCache(const TimedCache&) = delete;
    TimedCache& operator=(const TimedCache&) = delete;

    // The entry of a present, unexpired key, made the most recently used;
    // end() otherwise (an expired entry stays in the map).
    iterator find(const Key& key)
    {
        const auto found = m_map.find(key);
        if (found == m_map.end() || isExpired(found->second))
            return m_map.end();
        touch(found);
        return found;
    }

    // The entry of a key without changing the recency order, expired or not.
    const_iterator peek(const Key& key) const { return m_map.find(key); }

    bool contains(const Key& key)
    {
        if (lastAccessedIs(key))
            return !isExpired(m_lastAccessed->second);
        return find(key) != m_map.end();
    }

    Value& lookup(const Key& key)
    {
        if (lastAccessedIs(key)) {
            if (isExpired(m_lastAccessed->second))
                throw Error::KeyExpired();
            return m_lastAccessed->second.value;
        }
        const auto found = find(key);
        if (found == m_map.end())
            throw Error::KeyNotFound();
        return found->second.value;
    }

    // Stores a value; an existing key gets the new value and keeps its
    // insertion time. Returns whether a new entry was made.
    std::pair<bool, iterator> insert(const Key& key, Value value)
    {
        if (m_capacity == 0)
            return {false, m_map.end()};
        auto found = m_map.find(key);
        if (found != m_map.end()) {
            found->second.value = std::move(value);
            touch(found);
            return {false, found};
        }
        if (m_map.size() >= m_capacity)
            eraseLeastRecent();
        const auto inserted = m_map.emplace(key, Information{std::move(value), {}, m_clock()}).first;
        inserted->second.order = m_order.insert(m_order.end(), &inserted->first);
        m_lastAccessed = &*inserted;
        return {true, inserted};
    }

    bool erase(const Key& key)
    {
        if (lastAccessedIs(key)) {
            eraseEntry(m_map.find(key));
            return true;
        }
        const auto found = m_map.find(key);
        if (found == m_map.end())
            return false;
        eraseEntry(found);
        return true;
    }

    iterator erase(iterator position)
    {
        if (position == m_map.end())
            throw Error::InvalidIterator();
        return eraseEntry(position);
    }

    void clear()
    {
        m_map.clear();
        m_order.clear();
        m_lastAccessed = nullptr;
    }

    // Removes expired entries from the least recently used end, up to the
    // first one that is still valid. Returns how many went.
    std::size_t purgeExpiredFromLeastRecent()
    {
        std::size_t removed = 0;
        while (!m_order.empty()) {
            const auto front = m_map.find(*m_order.front());
            if (!isExpired(front->second))
                break;
            eraseEntry(front);
            ++removed;
        }
        return removed;
    }

    std::size_t shrink(std::size_t size)
    {
        while (m_map.size() > size)
            eraseLeastRecent();
        return m_map.size();
    }
    void capacity(std::size_t capacity)
    {
        shrink(capacity);
        m_capacity = capacity;
    }

    bool is_valid(const_iterator position) const { return position != m_map.end() && !isExpired(position->second); }
    std::size_t size() const { return m_map.size(); }
    std::size_t capacity() const { return m_capacity; }
    std::size_t space_left() const { return m_capacity - m_map.size(); }
    bool is_empty() const { return m_map.empty(); }
    bool is_full() const { return m_map.size() == m_capacity; }
    Duration timeToLive() const { return m_timeToLive; }
    iterator end() { return m_map.end(); }
    const_iterator end() const { return m_map.end(); }

    // The least recently used key, or null when empty.
    const Key* leastRecentKey() const { return m_order.empty() ? nullptr : m_order.front(); }

private:
    bool isExpired(const Information& information) const
    {
        const double ageMs = double(m_clock() - information.insertedNs) / 1e6;
        return Duration(ageMs) > m_timeToLive;
    }

    bool lastAccessedIs(const Key& key) const { return m_lastAccessed && KeyEqual()(m_lastAccessed->first, key); }

    void touch(iterator position)
    {
        m_order.splice(m_order.end(), m_order, position->second.order);
        m_lastAccessed = &*position;
    }

    iterator eraseEntry(iterator position)
    {
        if (m_lastAccessed == &*position)
            m_lastAccessed = nullptr;
        m_order.erase(position->second.order);
        return m_map.erase(position);
    }

    void eraseLeastRecent()
    {
        if (!m_order.empty())
            eraseEntry(m_map.find(*m_order.front()));
    }

    Map m_map;
    Order m_order;
    typename Map::value_type* m_lastAccessed = nullptr;
    Duration m_timeToLive;
    std::size_t m_capacity;
    MonotonicClock m_clock;
};

} // namespace common::LRU
