/*
 * Builds a DeviceNameOrder from seeded random names and, after each batch of additions, renames
 * and removals, compares its ranks with a std::sort by DeviceNameOrder::less. Order keeps the
 * devices, the pointers still placed and the last rank told for each, so a change must go through
 * its methods to reach the order and the lists together. Ranks are compared after settle();
 * fault() then returns the first mismatch as text.
 */
#include "signalling/devices/DeviceNameOrder.h"
#include "testsupport/TestMain.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

// The name order's ranks against a plain sort of the same devices, through
// pages that land scattered, pages that crowd into one place, renames and
// removals.
class TestDeviceNameOrder : public QObject {
    Q_OBJECT

    struct Order {
        DeviceNameOrder order;
        // A deque, because emplace_back() leaves the addresses of earlier elements valid, and the
        // order, listed and told hold raw pointers to them. A removed device stays here until the
        // Order goes.
        std::deque<NameRankedDevice> devices;
        std::vector<NameRankedDevice*> listed;
        std::map<NameRankedDevice*, quint32> told; // the last rank ranked() told of

        NameRankedDevice* add(const QString& name, int id)
        {
            devices.emplace_back();
            NameRankedDevice& device = devices.back();
            device.info = std::make_shared<DeviceInfo>();
            device.info->id = id;
            device.info->mdmToken = QString("t%1").arg(id);
            rename(&device, name);
            listed.push_back(&device);
            return &device;
        }

        void rename(NameRankedDevice* device, const QString& name)
        {
            // The name is written before place(), which serves a first placing and a move alike.
            // add() fills in info before it gets here, since equal names are ordered by id.
            device->foldedDisplayName = name;
            order.place(device);
        }

        void remove(NameRankedDevice* device)
        {
            order.remove(device);
            // The device must be listed: erase() on the end iterator is undefined.
            listed.erase(std::find(listed.begin(), listed.end(), device));
            told.erase(device);
        }

        void settle()
        {
            // A device the callback does not name keeps its old entry in told, so fault() notices
            // a rank that changed without being told.
            order.settle([this](NameRankedDevice* device) { told[device] = device->nameRank; });
        }

        // Empty when the ranks follow the names and ranked() told of each.
        QString fault() const
        {
            std::vector<NameRankedDevice*> sorted = listed;
            std::sort(sorted.begin(), sorted.end(), DeviceNameOrder::less);
            if (order.size() != sorted.size())
                return QString("%1 in the order, %2 listed").arg(order.size()).arg(sorted.size());
            for (size_t i = 0; i < sorted.size(); ++i) {
                const NameRankedDevice* device = sorted[i];
                if (device->awaitingPlace || !device->inNameOrder)
                    return "unsettled " + device->foldedDisplayName;
                if (device->nameRank >= order.rankLimit())
                    return "rank past the limit: " + device->foldedDisplayName;
                // Comparing neighbours is enough for the whole list, and >= makes two equal ranks
                // a fault as well.
                if (i > 0 && sorted[i - 1]->nameRank >= device->nameRank)
                    return "out of order: " + sorted[i - 1]->foldedDisplayName + " " + device->foldedDisplayName;
                const auto it = told.find(const_cast<NameRankedDevice*>(device));
                if (it == told.end() || it->second != device->nameRank)
                    return "rank not told: " + device->foldedDisplayName;
            }
            return {};
        }
    };

private slots:
    void ranksFollowTheNames_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<bool>("crowded");
        QTest::newRow("scattered pages into a long list") << 5000 << 300 << false;
        QTest::newRow("pages into an empty list") << 0 << 200 << false;
        QTest::newRow("crowded pages") << 500 << 100 << true;
        QTest::newRow("single devices") << 300 << 1 << false;
    }

    void ranksFollowTheNames()
    {
        QFETCH(int, listed);
        QFETCH(int, pageSize);
        QFETCH(bool, crowded);
        // A fixed seed gives the same run each time, so a failing round can be repeated.
        std::mt19937 random(5);
        Order order;
        int next = 0;
        // Pads to five digits, so 42 becomes "n00042".
        auto name = [&] { return QString("n%1").arg(random() % 100000, 5, 10, QChar('0')); };
        for (int i = 0; i < listed; ++i)
            order.add(name(), next++);
        order.settle();
        QCOMPARE(order.fault(), QString());

        // Grows through the rounds without a reset: 10 rounds of 100 names end at 1001 characters.
        QString crowd = "m";
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < pageSize; ++i) {
                // Each crowded name sorts right before the one added last.
                if (crowded)
                    crowd += QChar('a' + round % 3);
                order.add(crowded ? crowd : name(), next++);
            }
            // A few renamed and removed, and in some rounds many renamed,
            // some to the name of a device listed (ties go by id).
            const int renamed = round % 3 == 2 ? 100 : 3;
            // Rounds 2, 5 and 8 rename 100 devices. The test for an empty list keeps the modulo
            // below from dividing by zero.
            for (int i = 0; i < renamed && !order.listed.empty(); ++i) {
                NameRankedDevice* device = order.listed[random() % order.listed.size()];
                const NameRankedDevice* twin = order.listed[random() % order.listed.size()];
                // Odd turns copy a listed name; twin may be the device itself, which is then
                // placed again under the same name.
                order.rename(device, i % 2 ? twin->foldedDisplayName : name());
            }
            if (order.listed.size() > 2)
                order.remove(order.listed[random() % order.listed.size()]);
            order.settle();
            QVERIFY2(order.fault().isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(order.fault())));
        }
    }
};

KV_TEST_MAIN_CORE(TestDeviceNameOrder)
#include "tst_devicenameorder.moc"
