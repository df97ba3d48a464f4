// System information: the records' JSON rules as tables, the kernel-file
// parsers, the handler and transmitter of "remote-info", and the local
// provider over this machine's /proc and over fixture roots.
#include "remote/handler/HandlerNames.h"
#include "remote/services/platform/ProcParsers.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "remote/services/sysinfo/RemoteSysInfoProvider.h"
#include "remote/services/sysinfo/SysInfoHandler.h"
#include "remote/services/sysinfo/SysInfoJson.h"
#include "remote/services/sysinfo/SysInfoTransmitter.h"
#include "remote/services/sysinfo/SystemUsage.h"
#include "remote/tests/support/DataLoopback.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace remote;
using namespace remote::sysinfo;
using handler::SysInfoHandler;
using handler::SysInfoTransmitter;
using testsupport::QueryWire;
using testsupport::ResultRecorder;
using testsupport::ServedHandler;

namespace {

// Upper limit for waits on answers from the event loop; a passing test goes on as soon as the
// answer is there.
const int kWaitMs = 10000;
// KV_REMOTE_TEST_DATA is a string literal set by the build, joined with the folder name at compile
// time. Below it lies one folder per fixture.
const QString kFixtures = QStringLiteral(KV_REMOTE_TEST_DATA "/procfs");

// Text that is not a JSON object gives an empty object rather than an error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Builds an error member in the form the answers carry it, with the inner code fixed at 0.
QJsonObject errorJson(int code, const QString& text)
{
    return QJsonObject{{"error", code}, {"text", text}, {"code", 0}};
}

// A ProcFs takes two roots, one for files such as meminfo and stat and one for the processors'
// clock rates. Naming a folder that does not exist as cpuRoot imitates a machine without cpufreq.
procfs::ProcFs fixture(const QString& name, const QString& cpuRoot = QStringLiteral("cpu"))
{
    return procfs::ProcFs(kFixtures + '/' + name, kFixtures + '/' + name + '/' + cpuRoot);
}

// Creates missing parent folders, needed for paths like self/mounts, and replaces earlier content.
// The file is closed on return, so code reading it afterwards sees the full text.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// This machine's meminfo line, in kB, read apart from the code under test.
quint64 memTotalKb()
{
    QFile file("/proc/meminfo");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of 0, so the text is read whole and then split instead of
    // being read line by line up to atEnd().
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "MemTotal:" is nine characters long. After trimming, the number ends at the blank before
        // the unit.
        if (line.startsWith("MemTotal:"))
            return line.mid(9).trimmed().split(' ').first().toULongLong();
    }
    return 0;
}

// Counts the processors independently of the parser under test. An unreadable file gives -1, which
// no real processor count can equal.
int statProcessorLines()
{
    QFile file("/proc/stat");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Counts "cpu0" and the like but not the total line "cpu ", whose fourth character is a blank.
    // The size check comes first so that at(3) stays within the line.
    for (const QByteArray& line : lines)
        count += line.size() > 3 && line.startsWith("cpu") && line.at(3) >= '0' && line.at(3) <= '9';
    return count;
}

// Keeps the order and any duplicates, so a test can compare the list exactly.
QStringList pathsOf(const DiskUsageList& volumes)
{
    QStringList paths;
    for (const DiskUsage& volume : volumes)
        paths << volume.path;
    return paths;
}

} // namespace

