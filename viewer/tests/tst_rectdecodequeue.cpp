// The decode queue's workers: what wakes a sleeping worker, and who decodes
// what. A worker woken with nothing to start costs a wake-up and a spin, on
// every update.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RectDecodeQueue.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using FenViewer::RectDecodeQueue;

namespace {

constexpr int kWorkers = 4;

bool allAsleep(const RectDecodeQueue& queue)
{
    return QTest::qWaitFor([&] { return queue.sleepingWorkers() == queue.workers(); }, 20000);
}

} // namespace

class TstRectDecodeQueue : public QObject
{
    Q_OBJECT

private slots:
    // Rectangles apart from each other (a video frame's tiles), then
    // rectangles over the first (that wait for it); the workers called for
    // the ones apart start theirs and hold them until the decoding thread
    // waits for the update.
    void callsAWorkerOnlyForARectangleItCanStart_data()
    {
        QTest::addColumn<int>("apart");
        QTest::addColumn<int>("behind");
        QTest::addColumn<int>("wakeUps");
        QTest::newRow("a lone rectangle, left to the decoding thread") << 1 << 0 << 0;
        QTest::newRow("two apart") << 2 << 0 << 1;
        QTest::newRow("a frame of four tiles") << 4 << 0 << 3;
        QTest::newRow("more tiles than workers") << 9 << 0 << kWorkers;
        QTest::newRow("three over the first") << 1 << 3 << 0;
        QTest::newRow("more over the first than the queue holds") << 1 << 150 << 0;
    }

    void callsAWorkerOnlyForARectangleItCanStart()
    {
        QFETCH(int, apart);
        QFETCH(int, behind);
        QFETCH(int, wakeUps);
        // What the rectangles touch outlives the queue, which lets them go
        // before it waits for them however the test ends.
        std::atomic<bool> release {wakeUps == 0};
        std::atomic<int> started {0}, onWorkers {0};
        std::mutex lock;
        std::vector<int> behindOrder;
        RectDecodeQueue queue(kWorkers);
        struct LetGo {
            std::atomic<bool>& release;
            ~LetGo() { release = true; }
        } letGo {release};
        QVERIFY(allAsleep(queue));

        const auto me = std::this_thread::get_id();
        const auto rect = [&](int behindIndex) {
            return [&, behindIndex](std::string*) {
                ++started;
                if (std::this_thread::get_id() != me)
                    ++onWorkers;
                while (!release)
                    std::this_thread::yield();
                if (behindIndex >= 0) {
                    std::lock_guard<std::mutex> guard(lock);
                    behindOrder.push_back(behindIndex);
                }
                return true;
            };
        };
        for (int i = 0; i < apart; ++i)
            queue.submit({i * 10, 0, 8, 8}, 0, 0, rect(-1));
        for (int i = 0; i < behind; ++i)
            queue.submit({2, 2, 4, 4}, 0, 0, rect(i));
        QVERIFY(QTest::qWaitFor([&] { return onWorkers == wakeUps; }, 20000));
        release = true;
        QVERIFY(queue.waitAll());
        QVERIFY(allAsleep(queue));

        QCOMPARE(started.load(), apart + behind);
        QCOMPARE(queue.wakeUps(), uint64_t(wakeUps));
        if (wakeUps == 0)
            QCOMPARE(onWorkers.load(), 0);
        std::vector<int> inOrder;
        for (int i = 0; i < behind; ++i)
            inOrder.push_back(i);
        QVERIFY(behindOrder == inOrder);
    }

    // Frame after frame, the second tile goes to the worker that fell asleep
    // last: its caches still hold that part of the screen. The first tile,
    // left to the decoding thread, lasts until the second has started.
    void callsTheWorkerThatSleptLast()
    {
        std::mutex lock;
        std::vector<std::thread::id> secondTile;
        std::atomic<bool> started {false};
        RectDecodeQueue queue(kWorkers);
        QVERIFY(allAsleep(queue));
        for (int frame = 0; frame < 4; ++frame) {
            started = false;
            queue.submit({0, 0, 8, 8}, 0, 0, [&](std::string*) {
                return QTest::qWaitFor([&] { return started.load(); }, 20000);
            });
            queue.submit({10, 0, 8, 8}, 0, 0, [&](std::string*) {
                std::lock_guard<std::mutex> guard(lock);
                secondTile.push_back(std::this_thread::get_id());
                started = true;
                return true;
            });
            QVERIFY(queue.waitAll());
            QVERIFY(allAsleep(queue));
        }
        QCOMPARE(secondTile.size(), size_t(4));
        QVERIFY(secondTile[0] != std::this_thread::get_id());
        for (const std::thread::id& worker : secondTile)
            QVERIFY(worker == secondTile[0]);
    }
};

KV_TEST_MAIN_CORE(TstRectDecodeQueue)
#include "tst_rectdecodequeue.moc"
