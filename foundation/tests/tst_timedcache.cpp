/*
 * Checks the timed LRU cache against a clock moved by hand, so expiry can be tested to the
 * millisecond without sleeping. The tests that depend on time pass the clock's function to the
 * cache, then alternate inserts, clock steps and queries. Statement order matters inside a test,
 * because a successful find also refreshes the entry's place in the eviction order.
 */
#include "foundation/common/TimedCache.h"
#include "testsupport/TestMain.h"

#include <QString>
#include <QtTest>

using common::LRU::TimedCache;

namespace {

struct QStringHash
{
    std::size_t operator()(const QString& key) const { return qHash(key); }
};

// A clock the test moves by hand, in milliseconds.
struct ManualClock
{
    std::int64_t nowNs = 1'000'000'000;
    common::LRU::MonotonicClock function()
    {
        // The lambda captures `this`, so the clock must outlive the cache and stay at the same
        // address. The tests declare the clock first, which destroys it last.
        return [this] { return nowNs; };
    }
    // The field counts nanoseconds: advanceMs(60) adds 60,000,000.
    void advanceMs(double ms) { nowNs += std::int64_t(ms * 1e6); }
};

using Cache = TimedCache<QString, int, std::chrono::duration<double, std::milli>, QStringHash>;

} // namespace

class TestTimedCache : public QObject
{
    Q_OBJECT

private slots:
    void entryOfExactlyTheLifetimeIsValid()
    {
        ManualClock clock;
        Cache cache(std::chrono::duration<double, std::milli>(1000), 4, clock.function());
        cache.insert("k", 7);
        clock.advanceMs(1000);
        QVERIFY(cache.find("k") != cache.end());
        QVERIFY(cache.contains("k"));
        QCOMPARE(cache.lookup("k"), 7);
        // Now 1001 ms old against a lifetime of 1000: the limit itself still counts as valid, one
        // step past it does not.
        clock.advanceMs(1);
        QVERIFY(cache.find("k") == cache.end());
        QVERIFY(!cache.contains("k"));
        // The last-accessed shortcut tells an expired key apart from a missing one.
        QVERIFY_EXCEPTION_THROWN(cache.lookup("k"), common::LRU::Error::KeyExpired);
        QVERIFY_EXCEPTION_THROWN(cache.lookup("other"), common::LRU::Error::KeyNotFound);
        // Expired entries stay until purged or evicted.
        QCOMPARE(cache.size(), std::size_t(1));
    }

    void fullCacheEvictsTheLeastRecentlyUsed()
    {
        ManualClock clock;
        Cache cache(std::chrono::duration<double, std::milli>(1e9), 3, clock.function());
        cache.insert("a", 1);
        cache.insert("b", 2);
        cache.insert("c", 3);
        QVERIFY(cache.is_full());
        QVERIFY(cache.find("a") != cache.end()); // now b is the oldest use
        const auto [created, position] = cache.insert("d", 4);
        QVERIFY(created);
        QCOMPARE(position->second.value, 4);
        QVERIFY(cache.find("b") == cache.end());
        // Each find refreshes its key in the order a, c, d, which leaves "a" as the least recent
        // for the last check.
        for (const char* kept : {"a", "c", "d"})
            QVERIFY2(cache.find(kept) != cache.end(), kept);
        QCOMPARE(cache.size(), std::size_t(3));
        QCOMPARE(*cache.leastRecentKey(), QStringLiteral("a"));
    }

    void replacingKeepsTheFirstInsertionTime()
    {
        ManualClock clock;
        Cache cache(std::chrono::duration<double, std::milli>(100), 2, clock.function());
        cache.insert("k", 1);
        clock.advanceMs(60);
        const auto [created, position] = cache.insert("k", 2);
        QVERIFY(!created);
        QCOMPARE(position->second.value, 2);
        // The entry is now 120 ms old, past its 100. Had the second insert restarted its age, it
        // would be 60 and still be found.
        clock.advanceMs(60);
        QVERIFY(cache.find("k") == cache.end());
    }

    void capacityZeroStoresNothing()
    {
        Cache cache(std::chrono::duration<double, std::milli>(100), 0);
        const auto [created, position] = cache.insert("k", 1);
        QVERIFY(!created);
        QVERIFY(position == cache.end());
        QVERIFY(cache.is_empty());
    }

    void erasingAndPurging()
    {
        ManualClock clock;
        Cache cache(std::chrono::duration<double, std::milli>(100), 8, clock.function());
        cache.insert("old1", 1);
        cache.insert("old2", 2);
        clock.advanceMs(50);
        cache.insert("young", 3);
        cache.insert("last", 4);
        clock.advanceMs(60);
        // The old entries are 110 ms old and past the limit of 100, the other two only 60.
        QCOMPARE(cache.purgeExpiredFromLeastRecent(), std::size_t(2));
        QCOMPARE(cache.size(), std::size_t(2));
        QVERIFY(cache.erase("young"));
        QVERIFY(!cache.erase("young"));
        // A missing key is an ordinary false, but the end iterator is an error and throws.
        QVERIFY_EXCEPTION_THROWN(cache.erase(cache.end()), common::LRU::Error::InvalidIterator);
        // "last" is still stored here; lowering the capacity evicts at once instead of waiting for
        // an insert.
        cache.capacity(0);
        QVERIFY(cache.is_empty());
    }
};

KV_TEST_MAIN_CORE(TestTimedCache)
#include "tst_timedcache.moc"