// Each _data slot fills the table for the test of the same name, which Qt Test runs once per row.
class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    // ---- records --------------------------------------------------------------

    void defaultMetricsWriteZeros()
    {
        // serialize returns the JSON together with a success flag, and deserialize returns the
        // record with one in the same way.
        const auto [json, ok] = base::serialize<QJsonObject>(SystemMetrics());
        QVERIFY(ok);
        // Zero members are written out rather than left away, and the volumes sit in an object of
        // their own instead of being a bare array.
        QCOMPARE(json, parse(R"({"cpuUsage":{"kernelLoad":0,"userLoad":0,"idle":0,"usage":0,"maxUsage":0,)"
                             R"("processors":0,"maxMhz":0,"currentMhz":0},"diskUsage":{"volumes":[]},)"
                             R"("memoryUsage":{"memoryLoad":0,"memoryTotalPhys":0,"memoryAvailPhys":0}})"));
    }

    void recordsRoundTrip()
    {
        SystemMetrics metrics;
        // Both byte counts, 16 GiB and 4 GiB, need more than 32 bits, so a narrower type on the
        // way would show.
        metrics.memoryUsage = MemoryUsage{37.5f, 17179869184ull, 4294967296ull};
        // The loads are multiples of a quarter and so exact in binary, and 65535 is the largest
        // value that 16 bits hold.
        metrics.cpuUsage = CpuUsage{0.25f, 0.5f, 0.25f, 0.75f, 1.0f, 65535, 3600, 2000};
        DiskUsage disk;
        // Beyond 32 bits, yet well below 2 to the power of 53, up to which a JSON number held as a
        // double is exact.
        disk.bytesTotal = 4000000000000ull;
        disk.bytesFree = 1;
        disk.path = "/srv";
        disk.label = "data";
        disk.device = "/dev/sdb1";
        disk.systemType = "xfs";
        disk.readOnly = true;
        // The second volume is left at its defaults, to show that an entry without any set value
        // is not lost on the way.
        metrics.diskUsage = {disk, DiskUsage()};
        const QJsonObject json = base::serialize<QJsonObject>(metrics).first;
        QCOMPARE(json.value("cpuUsage").toObject().value("processors"), QJsonValue(65535));
        QCOMPARE(json.value("diskUsage").toObject().value("volumes").toArray().first().toObject().value("bytesTotal"),
                 QJsonValue(4000000000000.0));
        const auto [read, ok] = base::deserialize<SystemMetrics>(json);
        QVERIFY(ok);
        QVERIFY(read == metrics);

        const SystemInfo info{"/", "ws-7", "id-1"};
        QVERIFY(base::deserialize<SystemInfo>(base::serialize<QJsonObject>(info).first).first == info);
    }

    // A processor record reads successfully whatever it holds. Members that are missing or of a
    // wrong type become 0, so the rows differ only in the values.
    void readCpu_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("processors");
        QTest::addColumn<int>("maxMhz");
        QTest::addColumn<double>("usage");
        QTest::newRow("empty: zeros, still read") << QByteArray("{}") << 0 << 0 << 0.0;
        QTest::newRow("65535") << QByteArray(R"({"processors":65535,"usage":0.5})") << 65535 << 0 << 0.5;
        // 70000 - 65536 = 4464: the count is cut to 16 bits, not clamped to 65535.
        QTest::newRow("70000 keeps the low 16 bits") << QByteArray(R"({"processors":70000})") << 4464 << 0 << 0.0;
        // A fraction is rejected and gives 0; it is not rounded down to 2.
        QTest::newRow("2.5 is not whole") << QByteArray(R"({"processors":2.5})") << 0 << 0 << 0.0;
        // 4294967296 does not fit a 32-bit integer and gives 0. The -1 does fit, and its low 16
        // bits are all set, which makes 65535.
        QTest::newRow("beyond 32 bits") << QByteArray(R"({"maxMhz":4294967296,"processors":-1})") << 65535 << 0 << 0.0;
        // Strings and booleans are not converted, even where their text would be a number.
        QTest::newRow("mistyped members") << QByteArray(R"({"usage":"0.5","maxMhz":"3000","processors":true})") << 0
                                          << 0 << 0.0;
        // The load is clamped to the largest float instead of becoming infinity, and the members
        // beside it are still read.
        QTest::newRow("a load beyond float") << QByteArray(R"({"usage":1e300,"maxMhz":2400})") << 0 << 2400
                                             << double(std::numeric_limits<float>::max());
    }

    void readCpu()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, processors);
        QFETCH(int, maxMhz);
        QFETCH(double, usage);
        const auto [cpu, ok] = base::deserialize<CpuUsage>(QJsonDocument::fromJson(json).object());
        QVERIFY(ok);
        // The casts widen the record's narrower types to those of the table's columns, since
        // QCOMPARE wants both sides alike.
        QCOMPARE(int(cpu.processors), processors);
        QCOMPARE(cpu.maxMhz, maxMhz);
        QCOMPARE(double(cpu.usage), usage);
    }

    void readCounts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("available");
        // Memory differs from the processor record here: an empty object is a failure.
        QTest::newRow("empty fails") << QByteArray("{}") << false << quint64(0) << quint64(0);
        QTest::newRow("counts") << QByteArray(R"({"memoryTotalPhys":17179869184,"memoryAvailPhys":1024})") << true
                                << quint64(17179869184ull) << quint64(1024);
        // Unlike the 16-bit processor count, byte counts do not wrap: whatever lies below the
        // range becomes 0.
        QTest::newRow("negative clamps to 0") << QByteArray(R"({"memoryTotalPhys":-5,"memoryAvailPhys":-1e30})")
                                              << true << quint64(0) << quint64(0);
        // 1e30 lies far above the largest 64-bit value, about 1.8e19, and is held at that maximum.
        QTest::newRow("too large clamps to the maximum") << QByteArray(R"({"memoryTotalPhys":1e30})") << true
                                                         << std::numeric_limits<quint64>::max() << quint64(0);
        // The flag says that the object had members, not that they were usable, so this reads as
        // true with a count of 0.
        QTest::newRow("a string is no count") << QByteArray(R"({"memoryTotalPhys":"12"})") << true << quint64(0)
                                              << quint64(0);
    }

    void readCounts()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(quint64, total);
        QFETCH(quint64, available);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        const auto memory = base::deserialize<MemoryUsage>(object);
        QCOMPARE(memory.second, ok);
        QCOMPARE(memory.first.memoryTotalPhys, total);
        QCOMPARE(memory.first.memoryAvailPhys, available);

        // A volume's counts follow the same rule.
        QJsonObject disk;
        // For the empty row nothing is inserted, so the volume is read from an empty object and
        // has to fail just as the memory record did.
        if (object.contains("memoryTotalPhys"))
            disk.insert("bytesTotal", object.value("memoryTotalPhys"));
        const auto volume = base::deserialize<DiskUsage>(disk);
        QCOMPARE(volume.second, !disk.isEmpty());
        QCOMPARE(volume.first.bytesTotal, total);
    }

    void readVolumes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("lastReadOnly");
        // The empty object counts as a volume with default values while the number 5 is dropped,
        // which leaves two of three entries.
        QTest::newRow("objects read, others skipped")
            << QByteArray(R"({"volumes":[{},5,{"readOnly":true}]})") << true << 2 << true;
        // No volumes at all is a valid answer, in contrast to the rows below, where the list
        // itself is missing or is no array.
        QTest::newRow("an empty array") << QByteArray(R"({"volumes":[]})") << true << 0 << false;
        QTest::newRow("not an array") << QByteArray(R"({"volumes":{}})") << false << 0 << false;
        QTest::newRow("no volumes") << QByteArray("{}") << false << 0 << false;
        QTest::newRow("other members") << QByteArray(R"({"disks":[{"path":"/"}]})") << false << 0 << false;
    }

    void readVolumes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(int, count);
        QFETCH(bool, lastReadOnly);
        const auto [volumes, read] = base::deserialize<DiskUsageList>(QJsonDocument::fromJson(json).object());
        QCOMPARE(read, ok);
        QCOMPARE(int(volumes.size()), count);
        // front() and back() must not be called on an empty list. In the row with entries, the
        // first is the default volume and the last has only its read-only flag set.
        if (count > 0) {
            QVERIFY(volumes.front() == DiskUsage());
            QCOMPARE(volumes.back().readOnly, lastReadOnly);
            QCOMPARE(volumes.back().path, QString());
        }
    }

    void readMetrics_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("usage");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("volumes");
        // The processor part is read first, then memory, then volumes. Missing memory ends the
        // reading, so the volume that is present is not taken over.
        QTest::newRow("no memory: processor part only")
            << QByteArray(R"({"cpuUsage":{"usage":0.5},"diskUsage":{"volumes":[{"path":"/"}]}})") << false << 0.5
            << quint64(0) << 0;
        // The processor part's absence does not count, as that record reads successfully even from
        // an empty object.
        QTest::newRow("no processor part is no failure")
            << QByteArray(R"({"memoryUsage":{"memoryTotalPhys":100},"diskUsage":{"volumes":[{"path":"/"}]}})")
            << true << 0.0 << quint64(100) << 1;
        // The result is false, yet the memory already read stays in the record. A caller can
        // therefore meet partly filled metrics along with a failed flag.
        QTest::newRow("no volumes takes the list's flag")
            << QByteArray(R"({"memoryUsage":{"memoryTotalPhys":100}})") << false << 0.0 << quint64(100) << 0;
        // A part that is no object is treated like a missing one, so this fails at memory with
        // everything at zero.
        QTest::newRow("parts of another type") << QByteArray(R"({"memoryUsage":7,"cpuUsage":[1]})") << false << 0.0
                                               << quint64(0) << 0;
    }

    void readMetrics()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(double, usage);
        QFETCH(quint64, total);
        QFETCH(int, volumes);
        // The values are checked for failed reads as well, since the rows also fix what remains in
        // the record then.
        const auto [metrics, read] = base::deserialize<SystemMetrics>(QJsonDocument::fromJson(json).object());
        QCOMPARE(read, ok);
        QCOMPARE(double(metrics.cpuUsage.usage), usage);
        QCOMPARE(metrics.memoryUsage.memoryTotalPhys, total);
        QCOMPARE(int(metrics.diskUsage.size()), volumes);
    }

    void readSystemInfo()
    {
        // A name of the wrong type is left empty without spoiling the separator next to it.
        const auto [info, ok] = base::deserialize<SystemInfo>(parse(R"({"machineName":7,"directorySeparator":"/"})"));
        QVERIFY(ok);
        QCOMPARE(info.machineName, QString());
        QCOMPARE(info.directorySeparator, QString("/"));
        // Here even an empty object reads successfully, as for the processor record and unlike
        // memory.
        QVERIFY(base::deserialize<SystemInfo>(QJsonObject()).second);
    }

    // ---- the kernel's files ---------------------------------------------------

    void parseMemInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("available");
        // Both MemTotal and MemAvailable are required; MemFree in between is passed over.
        QTest::newRow("both") << QByteArray("MemTotal:  2048 kB\nMemFree: 1 kB\nMemAvailable:   1024 kB\n") << true
                              << quint64(2048) << quint64(1024);
        // MemFree is not used as a substitute, so the parse fails, but the total already found is
        // kept.
        QTest::newRow("without MemAvailable") << QByteArray("MemTotal: 2048 kB\nMemFree: 1 kB\n") << false
                                              << quint64(2048) << quint64(0);
        // A line without a number does not stop the parser: MemAvailable behind it is still
        // stored, although the result is false.
        QTest::newRow("no number") << QByteArray("MemTotal: kB\nMemAvailable: 5 kB\n") << false << quint64(0)
                                   << quint64(5);
        // Neither the order of the lines nor the unit matters, and a last line without a line
        // break counts.
        QTest::newRow("no last newline") << QByteArray("MemAvailable: 7 kB\nMemTotal: 9") << true << quint64(9)
                                         << quint64(7);
        // Too many digits for 64 bits give the maximum instead of wrapping to some small number,
        // and this is no failure.
        QTest::newRow("saturates") << QByteArray("MemTotal: 99999999999999999999999 kB\nMemAvailable: 1 kB") << true
                                   << std::numeric_limits<quint64>::max() << quint64(1);
        QTest::newRow("empty") << QByteArray() << false << quint64(0) << quint64(0);
    }

    void parseMemInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(quint64, total);
        QFETCH(quint64, available);
        procfs::MemInfo info;
        // The fields are compared after failures too, because the parser fills in what it could
        // read.
        QCOMPARE(procfs::parseMemInfo(text, info), ok);
        QCOMPARE(info.totalKb, total);
        QCOMPARE(info.availableKb, available);
    }

    void parseCpuStat_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("processors");
        QTest::addColumn<quint64>("idle");
        QTest::addColumn<quint64>("bootTime");
        // Idle is the fourth number of the total line. The two numbered lines are only counted,
        // and btime gives the boot time.
        QTest::newRow("a machine") << QByteArray("cpu  1 2 3 4 5 6 7 8 9 10\ncpu0 1 2 3 4\ncpu1 1 2 3 4\nbtime 17\n")
                                   << true << 2 << quint64(4) << quint64(17);
        // Four numbers are enough. Without a btime line the boot time stays 0, which is no failure
        // either.
        QTest::newRow("an old kernel's four numbers") << QByteArray("cpu 1 2 3 4\n") << true << 0 << quint64(4)
                                                      << quint64(0);
        // With three numbers the idle time is missing and the parse fails, yet the processor lines
        // that follow are still counted.
        QTest::newRow("three numbers") << QByteArray("cpu 1 2 3\ncpu0 1 2 3 4\n") << false << 1 << quint64(0)
                                       << quint64(0);
        // The total line is required; it is not summed up from the single processors.
        QTest::newRow("no cpu line") << QByteArray("cpu0 1 2 3 4\nintr 5\n") << false << 1 << quint64(0)
                                     << quint64(0);
        // Only a digit after "cpu" makes a processor. The bare "cpu" line at the end does not undo
        // the total read before it.
        QTest::newRow("cpufoo is no processor") << QByteArray("cpu 1 2 3 4\ncpufoo 1\ncpu\n") << true << 0
                                                << quint64(4) << quint64(0);
    }

    void parseCpuStat()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, processors);
        QFETCH(quint64, idle);
        QFETCH(quint64, bootTime);
        procfs::CpuStat stat;
        QCOMPARE(procfs::parseCpuStat(text, stat), ok);
        QCOMPARE(stat.processors, processors);
        // After a failure the times are left open, while the processor count and the boot time are
        // checked in all rows.
        if (ok)
            QCOMPARE(stat.times.idle, idle);
        QCOMPARE(stat.bootTime, bootTime);
    }

    void parseMounts()
    {
        // The mount table writes a blank within a path as the octal escape \040, which has to be
        // decoded. The second line has too few fields and is skipped, and the last needs no line
        // break.
        const auto mounts = procfs::parseMounts("/dev/sda1 /media/My\\040Disk vfat ro,noatime 0 0\n"
                                                "short line\n"
                                                "tmpfs /tmp tmpfs rw 0 0");
        QCOMPARE(int(mounts.size()), 2);
        QCOMPARE(mounts[0].mountPoint, QByteArray("/media/My Disk"));
        QCOMPARE(mounts[0].type, QByteArray("vfat"));
        QCOMPARE(mounts[0].options, QByteArray("ro,noatime"));
        QCOMPARE(mounts[1].device, QByteArray("tmpfs"));
        // A broken escape stays as it is.
        QCOMPARE(procfs::parseMounts("a /x\\09 t o 0 0").front().mountPoint, QByteArray("/x\\09"));
    }

    // ---- handler and transmitter ----------------------------------------------

    void handlerLinksOnlyARemoteProvider()
    {
        auto remoteProvider = std::make_shared<RemoteSysInfoProvider>();
        auto asking = std::make_shared<SysInfoHandler>(remoteProvider, proto::CLIENT_KORVINAL);
        QVERIFY(asking->transmitter());
        // The cast brings both sides to the same pointer type. The remote provider answers nothing
        // itself and hands its calls to the handler's transmitter.
        QCOMPARE(remoteProvider->delegate(), std::static_pointer_cast<SysInfoProvider>(asking->transmitter()));
        QCOMPARE(asking->dataType(), proto::DATA_SYSTEM_INFO);
        QCOMPARE(asking->content(), proto::REMOTE_INFO);

        auto localProvider = std::make_shared<LocalSysInfoProvider>();
        auto serving = std::make_shared<SysInfoHandler>(localProvider, proto::CLIENT_KORVINAL);
        // A local provider does its own work, so its handler creates no transmitter and sets no
        // delegate.
        QVERIFY(!serving->transmitter());
        QVERIFY(!localProvider->delegate());

        // Once the handler is gone the remote provider drops its calls.
        auto recorder = ResultRecorder<SystemMetricsResult>::make();
        // Drops the test's reference to the handler, and with it the transmitter the provider
        // delegates to.
        asking.reset();
        remoteProvider->fetchSystemMetrics(recorder->callback());
        // Runs the event loop for a moment, so that an answer queued by mistake would be delivered
        // and counted.
        QTest::qWait(20);
        QCOMPARE(recorder->count(), 0);
        // The dropped call must also let go of its callback; the test's own pointer is the only
        // one left.
        QCOMPARE(recorder.use_count(), 1L);
    }

    void transmitterReadsAnswers_data()
    {
        QTest::addColumn<bool>("metrics");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("machineName");
        QTest::addColumn<double>("usage");
        QTest::addColumn<int>("error");
        // The record sits one level below the reply, under the command's name. The JSON escape
        // stands for a single backslash.
        QTest::newRow("info") << false
                              << QByteArray(R"({"reply":{"system-info":{"machineName":"ws-7","directorySeparator":"\\"}},)"
                                            R"("error":{"error":0,"text":"OK","code":0}})")
                              << "ws-7" << 0.0 << 0;
        // Without a reply the callback still runs, with a default record and the error from the
        // answer.
        QTest::newRow("a time-out") << false << QByteArray(R"({"error":{"error":4,"text":"TIMEOUT","code":0}})")
                                    << "" << 0.0 << 4;
        // A record placed directly in the reply is not found. The name stays empty, and with no
        // error in the answer the result is OK.
        QTest::newRow("record without the command level")
            << false << QByteArray(R"({"reply":{"machineName":"ws-7"}})") << "" << 0.0 << 0;
        // Memory is missing, so reading the record fails, but that does not become an error: the
        // part that was read is handed on with OK.
        QTest::newRow("metrics with a processor part only")
            << true << QByteArray(R"({"reply":{"sysinfo-metrics":{"cpuUsage":{"usage":0.5}}}})") << "" << 0.5 << 0;
        // The peer's own error is passed on beside the empty record.
        QTest::newRow("metrics failing at the peer")
            << true << QByteArray(R"({"reply":{"sysinfo-metrics":{}},"error":{"error":1,"text":"FAIL","code":0}})")
            << "" << 0.0 << 1;
    }

    void transmitterReadsAnswers()
    {
        QFETCH(bool, metrics);
        QFETCH(QByteArray, answer);
        QFETCH(QString, machineName);
        QFETCH(double, usage);
        QFETCH(int, error);
        SysInfoTransmitter transmitter;
        QueryWire wire(transmitter);
        auto infos = ResultRecorder<SystemInfoResult>::make();
        auto snapshots = ResultRecorder<SystemMetricsResult>::make();
        if (metrics)
            transmitter.fetchSystemMetrics(snapshots->callback());
        else
            transmitter.fetchSystemInfo(infos->callback());
        // Both commands take no parameters, so the query goes out as an empty object.
        QCOMPARE(wire.sent.first(), metrics ? parse(R"({"cmd":"sysinfo-metrics","query":{}})")
                                            : parse(R"({"cmd":"system-info","query":{}})"));
        wire.answer(QJsonDocument::fromJson(answer).object());
        if (metrics) {
            QCOMPARE(snapshots->count(), 1);
            QCOMPARE(double(snapshots->last().first.cpuUsage.usage), usage);
            // None of the metrics rows holds memory or volumes, so these parts stay at their
            // defaults.
            QCOMPARE(snapshots->last().first.memoryUsage, MemoryUsage());
            QVERIFY(snapshots->last().first.diskUsage.empty());
            QCOMPARE(int(snapshots->last().second.errorCode()), error);
        } else {
            QCOMPARE(infos->count(), 1);
            QCOMPARE(infos->last().first.machineName, machineName);
            QCOMPARE(int(infos->last().second.errorCode()), error);
            if (error == 4)
                QVERIFY(infos->last().first == SystemInfo());
        }
    }

    void handlerAnswersFromItsProvider()
    {
        auto provider = std::make_shared<testsupport::ScriptedSysInfoProvider>();
        provider->info = {SystemInfo{"/", "ws-7", ""}, base::Error()};
        provider->metrics = {SystemMetrics(), base::Error(base::FAIL)};
        // The right to list is enough for both commands; nothing here needs the right to control.
        ServedHandler served(std::make_shared<SysInfoHandler>(provider, proto::CLIENT_KORVINAL),
                             {proto::DESCRIPTION_LIST});
        // The query's content is not read.
        served.send(parse(R"({"cmd":"system-info","query":{"anything":[1,2]},"persist":true})"));
        // A query that is not even an object is accepted in the same way.
        served.send(parse(R"({"cmd":"sysinfo-metrics","query":7})"));
        QTRY_COMPARE_WITH_TIMEOUT(served.answers.size(), 2, kWaitMs);
        // The persist member of the request is carried over into the answer.
        QCOMPARE(served.answers[0],
                 parse(R"({"cmd":"system-info","persist":true,"reply":{"system-info":{"directorySeparator":"/",)"
                       R"("machineName":"ws-7","machineId":""}},"error":{"error":0,"text":"OK","code":0}})"));
        // A failed measurement still carries its (default) record.
        QJsonObject failed = served.answers[1];
        QCOMPARE(failed.value("error").toObject(), errorJson(1, "FAIL"));
        QCOMPARE(failed.value("reply").toObject().value("sysinfo-metrics").toObject(),
                 base::serialize<QJsonObject>(SystemMetrics()).first);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("asking");
        QTest::addColumn<bool>("granted");
        QTest::newRow("serving side without rights") << false << false;
        QTest::newRow("asking side, even with the right") << true << true;
    }

    // In both rows the command is refused, for different reasons: the serving side lacks the
    // right, while the asking side holds it but has only a remote provider behind its handler.
    void refusals()
    {
        QFETCH(bool, asking);
        QFETCH(bool, granted);
        auto scripted = std::make_shared<testsupport::ScriptedSysInfoProvider>();
        std::shared_ptr<SysInfoProvider> provider = scripted;
        if (asking)
            provider = std::make_shared<RemoteSysInfoProvider>();
        // Both branches of the conditional need the same type, so the lists are spelled out
        // instead of written as plain braces.
        ServedHandler served(std::make_shared<SysInfoHandler>(provider, proto::CLIENT_KORVINAL),
                             granted ? std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST}
                                     : std::initializer_list<proto::DescriptionType>{});
        served.send(parse(R"({"cmd":"system-info","query":{}})"));
        QCOMPARE(served.answers.size(), 1);
        // Error 3006 comes without a reply member.
        QCOMPARE(served.answers[0],
                 parse(R"({"cmd":"system-info","error":{"error":3006,"text":"Data request is not permitted","code":0}})"));
        // For the serving row this shows that the refusal comes before the provider is asked.
        QCOMPARE(scripted->infoCalls, 0);
    }

    void consoleAsksThisMachineThroughASession()
    {
        testsupport::DataLoopback session;
        auto remoteProvider = std::make_shared<RemoteSysInfoProvider>();
        // The handler links its transmitter into the remote provider, so the call below goes from
        // there through the session to the serving handler, and the local provider's answer comes
        // back the same way.
        session.addAsking(std::make_shared<SysInfoHandler>(remoteProvider, proto::CLIENT_KORVINAL));
        session.addServing(std::make_shared<SysInfoHandler>(std::make_shared<LocalSysInfoProvider>(),
                                                            proto::CLIENT_KORVINAL),
                           {proto::DESCRIPTION_LIST});
        auto infos = ResultRecorder<SystemInfoResult>::make();
        remoteProvider->fetchSystemInfo(infos->callback());
        QTRY_COMPARE_WITH_TIMEOUT(infos->count(), 1, kWaitMs);
        QCOMPARE(infos->last().first.machineName, QHostInfo::localHostName());
        QCOMPARE(infos->last().second.errorCode(), base::OK);
        // One call leads to exactly one message from the asking side.
        QCOMPARE(session.askingSent.size(), 1);
    }

    // ---- this machine ---------------------------------------------------------

    void systemInfoOfThisMachine()
    {
        auto provider = std::make_shared<LocalSysInfoProvider>();
        auto infos = ResultRecorder<SystemInfoResult>::make();
        QThread* caller = QThread::currentThread();
        QThread* ranOn = nullptr;
        // Notes the thread on which the callback runs. The locals are captured by reference, which
        // works because the test waits for the answer before it goes on.
        provider->fetchSystemInfo(common::makeCallback<SystemInfoResult>([&, infos](const SystemInfoResult& result) {
            ranOn = QThread::currentThread();
            infos->results.append(result);
        }));
        QCOMPARE(infos->count(), 0); // never inside the call
        QTRY_COMPARE_WITH_TIMEOUT(infos->count(), 1, kWaitMs);
        // Wherever the provider does its work, the result is delivered on the thread that asked.
        QCOMPARE(ranOn, caller);
        const auto& [info, error] = infos->last();
        QCOMPARE(info.machineName, QHostInfo::localHostName());
        QCOMPARE(info.directorySeparator, QString("/"));
        // The local provider leaves the machine's id empty.
        QCOMPARE(info.machineId, QString());
        QCOMPARE(error.errorCode(), base::OK);
        QCOMPARE(error.text(), QString("OK"));

        // Each call its own answer, once; none without a callback.
        provider->fetchSystemInfo(nullptr);
        // Together with the first answer these two calls make three; the call without a callback
        // adds none.
        provider->fetchSystemInfo(infos->callback());
        provider->fetchSystemInfo(infos->callback());
        QTRY_COMPARE_WITH_TIMEOUT(infos->count(), 3, kWaitMs);
        // Waiting for three would not notice a fourth, so the event loop runs a little longer
        // before the final count.
        QTest::qWait(50);
        QCOMPARE(infos->count(), 3);
    }

    void metricsOfThisMachine()
    {
        auto provider = std::make_shared<LocalSysInfoProvider>();
        auto snapshots = ResultRecorder<SystemMetricsResult>::make();
        provider->fetchSystemMetrics(snapshots->callback());
        QCOMPARE(snapshots->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(snapshots->count(), 1, kWaitMs);
        const auto& [metrics, error] = snapshots->last();
        QCOMPARE(error.errorCode(), base::OK);
        // The kernel counts in kB while the record holds bytes, hence the factor 1024.
        QCOMPARE(metrics.memoryUsage.memoryTotalPhys, memTotalKb() * 1024);
        QVERIFY(metrics.memoryUsage.memoryAvailPhys <= metrics.memoryUsage.memoryTotalPhys);
        // The memory load is a percentage, whereas the processor loads below are fractions of 1.
        QVERIFY(metrics.memoryUsage.memoryLoad >= 0 && metrics.memoryUsage.memoryLoad <= 100);
        QCOMPARE(int(metrics.cpuUsage.processors), statProcessorLines());
        QVERIFY2(metrics.cpuUsage.usage >= 0 && metrics.cpuUsage.usage <= 1, qPrintable(QString::number(metrics.cpuUsage.usage)));
        QCOMPARE(metrics.cpuUsage.maxUsage, 1.0f);
        // Usage and idle add up to 1; the tolerance allows for float rounding.
        QVERIFY(qAbs(metrics.cpuUsage.usage + metrics.cpuUsage.idle - 1.0f) < 1e-5f);
        QVERIFY(pathsOf(metrics.diskUsage).contains("/"));
        for (const DiskUsage& volume : metrics.diskUsage) {
            QVERIFY2(!volume.path.startsWith("/proc") && !volume.path.startsWith("/sys"), qPrintable(volume.path));
            QVERIFY(volume.bytesFree <= volume.bytesTotal);
        }
    }

    void metricsFailAtTheFirstUnreadablePart()
    {
        testsupport::LogCapture log;
        // This fixture has no meminfo. Memory is measured first, so nothing after it may run,
        // which the missing getCpuUsage line in the log confirms.
        auto provider = std::make_shared<LocalSysInfoProvider>(fixture("no-meminfo"));
        auto snapshots = ResultRecorder<SystemMetricsResult>::make();
        provider->fetchSystemMetrics(snapshots->callback());
        QTRY_COMPARE_WITH_TIMEOUT(snapshots->count(), 1, kWaitMs);
        // On failure the caller gets a default record, not a partly filled one.
        QVERIFY(snapshots->last().first == SystemMetrics());
        QCOMPARE(snapshots->last().second.errorCode(), base::FAIL);
        QCOMPARE(snapshots->last().second.text(), QString("FAIL"));
        QVERIFY2(log.contains(kFixtures + "/no-meminfo/meminfo"), qPrintable(log.lines().join('\n')));
        QVERIFY(!log.contains("getCpuUsage"));
    }

    void memoryAndClocksOfAFixture()
    {
        const auto [memory, memoryError] = getMemoryUsage(fixture("machine"));
        QCOMPARE(memoryError.errorCode(), base::OK);
        QCOMPARE(memory.memoryTotalPhys, 16384000ull * 1024);
        QCOMPARE(memory.memoryAvailPhys, 4096000ull * 1024);
        // (16384000 - 4096000) / 16384000 = 0.75, given as 75 percent.
        QCOMPARE(memory.memoryLoad, 75.0f);

        // Clock rates from cpufreq where two of the four processors have it ...
        const auto [cpu, cpuError] = getCpuUsage(fixture("machine"));
        QCOMPARE(cpuError.errorCode(), base::OK);
        // The count comes from the processors themselves, not from how many of them report a clock
        // rate.
        QCOMPARE(int(cpu.processors), 4);
        QCOMPARE(cpu.maxMhz, 3600);
        QCOMPARE(cpu.currentMhz, 2000);
        // ... else from cpuinfo (2000, 2400.5, 2200, 1600).
        const auto [plain, plainError] = getCpuUsage(fixture("machine", "no-such-folder"));
        QCOMPARE(plainError.errorCode(), base::OK);
        // The highest rate, 2400.5, is rounded up to 2401. The current rate is the mean, 8200.5 /
        // 4 = 2050.125, rounded to 2050.
        QCOMPARE(plain.maxMhz, 2401);
        QCOMPARE(plain.currentMhz, 2050);
        // A file that never changes: no tick has passed, nothing was busy.
        QCOMPARE(plain.usage, 0.0f);
        QCOMPARE(plain.idle, 1.0f);
    }

    // The load is the share of ticks between two readings. The first call has to take both itself;
    // a later one measures against the reading kept from before.
    void processorLoadSinceThePreviousReading()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString stat = root.filePath("stat");
        QVERIFY(writeFile(stat, "cpu  100 0 50 850 0 0 0 0\ncpu0 100 0 50 850\n"));
        // An empty cpuinfo is enough, but the file has to exist: further down, its removal makes
        // the call fail.
        QVERIFY(writeFile(root.filePath("cpuinfo"), ""));
        const procfs::ProcFs fs(root.path(), root.filePath("cpu"));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(getCpuUsage(fs).second.errorCode(), base::OK); // no reading before: two, 100 ms apart
        // Five milliseconds less than the pause itself, to allow for a timer that fires slightly
        // early.
        QVERIFY(timer.elapsed() >= 95);

        // user +100, nice +20, system +30, irq +10, softirq +10, idle +200, iowait +30
        QVERIFY(writeFile(stat, "cpu  200 20 80 1050 30 10 10 0\ncpu0 200 20 80 1050\n"));
        // Longer than the 100 ms between the first call's two readings, so the kept reading lies
        // at least as far back.
        QTest::qWait(120);
        timer.restart();
        const auto [cpu, error] = getCpuUsage(fs);
        QCOMPARE(error.errorCode(), base::OK);
        QVERIFY(timer.elapsed() < 95); // the kept reading served
        // 400 ticks have passed in all. User and nice make 120 of them, which is 0.3.
        QCOMPARE(cpu.userLoad, 0.3f);
        // System, irq and softirq make 30 + 10 + 10 = 50 of 400 ticks, which is 0.125.
        QCOMPARE(cpu.kernelLoad, 0.125f);
        // Waiting for input or output counts as idle: 200 + 30 = 230 of 400 ticks.
        QCOMPARE(cpu.idle, 0.575f);
        QCOMPARE(cpu.usage, 1.0f - 0.575f);
        QCOMPARE(int(cpu.processors), 1);
        // There is neither a cpufreq folder nor a rate in the empty cpuinfo; an unknown clock is 0
        // and no failure.
        QCOMPARE(cpu.maxMhz, 0);

        // Unreadable and unparsable files fail, naming the file.
        testsupport::LogCapture log;
        QVERIFY(writeFile(stat, "intr 1 2 3\n"));
        QCOMPARE(getCpuUsage(fs).second.errorCode(), base::FAIL);
        QVERIFY(log.contains("cannot parse " + stat));
        QVERIFY(QFile::remove(root.filePath("cpuinfo")));
        // The stat file is made readable again, so that the next failure can only come from the
        // missing cpuinfo.
        QVERIFY(writeFile(stat, "cpu 1 2 3 4\n"));
        QCOMPARE(getCpuUsage(fs).second.errorCode(), base::FAIL);
        QVERIFY(log.contains("cannot read " + root.filePath("cpuinfo")));
    }

    void volumesLeaveOutWhatHoldsNoFiles_data()
    {
        QTest::addColumn<QByteArray>("mounts");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("the root")
            << QByteArray("/dev/vda / ext4 rw,relatime 0 0\n") << QStringList{"/"};
        // Two rules work together here: some types are left out wherever they are mounted, such as
        // rootfs on the root, and tmpfs is left out below /dev and /var/run, though the next row
        // shows it listed on /tmp.
        QTest::newRow("kernel interfaces")
            << QByteArray("proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\ntmpfs /dev/shm tmpfs rw 0 0\n"
                          "tmpfs /var/run/x tmpfs rw 0 0\nrootfs / rootfs rw 0 0\n")
            << QStringList{};
        // All nine lines name /tmp, a folder that exists, so only the type can decide. The eight
        // network mounts go, and the tmpfs in the last line remains.
        QTest::newRow("network file systems, even where one could measure them")
            << QByteArray("srv:/e /tmp nfs rw 0 0\nsrv:/e /tmp nfs4 rw 0 0\n//h/s /tmp cifs rw 0 0\n"
                          "//h/s /tmp smb3 rw 0 0\nt /tmp 9p rw 0 0\nu@h: /tmp fuse.sshfs rw 0 0\n"
                          "m:/ /tmp ceph rw 0 0\ng:/v /tmp glusterfs rw 0 0\ntmpfs /tmp tmpfs rw 0 0\n")
            << QStringList{"/tmp"};
        // A mount point that does not exist is skipped without an error, and the volumes after it
        // are still listed.
        QTest::newRow("not mounted where it says")
            << QByteArray("/dev/sdz /no/such/folder ext4 rw 0 0\n/dev/vda / ext4 rw 0 0\n") << QStringList{"/"};
    }

    void volumesLeaveOutWhatHoldsNoFiles()
    {
        QFETCH(QByteArray, mounts);
        QFETCH(QStringList, paths);
        QTemporaryDir root;
        QVERIFY(writeFile(root.filePath("self/mounts"), mounts));
        const auto [volumes, error] = getDiskUsage(procfs::ProcFs(root.path(), root.path()));
        QCOMPARE(error.errorCode(), base::OK);
        QCOMPARE(pathsOf(volumes), paths);
        // Device and type come from the written table, but the size is measured at the path
        // itself, so it is that of this machine's real root.
        if (!volumes.empty() && volumes.front().path == "/") {
            QCOMPARE(volumes.front().device, QString("/dev/vda"));
            QCOMPARE(volumes.front().systemType, QString("ext4"));
            QVERIFY(volumes.front().bytesTotal > 0);
        }
    }

    // A mount point that begins with a drive letter is reported as the drive alone, with either
    // kind of slash behind it.
    void volumeOfADriveStandsAsTheDrive()
    {
        QTemporaryDir root;
        // The mount points in this test are relative, so the working folder has to move to where
        // they exist.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir(root.path()).mkpath("D:/data"));
        // On Linux a backslash is an ordinary character in a name, so this makes one folder called
        // D:\data beside the nested pair above.
        QVERIFY(QDir(root.path()).mkpath("D:\\data"));
        QVERIFY(QDir::setCurrent(root.path()));
        // \134 is the mount table's octal escape for a backslash.
        QVERIFY(writeFile(root.filePath("self/mounts"), "dev D:/data ext4 rw 0 0\ndev D:\\134data ext4 rw 0 0\n"));
        const auto volumes = getDiskUsage(procfs::ProcFs(root.path(), root.path())).first;
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and later tests would run in a deleted folder.
        QDir::setCurrent(previous);
        // Two mounts on the same drive stay two entries; they are not merged.
        QCOMPARE(pathsOf(volumes), (QStringList{"D:", "D:"}));
        // And the mount table itself missing: FAIL.
        QCOMPARE(getDiskUsage(procfs::ProcFs(root.filePath("none"), root.path())).second.errorCode(), base::FAIL);
    }
};

// As the class is declared in a source file, moc's output is included after it in the last line.
KV_TEST_MAIN_CORE(TestSysInfo)
#include "tst_sysinfo.moc"
