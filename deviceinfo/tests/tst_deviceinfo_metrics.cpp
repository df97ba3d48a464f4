// The performance figures of a device-information tab: number and unit
// texts, the CPU, memory and disk models, the disk list, and the adapters
// that turn portal and host answers into data maps.

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/MetricTexts.h"
#include "deviceinfo/models/QmlPerformanceMetricsModel.h"
#include "deviceinfo/models/UnitNames.h"
#include "deviceinfo/view/QmlDeviceDetailDataAdapter.h"
#include "deviceinfo/view/QmlDeviceMetricsDataAdapter.h"
#include "testsupport/TestMain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace qml::device_info;
using namespace qml::device_info::performance_metrics_keys;

namespace {

// The cast comes before the shift, so sizes are computed in 64 bits. 16 * GiB is 17179869184,
// which a 32-bit integer cannot hold.
constexpr quint64 GiB = quint64(1) << 30;

// Builds one disk entry as the models take it from a map. Capacity and use are put in even when
// zero, but the identifier and the label are left out when their QString is null. So disk("") has
// an identifier that is empty, while disk(QString()) has no identifier key, and the tests need
// both cases.
QVariantMap disk(const QString& id, const QString& label = QString(), quint64 capacity = 0, quint64 used = 0)
{
    QVariantMap map{{kDiscCapacity, capacity}, {kDiscUsed, used}};
    if (!id.isNull())
        map.insert(kDiscId, id);
    if (!label.isNull())
        map.insert(kDiscLable, label);
    return map;
}

// Reads the names through the rows of the list model, the way a view gets at them, rather than
// from disks(). A row whose entry is not a QmlDiscUsageModel gives "?", so a bad row fails the
// comparison with its position visible instead of crashing the test.
QStringList shownDisks(const QmlPerformanceMetricsModel& model)
{
    QStringList names;
    for (int row = 0; row < model.diskUsage()->count(); ++row) {
        auto* d = qobject_cast<QmlDiscUsageModel*>(
            model.diskUsage()->getProperty(row, kDiskUsageModelEntry).value<QObject*>());
        names.append(d ? d->displayedName() : QStringLiteral("?"));
    }
    return names;
}

} // namespace

// Checks the figures from the bottom up: first the text helpers, then each gauge fed from maps,
// then the disk list, and last the adapters that produce such maps. Qt Test calls the private
// slots one after the other and runs a slot once per row when a slot of the same name ending in
// _data exists. Each test builds its own models, so no test depends on what another left behind.
class TestDeviceInfoMetrics : public QObject
{
    Q_OBJECT

private slots:
    // --- texts ---

    void roundStr_data()
    {
        // The rows fit a precision that counts the digits before the point too: 2.44 at precision
        // 2 has one whole digit, which leaves one decimal and gives "2.4". Precision 0 gives whole
        // numbers.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::newRow("no decimals") << 37.4 << 0 << "37";
        QTest::newRow("a decimal") << 2.44 << 2 << "2.4";
        // Rounding adds a whole digit here: 9.96 to one decimal is 10.0, and the trailing zero is
        // dropped with its point.
        QTest::newRow("rounds up to a whole") << 9.96 << 2 << "10";
        // The zero before the point counts as a digit, so one decimal is left and 0.04 becomes
        // "0". Counting significant digits alone would give "0.04" instead.
        QTest::newRow("rounds down to zero") << 0.04 << 2 << "0";
        // The whole part is not cut to the precision: the result is 124 and not 120, though it has
        // three digits where two were asked for.
        QTest::newRow("whole part wider") << 123.7 << 2 << "124";
        // Two whole digits leave one decimal, so 19.999 becomes 20.0 and is shown as "20".
        QTest::newRow("three digits") << 19.999 << 3 << "20";
        QTest::newRow("exactly the digits") << 100.0 << 3 << "100";
        QTest::newRow("a half goes up") << 37.5 << 0 << "38";
        QTest::newRow("two decimals") << 1.25 << 3 << "1.25";
    }

