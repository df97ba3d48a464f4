// The token pool with real generator threads.

#include "testsupport/TestMain.h"
#include "transfer/tokens/TokenPool.h"

#include <QSet>

class TestTokenPool : public QObject
{
    Q_OBJECT

private slots:
    void capacityIsSharedOutInOrder_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("threads");
        QTest::addColumn<std::vector<qulonglong>>("batches");
        // The rows fit dividing what is left by the batches left: 10000 / 3 = 3333, 6667 / 2 =
        // 3333, then 3334. For 5 over 8 this gives 0 until five batches remain, then 1 each.
        QTest::newRow("10000 over 3") << 10000 << 3 << std::vector<qulonglong>{3333, 3333, 3334};
        QTest::newRow("10000 over 8") << 10000 << 8 << std::vector<qulonglong>(8, 1250);
        QTest::newRow("5 over 8") << 5 << 8 << std::vector<qulonglong>{0, 0, 0, 1, 1, 1, 1, 1};
    }

    void capacityIsSharedOutInOrder()
    {
        QFETCH(int, capacity);
        QFETCH(int, threads);
        QFETCH(std::vector<qulonglong>, batches);
        TokenPool pool(qulonglong(capacity), nullptr, threads);
        QCOMPARE(pool.batchSizes(), batches);
    }

    void tokensAreDistinctAcrossBatches()
    {
        // Capacity 5 over 8: empty batches are skipped, the next one drawn.
        TokenPool pool(5, nullptr, 8);
        QSet<QString> seen;
        // 40 draws are eight times the capacity, so the pool has to go on producing, without
        // repeating a token.
        for (int i = 0; i < 40; ++i) {
            const QString token = pool.generateToken();
            QCOMPARE(token.size(), 17);
            QVERIFY(!seen.contains(token));
            seen.insert(token);
        }
    }

    void aWholeBatchComesFromOneThread()
    {
        // Three batches of 1000: 2500 draws use up two and reach into the third. The set is that
        // large only if no token came twice.
        TokenPool pool(3000, nullptr, 3);
        QSet<QString> seen;
        for (int i = 0; i < 2500; ++i)
            seen.insert(pool.generateToken());
        QCOMPARE(seen.size(), 2500);
    }

    void emptyPoolGivesNothing()
    {
        // With no capacity the call must return an empty string instead of waiting for a batch.
        TokenPool pool(0, nullptr, 2);
        QCOMPARE(pool.generateToken(), QString());
    }

    void destructionWaitsForEveryThread()
    {
        QAtomicInt finished = 0;
        {
            // 100000 tokens per thread keep all four busy through the checks below.
            TokenPool pool(400000, nullptr, 4); // still building when it goes
            QCOMPARE(int(pool.threads().size()), 4);
            for (QThread* thread : pool.threads()) {
                QVERIFY(thread->isRunning());
                // A direct connection counts in the finishing thread itself, hence the atomic. A
                // queued one would need this thread's event loop, which doesn't run before the
                // count is read.
                connect(thread, &QThread::finished, thread, [&finished] { finished.ref(); }, Qt::DirectConnection);
            }
        }
        QCOMPARE(finished.loadAcquire(), 4);
        TokenPool again(10, nullptr, 2);
        QCOMPARE(again.generateToken().size(), 17);
    }
};


KV_TEST_MAIN_CORE(TestTokenPool)
#include "tst_tokenpool.moc"
