/*
 * Checks a cache that stores a whole folder listing under a path and token and cuts requested
 * pages out of it. Each test builds its own cache, stores made-up listings (one test reads a real
 * folder), and turns every lookup into a hit or a miss with a shared helper. Together they cover
 * paging, sort order, eviction, the two ways of forming path keys, letter case, removal and
 * expiry. A real temporary folder is shared by the tests whose keys must resolve on this disk.
 */
#include "remote/filesys/Cache.h"
#include "remote/filesys/FileListing.h"
#include "remote/filesys/FileSysResults.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace remote::filesys;
using std::chrono::hours;

namespace {

// A clock moved by hand, so expiry can be tested without waiting. The returned function captures
// this object's address, so the clock must outlive the cache that uses it and must not be
// relocated meanwhile.
struct ManualClock
{
    std::int64_t nowNs = 5'000'000'000;
    common::LRU::MonotonicClock function()
    {
        return [this] { return nowNs; };
    }
    // One millisecond is 1,000,000 ns, so half an hour adds 1,800,000,000,000, which needs the
    // 64-bit counter.
    void advanceMs(double ms) { nowNs += std::int64_t(ms * 1e6); }
};

// Files are named by their index, \"0\" upwards, so a page's position can be read from its first
// and last names. The size of 77 is a marker that shows whether the field is carried into a page.
FileListResponse listing(const QString& path, int entries, SortFlags sort = DEFAULT_SORT_FLAGS, bool caseSensitive = true)
{
    FileListResponse response;
    response.path = path;
    response.separator = "/";
    response.sortFlags = sort;
    response.total = quint32(entries);
    response.caseSensitive = caseSensitive;
    response.filesSize = 77;
    for (int i = 0; i < entries; ++i) {
        File file;
        file.name = QString::number(i);
        response.list.push_back(file);
    }
    return response;
}

FileListRequest request(const QString& path, quint32 offset, quint32 count, SortFlags sort = DEFAULT_SORT_FLAGS)
{
    FileListRequest asked;
    asked.path = path;
    asked.offset = offset;
    asked.count = count;
    asked.sortFlags = sort;
    return asked;
}

// A hit needs both a non-empty key and a response that differs from a default one.
bool answers(const std::pair<QString, FileListResult>& found)
{
    return !found.first.isEmpty() && found.second.first != FileListResponse();
}

} // namespace