    void roundStr()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, text);
        // The call is qualified because this slot has the same name and would hide the free
        // function inside the class.
        QCOMPARE(qml::device_info::roundStr(value, precision), text);
    }

    void memorySizes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        // Sizes go in steps of 1024, so 1023 is still bytes and 1024 is the first kilobyte.
        // 1610612736 is 1.5 times 2 to the power of 30, hence "1.5 GB".
        QTest::newRow("bytes") << quint64(1023) << "1023 B";
        QTest::newRow("a kilobyte") << quint64(1024) << "1 KB";
        QTest::newRow("one and a half GB") << quint64(1610612736) << "1.5 GB";
        QTest::newRow("sixteen GB") << quint64(17179869184ull) << "16 GB";
        // The largest 64-bit value is one less than 16 times 2 to the power of 60. It rounds up to
        // "16 EB", so the units must reach that far.
        QTest::newRow("the largest") << std::numeric_limits<quint64>::max() << "16 EB";
    }

    void memorySizes()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(memorySizeStr(bytes), text);
    }

    void units_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("maxUnit");
        QTest::addColumn<int>("minUnit");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        // The unit is a power of 1000: 3 stands for GHz, 0 for Hz and -4 for pHz. The two limits
        // bound the choice at both ends.
        QTest::newRow("gigahertz") << 2.4e9 << 3 << -4 << 3 << "GHz";
        // 5e12 Hz would be terahertz, unit 4, but the upper limit of 3 holds it at GHz.
        QTest::newRow("capped at giga") << 5e12 << 3 << -4 << 3 << "GHz";
        QTest::newRow("megahertz") << 8e8 << 3 << -4 << 2 << "MHz";
        // Zero has no magnitude to choose a unit by. It must stay at plain Hz and not slide down
        // to the lower limit.
        QTest::newRow("zero") << 0.0 << 3 << -4 << 0 << "Hz";
        // 1e-15 would belong to unit -5, so the lower limit of -4 applies.
        QTest::newRow("below the least") << 1e-15 << 3 << -4 << -4 << "pHz";
        QTest::newRow("no range") << 50.0 << 1 << 1 << 1 << "kHz";
    }

    void units()
    {
        QFETCH(double, hz);
        QFETCH(int, maxUnit);
        QFETCH(int, minUnit);
        QFETCH(int, unit);
        QFETCH(QString, name);
        // 99 is no unit of the table, so a call that leaves the output unwritten fails the
        // comparison below.
        int chosen = 99;
        QCOMPARE(app::strings::selectFrequencyUnit(hz, &chosen, maxUnit, minUnit), name);
        QCOMPARE(chosen, unit);

        // The last argument is the step between units and the divisor comes back with the name.
        // With a step of 1000, 999 stays in bytes with divisor 1, and 1500000 gives "MB" with
        // divisor 1000000. These checks use no column, so they repeat with each row.
        unsigned long long divisor = 0;
        QCOMPARE(app::strings::selectMemorySizeUnit(999, &divisor, 1000), QString("B"));
        QCOMPARE(divisor, 1ull);
        QCOMPARE(app::strings::selectMemorySizeUnit(1500000, &divisor, 1000), QString("MB"));
        QCOMPARE(divisor, 1000000ull);
        // With a step of 512 the answer is plain bytes, although 5000 is more than nine times that
        // step.
        QCOMPARE(app::strings::selectMemorySizeUnit(5000, &divisor, 512), QString("B"));
    }

    // --- gauges ---

    void memoryUsage()
    {
        QmlMemoryUsageModel memory;
        QCOMPARE(memory.usage(), QString("N/A"));
        // -1 marks a percentage that is not known, which keeps it apart from a real 0 percent.
        // Both texts show it as "N/A".
        QCOMPARE(memory.percentage(), -1.0);
        QCOMPARE(memory.percentageStr(), QString("N/A"));

        // 12884901888 bytes are 12 GiB, and 12 of 16 is 75 percent.
        memory.updateFromMap({{kMemoryUsed, 12884901888ull}, {kMemoryCapacity, 17179869184ull}}, QmlIMetric::Merge);
        QCOMPARE(memory.usage(), QString("12 GB used of 16 GB"));
        QCOMPARE(memory.percentage(), 75.0);
        QCOMPARE(memory.percentageStr(), QString("75%"));

        // Merge keeps what the map lacks or cannot give.
        memory.updateFromMap({{kMemoryCapacity, std::numeric_limits<double>::quiet_NaN()}, {kMemoryUsed, -5}},
                             QmlIMetric::Merge);
        // A capacity that is not a number and a negative use are both refused, so 12 of 16 GB
        // still stands. Had the -5 been turned into an unsigned number, it would have become a
        // huge amount of used memory.
        QCOMPARE(memory.percentageStr(), QString("75%"));

        // More used than there is raises the capacity.
        memory.updateFromMap({{kMemoryUsed, 20 * GiB}}, QmlIMetric::Merge);
        // The capacity was 16 GB. It follows the 20 GB in use, so the gauge ends at 100 percent
        // and not at 125.
        QCOMPARE(memory.usage(), QString("20 GB used of 20 GB"));
        QCOMPARE(memory.percentageStr(), QString("100%"));

        // Replace takes a missing key as unknown. The same empty map with Merge would have left
        // the figures as they were.
        memory.updateFromMap({}, QmlIMetric::Replace);
        QCOMPARE(memory.usage(), QString("N/A"));
    }

    void cpuUsage()
    {
        QmlCpuUsageModel cpu;
        // Before its first update this gauge has empty texts, unlike the memory gauge with its
        // "N/A".
        QVERIFY(cpu.percentageStr().isEmpty());
        QVERIFY(cpu.frequencyStr().isEmpty());
        QCOMPARE(cpu.maxPercentage(), 100.0);
        QSignalSpy percentage(&cpu, &QmlCpuUsageModel::percentageChanged);
        QSignalSpy text(&cpu, &QmlCpuUsageModel::percentageStrChanged);

        // The map gives the frequency in MHz and the model holds it in Hz: 2400 becomes 2.4e9. The
        // percentage keeps its fraction and only its text is rounded, from 37.5 to "38%".
        cpu.updateFromMap({{kCpuPercentage, 37.5}, {kCpuFrequency, 2400}, {kCpuMaxPercentage, 100}}, QmlIMetric::Merge);
        QCOMPARE(cpu.percentageStr(), QString("38%"));
        QCOMPARE(cpu.frequencyStr(), QString("2.4 GHz"));
        QCOMPARE(cpu.frequency(), 2.4e9);
        cpu.updateFromMap({{kCpuPercentage, 37.5}}, QmlIMetric::Merge);
        // The first update moved the percentage from 0 to 37.5. The second brought the same value
        // and must not notify, so both counts stay at 1.
        QCOMPARE(percentage.count(), 1);
        QCOMPARE(text.count(), 1);

        cpu.updateFromMap({{kCpuFrequency, 800}}, QmlIMetric::Merge);
        QCOMPARE(cpu.frequencyStr(), QString("800 MHz"));
        cpu.updateFromMap({{kCpuFrequency, 0}}, QmlIMetric::Merge);
        // A frequency of zero that was reported is a figure and shows as "0 Hz".
        QCOMPARE(cpu.frequencyStr(), QString("0 Hz"));

        // What is not finite is not a figure.
        cpu.updateFromMap({{kCpuPercentage, std::numeric_limits<double>::infinity()},
                           {kCpuMaxPercentage, std::numeric_limits<double>::quiet_NaN()}},
                          QmlIMetric::Merge);
        QCOMPARE(cpu.percentage(), 37.5);
        QCOMPARE(cpu.maxPercentage(), 100.0);

        // Replace puts the maximum back to 100 and not to 0. The frequency becomes a known zero,
        // so its text is "0 Hz" and not the empty text of a new model.
        cpu.updateFromMap({}, QmlIMetric::Replace);
        QCOMPARE(cpu.percentage(), 0.0);
        QCOMPARE(cpu.maxPercentage(), 100.0);
        QCOMPARE(cpu.frequencyStr(), QString("0 Hz"));
    }

    void diskNames()
    {
        QmlDiscUsageModel d;
        d.setDiscId("C:");
        QCOMPARE(d.displayedName(), QString("C:"));
        d.setLabel("System");
        QCOMPARE(d.displayedName(), QString("C: (System)"));
        // The label goes first, which leaves "C:" as the name. Emptying the identifier then leaves
        // nothing to build a name from, and the last name stays.
        d.setLabel("");
        d.setDiscId("");
        QCOMPARE(d.displayedName(), QString("C:"));
        d.setLabel("Data");
        // The name is the label alone, which shows that the identifier was really emptied above.
        // Otherwise this would read "C: (Data)".
        QCOMPARE(d.displayedName(), QString("Data"));
    }

    void diskTickWithSameValuesNotifiesNothing_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("replace") << int(QmlIMetric::Replace);
        QTest::newRow("merge") << int(QmlIMetric::Merge);
    }

    void diskTickWithSameValuesNotifiesNothing()
    {
        QFETCH(int, method);
        const auto how = QmlIMetric::UpdateMethod(method);
        QmlDiscUsageModel d;
        const QVariantMap tick = disk("C:", "System", 200, 50);
        // Both rows of the test fill the model with Replace, so they start from the same state and
        // differ only in the later updates.
        d.updateFromMap(tick, QmlIMetric::Replace);
        QCOMPARE(d.displayedName(), QString("C: (System)"));

        // Every property's change signal, counted by name.
        std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> spies;
        // The walk starts at property 0 and so takes in inherited properties as well. A property
        // added later is watched without a change here.
        const QMetaObject* meta = d.metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // The spy is given the signal as a string, and "2" is the code that the SIGNAL macro
            // puts before a signature. Each spy is held by pointer because a QSignalSpy cannot be
            // copied or moved when the vector grows.
            if (property.hasNotifySignal())
                spies.emplace_back(property.name(), std::make_unique<QSignalSpy>(
                                                        &d, "2" + property.notifySignal().methodSignature()));
        }
        // Without spies the checks below would pass without testing anything.
        QVERIFY(spies.size() >= 6);
        // Gives the names of the properties that notified since the last call and resets the
        // counts, so each call covers just the updates before it. The names come in the order of
        // the properties, not in the order of the signals.
        const auto notified = [&spies] {
            QStringList names;
            for (auto& [name, spy] : spies) {
                if (spy->count() > 0)
                    names << QString::fromLatin1(name);
                spy->clear();
            }
            return names;
        };

        // For Replace this rules out resetting the values first and filling them in again, since
        // both steps would notify although the end result is the same.
        d.updateFromMap(tick, how);
        d.updateFromMap(tick, how);
        QCOMPARE(notified(), QStringList());

        QVariantMap relabelled = tick;
        relabelled.insert(kDiscLable, "Data");
        d.updateFromMap(relabelled, how);
        QCOMPARE(d.displayedName(), QString("C: (Data)"));
        // One new value gives two notifications, because the displayed name is derived from the
        // label. Identifier, capacity and use are the same as before and stay silent.
        QCOMPARE(notified(), (QStringList{"label", "displayedName"}));
    }

    // --- the disk list ---

    void disksAreSortedAndKeepTheirModels()
    {
        QmlPerformanceMetricsModel metrics;
        metrics.update({{kDiskList, QVariantList{disk("D:", QString(), 100, 10), disk("C:", "System", 200, 50)}}});
        QCOMPARE(shownDisks(metrics), (QStringList{"C: (System)", "D:"}));
        // The bare pointer is kept to tell later whether the disk still has the same model object,
        // and not a new one with equal values.
        QmlDiscUsageModel* c = metrics.disks().front().get();
        QCOMPARE(c->percentage(), 25.0);

        // The spies are set after the first fill, so they count just the row changes of the next
        // update.
        QSignalSpy removed(metrics.diskUsage(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(metrics.diskUsage(), &QAbstractItemModel::rowsInserted);
        metrics.update({{kDiskList, QVariantList{disk("C:", "System", 200, 100)}}});
        QCOMPARE(shownDisks(metrics), (QStringList{"C: (System)"}));
        QCOMPARE(metrics.disks().front().get(), c);
        QCOMPARE(c->percentage(), 50.0);
        // D: leaves as one removed row. C: is updated in place, from 50 to 100 of 200, so its row
        // is neither taken out nor put in again.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 0);

        // A new disk comes in at its sorted place, the others stay.
        metrics.update({{kDiskList, QVariantList{disk("E:"), disk("C:", "System"), disk("A:")}}});
        QCOMPARE(shownDisks(metrics), (QStringList{"A:", "C: (System)", "E:"}));
        QCOMPARE(metrics.disks()[1].get(), c);

        // Entries without an identifier add nothing.
        metrics.update({{kDiskList, QVariantList{disk(""), disk(QString()), 7, disk("C:")}}});
        // An empty identifier, a missing one and a number in place of a map are skipped. A: and E:
        // go because the new list does not name them. C: keeps its label although the entry has
        // none, so a disk already in the list is merged and not reset.
        QCOMPARE(shownDisks(metrics), (QStringList{"C: (System)"}));

        // A map without a disk list empties the list, where the other gauges keep their figures.
        metrics.update({{kMemoryUsed, 1}});
        QCOMPARE(metrics.diskUsage()->count(), 0);
        QVERIFY(metrics.disks().empty());
    }

    // The list's own members keep row i and disk i together.
    void theDiskListMembersKeepRowsAndModelsTogether()
    {
        using DiskPtr = qml::QmlSmartPointer<QmlDiscUsageModel>;
        const auto named = [](const QString& id) {
            DiskPtr d(new QmlDiscUsageModel);
            d->setDiscId(id);
            return d;
        };
        // Compares the sizes first, so that the loop cannot index past the end of disks(). It then
        // compares objects and not names, because two disks with equal names would hide a row that
        // points to the wrong model.
        const auto rowsMatchDisks = [](const QmlPerformanceMetricsModel& m) {
            if (std::size_t(m.diskUsage()->count()) != m.disks().size())
                return false;
            for (int row = 0; row < m.diskUsage()->count(); ++row) {
                if (m.diskUsage()->getProperty(row, kDiskUsageModelEntry).value<QObject*>() != m.disks()[row].get())
                    return false;
            }
            return true;
        };
        QmlPerformanceMetricsModel metrics;
        metrics.append_disk(named("C:"));
        metrics.append_disk(named("E:"));
        // The list goes from C, E to C, D, E and then to A, C, D, E. The positions are chosen to
        // keep it sorted, which the binary search below needs.
        metrics.insert_disk(1, named("D:"));
        metrics.insert_disk(0, named("A:"));
        // Position 9 is past the end, -1 is before the start, and the last call passes a null
        // pointer. None of the three may add a row or a disk.
        metrics.insert_disk(9, named("Z:"));
        metrics.insert_disk(-1, named("Y:"));
        metrics.append_disk(DiskPtr());
        QCOMPARE(shownDisks(metrics), (QStringList{"A:", "C:", "D:", "E:"}));
        QVERIFY(rowsMatchDisks(metrics));

        // The names cover the first, the last and both middle places, so the search has to reach
        // each end of the list.
        for (const char* id : {"A:", "C:", "D:", "E:"})
            QVERIFY2(metrics.binary_search_disk(id), id);
        // The misses fall between two disks, after the last, on an empty text and before the
        // first, as "0:" sorts below "A:".
        for (const char* id : {"B:", "F:", "", "0:"})
            QVERIFY2(!metrics.binary_search_disk(id), id);

        // Row 1 is C:, and row 7 does not exist and is ignored.
        metrics.remove_disk(1);
        metrics.remove_disk(7);
        QCOMPARE(shownDisks(metrics), (QStringList{"A:", "D:", "E:"}));
        QVERIFY(rowsMatchDisks(metrics));

        // A QPointer becomes null when its object is destroyed, so the later comparison also shows
        // that D: outlived the removal of its neighbours.
        const QPointer<QmlDiscUsageModel> kept = metrics.disks()[1].get();
        // The numbers mean the rows before the call: 0 is A: and 2 is E:. The repeated 2 and the
        // unknown 5 must take nothing more away, or D: would be lost.
        metrics.remove_disk(std::vector<int>{0, 2, 2, 5});
        QCOMPARE(shownDisks(metrics), QStringList{"D:"});
        QVERIFY(rowsMatchDisks(metrics));
        QCOMPARE(metrics.disks().front().get(), kept.data());

        metrics.clear_disks();
        QCOMPARE(metrics.diskUsage()->count(), 0);
        QVERIFY(metrics.disks().empty());
        QVERIFY(!metrics.binary_search_disk("D:"));
    }

    void oneMapFeedsEveryGauge()
    {
        QmlPerformanceMetricsModel metrics;
        // The disk list is passed along even when empty. One map is spread over the gauges: 37.6
        // rounds to 38 percent, and 1 of 4 is 25 percent.
        metrics.update({{kCpuPercentage, 37.6}, {kMemoryUsed, 1}, {kMemoryCapacity, 4}, {kDiskList, QVariantList{}}});
        QCOMPARE(metrics.cpuUsage()->percentageStr(), QString("38%"));
        QCOMPARE(metrics.memoryUsage()->percentageStr(), QString("25%"));
        // The rest of the map is kept by the next.
        metrics.update({{kDiskList, QVariantList{}}});
        QCOMPARE(metrics.cpuUsage()->percentageStr(), QString("38%"));
    }

    // --- adapters ---

    void hostMetricsBecomeTheMap()
    {
        remote::sysinfo::SystemMetrics m;
        // The host gives the load as a fraction of 1. 0.375 has an exact binary form, so the
        // result can be compared with 37.5 exactly.
        m.cpuUsage.usage = 0.375f;
        // A maximum of 0 counts as not given and becomes 100 percent in the map.
        m.cpuUsage.maxUsage = 0;
        m.cpuUsage.currentMhz = 2400;
        m.memoryUsage.memoryTotalPhys = 16 * GiB;
        m.memoryUsage.memoryAvailPhys = 4 * GiB;
        remote::sysinfo::DiskUsage c;
        c.path = "C:";
        c.label = "System";
        c.bytesTotal = 100;
        c.bytesFree = 40;
        remote::sysinfo::DiskUsage broken;
        broken.path = "/mnt";
        broken.bytesTotal = 10;
        broken.bytesFree = 20;
        m.diskUsage = {c, broken};

        const QVariantMap map = QmlDeviceMetricsDataAdapter(m).devicePerformanceMetricsRepresentation();
        QCOMPARE(map.size(), 6);
        QCOMPARE(map.value(kCpuFrequency).toUInt(), 2400u);
        QCOMPARE(map.value(kCpuMaxPercentage).toDouble(), 100.0);
        QCOMPARE(map.value(kCpuPercentage).toDouble(), 37.5);
        QCOMPARE(map.value(kMemoryCapacity).toULongLong(), 16 * GiB);
        QCOMPARE(map.value(kMemoryUsed).toULongLong(), 12 * GiB);
        const QVariantList disks = map.value(kDiskList).toList();
        QCOMPARE(disks.size(), 2);
        // The host reports free space and the map carries used space: 100 less 40 is 60.
        QCOMPARE(disks[0].toMap(), (QVariantMap{{kDiscId, "C:"}, {kDiscLable, "System"},
                                                {kDiscCapacity, quint64(100)}, {kDiscUsed, quint64(60)}}));
        // More free than there is: nothing used, not 16 EB.
        QCOMPARE(disks[1].toMap().value(kDiscUsed).toULongLong(), 0ull);

        m.cpuUsage.maxUsage = 0.5f;
        // A negative frequency must become 0. Converted straight to unsigned, -1 would read as
        // 4294967295 MHz.
        m.cpuUsage.currentMhz = -1;
        m.diskUsage.clear();
        const QVariantMap second = QmlDeviceMetricsDataAdapter(m).devicePerformanceMetricsRepresentation();
        QCOMPARE(second.value(kCpuMaxPercentage).toDouble(), 50.0);
        QCOMPARE(second.value(kCpuFrequency).toUInt(), 0u);
        // The key must be present even without disks, with an empty list as its value.
        QVERIFY(second.contains(kDiskList));
        QVERIFY(second.value(kDiskList).toList().isEmpty());
    }

    void portalRecordsBecomeTheSummaryMaps()
    {
        // The adapter takes over the record by move, so the fields have to be set before it is
        // built.
        auto record = std::make_unique<qmltransport::DeviceDetailData>();
        record->valid = true;
        record->name = "WS-17";
        record->friendlyName = "Reception";
        record->processor = "8 cores";
        record->timeZone = 120;
        // The portal counts in seconds since 1970. 1700000000 is 14 November 2023, 22:13:20 UTC,
        // as checked below.
        record->lastActivity = 1700000000;
        record->registeredAt = 0;
        record->osName = "macOS";
        record->lastRebootTime = 1699990000;
        record->lastRebootReason = "update";
        const QmlDeviceDetailDataAdapter adapter(std::move(record));

        const QVariantMap device = adapter.deviceSummaryDataRepresentation();
        // One entry for each of the 17 rows of the device table. The seven entries for the
        // operating system match its table in the same way.
        QCOMPARE(device.size(), 17);
        QCOMPARE(device.value(device_summary_keys::kDeviceName).toString(), QString("WS-17"));
        QCOMPARE(device.value(device_summary_keys::kCustomDeviceName).toString(), QString("Reception"));
        QCOMPARE(device.value(device_summary_keys::kLocalTimeZone).toInt(), 120);
        QCOMPARE(device.value(device_summary_keys::kLastConnection).toDateTime(),
                 QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
        // No time and no text from the portal are nothing to show.
        QVERIFY(!device.value(device_summary_keys::kRegistered).toDateTime().isValid());
        QVERIFY(device.contains(device_summary_keys::kAdLdap));
        // A field that was not filled in keeps its key but has a null value, which the map can
        // tell apart from a field it does not know.
        QVERIFY(device.value(device_summary_keys::kAdLdap).isNull());

        const QVariantMap os = adapter.osSummaryDataRepresentation();
        QCOMPARE(os.size(), 7);
        QCOMPARE(os.value(os_summary_keys::kOsName).toString(), QString("macOS"));
        QCOMPARE(os.value(os_summary_keys::kRebootReason).toString(), QString("update"));

        // An adapter without a record answers with empty maps.
        const QmlDeviceDetailDataAdapter none(nullptr);
        QVERIFY(none.deviceSummaryDataRepresentation().isEmpty());
        QVERIFY(none.osSummaryDataRepresentation().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so the .moc file has to be included here,
// after the class.
KV_TEST_MAIN_CORE(TestDeviceInfoMetrics)
#include "tst_deviceinfo_metrics.moc"