class TestListingCache : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void pagesComeFromOneCachedListing_data()
    {
        QTest::addColumn<quint32>("offset");
        QTest::addColumn<quint32>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("size");
        QTest::newRow("middle page") << 100u << 50u << 100 << 50;
        QTest::newRow("last partial page") << 240u << 50u << 240 << 10;
        QTest::newRow("count 0 takes the rest") << 100u << 0u << 100 << 150;
        // In 32 bits, 249 + 4294967295 would wrap to 248 and end before the offset; the page must
        // instead stop at entry 249.
        QTest::newRow("count beyond 32 bits of offset") << 249u << 4294967295u << 249 << 1;
        // Valid offsets are 0 to 249 here. A first value of -1 marks a row that expects a miss.
        QTest::newRow("offset at the end misses") << 250u << 50u << -1 << 0;
    }

    void pagesComeFromOneCachedListing()
    {
        QFETCH(quint32, offset);
        QFETCH(quint32, count);
        QFETCH(int, first);
        QFETCH(int, size);
        Cache cache(hours(1), 128);
        // All 250 entries are stored at once; the lookup below does the slicing.
        cache.update(m_dir.path(), QString(), FileListResult(listing(m_dir.path(), 250), base::Error()));
        const auto found = cache.lookup(request(m_dir.path(), offset, count));
        QCOMPARE(answers(found), first >= 0);
        if (first < 0) {
            QCOMPARE(found.second.second.errorCode(), base::FAIL);
            return;
        }
        const FileListResponse& page = found.second.first;
        QCOMPARE(page.offset, offset);
        // This echoes what was asked, not what was delivered: the last partial page reports 50 but
        // holds 10 files.
        QCOMPARE(page.requestedCount, count);
        QCOMPARE(page.total, 250u);
        QCOMPARE(page.filesSize, qint64(77));
        QCOMPARE(int(page.list.size()), size);
        QCOMPARE(page.list.front().name, QString::number(first));
        // For the last partial page this is 240 + 10 - 1, so the name is \"249\".
        QCOMPARE(page.list.back().name, QString::number(first + size - 1));
    }

    void anotherOrderMissesAndKeepsTheEntry()
    {
        Cache cache(hours(1), 128);
        cache.update(m_dir.path(), QString(), FileListResult(listing(m_dir.path(), 5), base::Error()));
        QVERIFY(!answers(cache.lookup(request(m_dir.path(), 0, 0, SORT_NONE))));
        // The lookup in another order must not drop the entry, so the original order still hits.
        QVERIFY(answers(cache.lookup(request(m_dir.path(), 0, 0))));
        FileListRequest tree = request(m_dir.path(), 0, 0);
        // The stored listing is not recursive, so it cannot answer for a whole tree.
        tree.recursive = true;
        QVERIFY(!answers(cache.lookup(tree)));
        // Path and order match here; the differing token alone causes the miss.
        QVERIFY(!answers(cache.lookup([&] {
            FileListRequest other = request(m_dir.path(), 0, 0);
            other.token = "t";
            return other;
        }())));
    }

    void the129thKeyEvictsTheLeastRecentlyUsed()
    {
        // The keys are made-up paths, so they are kept as written rather than resolved on disk.
        Cache cache(hours(1), 128, Cache::KeyPaths::AsWritten);
        for (int i = 0; i < 128; ++i) {
            const QString path = QStringLiteral("/p/%1").arg(i);
            cache.update(path, QString(), FileListResult(listing(path, 1), base::Error()));
        }
        // Key 0 is the oldest insertion but was just used: key 1 goes instead.
        QVERIFY(answers(cache.lookup(request("/p/0", 0, 0))));
        cache.update("/p/128", QString(), FileListResult(listing("/p/128", 1), base::Error()));
        // One entry came in and one went out, so the size stays at the limit.
        QCOMPARE(cache.size(), std::size_t(128));
        QVERIFY(answers(cache.lookup(request("/p/0", 0, 0))));
        QVERIFY(!answers(cache.lookup(request("/p/1", 0, 0))));
        QVERIFY(answers(cache.lookup(request("/p/2", 0, 0))));
        QVERIFY(answers(cache.lookup(request("/p/128", 0, 0))));
    }

    void peerPathsAreKeptAsWritten()
    {
        // A peer's listing of a folder that does not exist here, and one
        // whose name exists here with other contents.
        Cache remote(hours(1), 128, Cache::KeyPaths::AsWritten);
        Cache local(hours(1), 128, Cache::KeyPaths::Canonical);
        const QString peerOnly = QStringLiteral("/Volumes/Data/Projects");
        // For a temporary folder /tmp/x this gives /tmp/x/../x, another spelling of the same
        // place.
        const QString dotted = m_dir.path() + QStringLiteral("/../") + QDir(m_dir.path()).dirName();
        // Both caches get identical updates, so any difference below comes from the key mode
        // alone.
        for (Cache* cache : {&remote, &local}) {
            cache->update(peerOnly, QString(), FileListResult(listing(peerOnly, 3), base::Error()));
            cache->update(dotted, QString(), FileListResult(listing(dotted, 2), base::Error()));
        }
        QVERIFY(answers(remote.lookup(request(peerOnly, 0, 0))));
        // Canonical keys need a path that resolves here, so this miss depends on the folder being
        // absent from the test machine.
        QVERIFY(!answers(local.lookup(request(peerOnly, 0, 0))));
        // Here the path resolves on this disk; the peer's never does.
        QVERIFY(answers(local.lookup(request(m_dir.path(), 0, 0))));
        QVERIFY(!answers(remote.lookup(request(m_dir.path(), 0, 0))));
        QVERIFY(answers(remote.lookup(request(dotted, 0, 0))));
    }

    void caseLowering_data()
    {
        QTest::addColumn<bool>("caseSensitive");
        QTest::newRow("case-insensitive volume") << false;
        QTest::newRow("case-sensitive volume") << true;
    }

    void caseLowering()
    {
        QFETCH(bool, caseSensitive);
        Cache cache(hours(1), 128, Cache::KeyPaths::AsWritten);
        const QString stored = QStringLiteral("/Users/Ann/Mixed Case");
        cache.update(stored, QString(),
                     FileListResult(listing(stored, 4, DEFAULT_SORT_FLAGS, caseSensitive), base::Error()));
        const auto exact = cache.lookup(request(stored, 0, 0));
        // The listing's own flag decides whether this spelling reaches the stored entry.
        const auto otherCase = cache.lookup(request(QStringLiteral("/users/ANN/mixed case"), 0, 0));
        QVERIFY(answers(exact));
        QCOMPARE(answers(otherCase), !caseSensitive);
        // The lookup also returns the key it used, lower-cased when the listing ignores case.
        QCOMPARE(exact.first, caseSensitive ? stored : stored.toLower());
    }

    void caseInsensitiveListingOfThisDisk()
    {
        // The listing itself says the volume ignores case; its key is lower-cased.
        QVERIFY(QDir().mkpath(m_dir.filePath("MiXed/Inner")));
        // Forces the flag that getFiles reports, so the result does not depend on the disk running
        // the test.
        setListingCaseSensitivityForTesting(false);
        const QString folder = m_dir.filePath("MiXed");
        Cache cache(hours(1), 128);
        cache.update(folder, QString(), getFiles(folder, DEFAULT_SORT_FLAGS, false));
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the override on for later tests.
        setListingCaseSensitivityForTesting(std::nullopt);
        const auto found = cache.lookup(request(folder, 0, 0));
        QVERIFY(answers(found));
        QCOMPARE(found.first, folder.toLower());
        QVERIFY(!found.second.first.caseSensitive);
        // Erasing by the lower-cased spelling also removes the folder under its original one,
        // since both name one entry.
        cache.erase(folder.toLower(), QString());
        QVERIFY(!answers(cache.lookup(request(folder, 0, 0))));
    }

    void updateWithoutPathOnlyRemoves()
    {
        Cache cache(hours(1), 128);
        cache.update(m_dir.path(), "tok", FileListResult(listing(m_dir.path(), 3), base::Error()));
        QCOMPARE(cache.size(), std::size_t(1));
        // The new response has no path, so the old entry for this path and token goes and nothing
        // replaces it.
        cache.update(m_dir.path(), "tok", FileListResult(FileListResponse(), base::Error(base::FAIL)));
        QVERIFY(cache.is_empty());
        // With the entry already gone, removal reports false.
        QVERIFY(cache.removeFromCache(m_dir.path(), "tok") == false);
    }

    void aFailingLookupPurgesExpiredEntries()
    {
        ManualClock clock;
        Cache cache(hours(1), 128, Cache::KeyPaths::AsWritten, clock.function());
        for (const char* path : {"/a", "/b"})
            cache.update(path, QString(), FileListResult(listing(path, 1), base::Error()));
        clock.advanceMs(30 * 60 * 1000);
        cache.update("/c", QString(), FileListResult(listing("/c", 1), base::Error()));
        clock.advanceMs(30 * 60 * 1000);
        // This hit renews the entry's place in the use order but not its age, so \"/a\" still
        // expires one millisecond later.
        QVERIFY(answers(cache.lookup(request("/a", 0, 0)))); // exactly one hour old
        clock.advanceMs(1);
        // Passing time removes nothing by itself: two entries have expired, yet all three remain
        // until a lookup fails.
        QCOMPARE(cache.size(), std::size_t(3));
        // "/a" was used last: "/b" is at the least recently used end.
        QVERIFY(!answers(cache.lookup(request("/b", 0, 0))));
        // The order from least recently used is \"/b\", \"/c\", \"/a\". The purge drops \"/b\" and
        // stops at \"/c\", which is half an hour old.
        QCOMPARE(cache.size(), std::size_t(2));
        // An expired entry behind a valid one stays until it is replaced or evicted.
        QVERIFY(!answers(cache.lookup(request("/a", 0, 0))));
        QCOMPARE(cache.size(), std::size_t(2));
        QVERIFY(answers(cache.lookup(request("/c", 0, 0))));
    }
};

KV_TEST_MAIN_CORE(TestListingCache)
#include "tst_listingcache.moc"
