// Processes: the record's JSON rules as tables, the "remote-process" handler
// and transmitter, the list of this machine's and of a fixture's /proc, and
// kills of forked children behind the policy.
#include "remote/services/platform/ProcParsers.h"
#include "remote/services/process/LocalProcessInfoProvider.h"
#include "remote/services/process/ProcessInfoHandler.h"
#include "remote/services/process/ProcessInfoTransmitter.h"
#include "remote/services/process/ProcessJson.h"
#include "remote/services/process/RemoteProcessInfoProvider.h"
#include "remote/tests/support/DataLoopback.h"
#include "remote/tests/support/IdleChild.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/TestMain.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QtTest>

#include <csignal>

#include <pwd.h>
#include <unistd.h>

using namespace remote;
using namespace remote::process;
using handler::ProcessInfoHandler;
using handler::ProcessInfoTransmitter;
using testsupport::IdleChild;
using testsupport::QueryWire;
using testsupport::ResultRecorder;
using testsupport::ServedHandler;

namespace {

// An upper bound, not a fixed delay: the waits that use it return as soon as their condition
// holds, so only a failing case costs the full 15 seconds.
const int kWaitMs = 15000;
// The macro has to expand to a string literal, because it is joined to "/procfs" at compile time.
const QString kFixtures = QStringLiteral(KV_REMOTE_TEST_DATA "/procfs");

// Malformed text gives an empty object instead of an error. A typo in an expected literal
// therefore shows up as a comparison with {}, not as a parse failure.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Returns a pointer into the list passed in, so it is valid only while that list lives and is not
// changed. A temporary list lasts to the end of the full expression, which is enough for
// find(listOf(...), pid)->suspended. A pid that is not listed gives nullptr.
const Process* find(const ProcessList& list, quint32 pid)
{
    for (const Process& process : list) {
        if (process.pid == pid)
            return &process;
    }
    return nullptr;
}

// Makes the asynchronous fetch look synchronous by running the event loop until the callback has
// fired. A timeout and a reported error both come back as an empty list, so callers check the size
// or a find() result before relying on the content.
ProcessList listOf(LocalProcessInfoProvider& provider)
{
    auto lists = ResultRecorder<ProcessListResult>::make();
    provider.fetchProcessList(lists->callback());
    // The wait has to come first: when it times out, the short circuit keeps last() from being
    // called on a recorder without results.
    if (!QTest::qWaitFor([&] { return lists->count() == 1; }, kWaitMs) || lists->last().second.errorCode() != base::OK)
        return {};
    return lists->last().first;
}

// Gives the account name that the provider is expected to report. An id without a passwd entry, as
// can happen in containers, becomes its decimal number. The entry lies in storage that getpwuid
// reuses, so the name is copied out at once.
QString userName(uid_t uid)
{
    const passwd* entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

// Whom a kill case names.
enum Target { Child, Zero, One, AllOnes, Negative, Self, Parent, Absent, KernelThread };

} // namespace

// QTest keeps table values in QVariants, so custom column types must be declared as metatypes. The
// macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(IdleChild::Setting)

class TestProcesses : public QObject
{
    Q_OBJECT

private slots:
    // ---- the record -----------------------------------------------------------

    void idsAndLargeValuesTravel()
    {
        Process process;
        process.name = "daemon";
        process.pid = 4294967295u;
        process.parentPid = 4294967295u;
        // Larger than 4294967295, so a member cut to 32 bits anywhere on the way would fail the
        // comparison after reading.
        process.memBytes = 6000000000;
        process.startTime = 1700000000123;
        process.killable = false;
        const QJsonObject json = base::serialize<QJsonObject>(process).first;
        // The two ids have different wire forms. The pid travels as a signed 32-bit number, so
        // 4294967295 goes out as -1 and reads back as 4294967295.
        QCOMPARE(json.value("pid"), QJsonValue(-1));
        // The parent id is written as its unsigned value, and 4294967295 is beyond what a signed
        // 32-bit read accepts. That is why the same number comes back as 0 below.
        QCOMPARE(json.value("parentPid"), QJsonValue(4294967295.0));
        // The five usage members travel as a group. This record was never marked as having
        // extended usage, so not even zero values may be written for them.
        for (const char* key : {"gpuUsage", "gpuEngine", "networkMBps", "diskMBps", "ioMBps"})
            QVERIFY2(!json.contains(key), key);
        const Process read = base::deserialize<Process>(json).first;
        QCOMPARE(read.pid, 4294967295u);
        QCOMPARE(read.parentPid, 0u);
        QCOMPARE(read.memBytes, qint64(6000000000));
        QCOMPARE(read.startTime, qint64(1700000000123));
        QCOMPARE(read.killable, false);
        QCOMPARE(read.name, QString("daemon"));
    }

    // Each row gives a JSON object and what must be read from it. The rows differ mainly in what
    // switches extended usage on, since ioMBps is taken over only when another member has done so.
    void readProcess_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("killable");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<double>("ioMBps");
        QTest::newRow("defaults") << QByteArray("{}") << true << false << false << 0.0;
        // An empty engine name and a usage of 0 do not count as extended data, and ioMBps cannot
        // switch it on by itself. The 5 is therefore dropped and the field stays 0.
        QTest::newRow("ioMBps alone is not extended")
            << QByteArray(R"({"gpuEngine":"","gpuUsage":0,"ioMBps":5})") << true << false << false << 0.0;
        // The same object plus networkMBps 0.5 turns extended usage on, and now the 5 is kept.
        QTest::newRow("networkMBps makes all five read")
            << QByteArray(R"({"gpuEngine":"","gpuUsage":0,"ioMBps":5,"networkMBps":0.5})") << true << false << true
            << 5.0;
        QTest::newRow("an engine name") << QByteArray(R"({"gpuEngine":"3D","ioMBps":2})") << true << false << true
                                        << 2.0;
        // The type matters as well as the key: diskMBps as the text "9" does not switch extended
        // usage on, so the 2 in ioMBps is ignored too.
        QTest::newRow("a text is no number") << QByteArray(R"({"diskMBps":"9","ioMBps":2})") << true << false
                                             << false << 0.0;
        QTest::newRow("flags") << QByteArray(R"({"killable":false,"suspended":true})") << false << true << false
                               << 0.0;
        // A number or a text is not converted to a flag: 0 does not make killable false and "yes"
        // does not make suspended true.
        QTest::newRow("mistyped flags keep defaults") << QByteArray(R"({"killable":0,"suspended":"yes"})") << true
                                                      << false << false << 0.0;
    }

    // Checks the fields read, then writes the record and reads it again. The second pass must give
    // an equal record in the rows without extended usage too, which works because their dropped
    // members were already at the defaults.
    void readProcess()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, killable);
        QFETCH(bool, suspended);
        QFETCH(bool, extended);
        QFETCH(double, ioMBps);
        const auto [process, ok] = base::deserialize<Process>(QJsonDocument::fromJson(json).object());
        QVERIFY(ok);
        QCOMPARE(process.killable, killable);
        QCOMPARE(process.suspended, suspended);
        QCOMPARE(process.hasExtendedUsage, extended);
        QCOMPARE(process.ioMBps, ioMBps);
        // What was read writes the same extended members back.
        const QJsonObject written = base::serialize<QJsonObject>(process).first;
        QCOMPARE(written.contains("ioMBps"), extended);
        QVERIFY(base::deserialize<Process>(written).first == process);
    }

    // An element of the wrong type keeps its place as a default record instead of being skipped or
    // failing the list, so three elements in give three records out and the positions still match.
    void listElementsThatAreNoObjectsReadAsDefaults()
    {
        const QJsonArray array = QJsonDocument::fromJson(R"([1,{"name":"a","pid":7},"x"])").array();
        const ProcessList list = base::deserialize<ProcessList>(array).first;
        QCOMPARE(int(list.size()), 3);
        QVERIFY(list[0] == Process());
        QCOMPARE(list[1].name, QString("a"));
        QCOMPARE(list[1].pid, 7u);
    }

    // The rows also fix what a failed parse leaves behind: fields read before the failure stay
    // filled in, the others keep their initial values.
    void parseStat_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<char>("state");
        QTest::addColumn<quint64>("parent");
        QTest::newRow("a process")
            << QByteArray("42 (bash) S 1 42 42 0 -1 4194560 1 0 0 0 7 3 0 0 20 0 1 0 900 1000 64 0 0")
            << true << QByteArray("bash") << 'S' << quint64(1);
        // The name may itself hold parentheses and spaces, so it ends at the last closing
        // parenthesis, not the first. Here that gives "a) (b", then state T and parent 7. The line
        // also ends in a newline, as the kernel's does, and has a negative nice value.
        QTest::newRow("parentheses in the name")
            << QByteArray("4242 (a) (b) T 7 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 -5 1 0 1 2 3\n") << true
            << QByteArray("a) (b") << 'T' << quint64(7);
        QTest::newRow("an empty name") << QByteArray("1 () S 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0") << true
                                       << QByteArray() << 'S' << quint64(0);
        // The result is false, yet name, state and parent are set. Callers have to look at the
        // return value, not at whether the fields are filled.
        QTest::newRow("too few fields") << QByteArray("42 (bash) S 1 42 42") << false << QByteArray("bash") << 'S'
                                        << quint64(1);
        // Without the closing parenthesis the end of the name is unknown, so nothing is taken
        // over, not even "bash".
        QTest::newRow("no closing parenthesis") << QByteArray("42 (bash S 1 2 3") << false << QByteArray()
                                                << char(0) << quint64(0);
        QTest::newRow("nothing") << QByteArray("") << false << QByteArray() << char(0) << quint64(0);
    }

    // The fields are compared after a failed parse too, so a fresh ProcessStat is needed for each
    // row to show which ones were left untouched.
    void parseStat()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, name);
        QFETCH(char, state);
        QFETCH(quint64, parent);
        procfs::ProcessStat stat;
        QCOMPARE(procfs::parseProcessStat(text.constData(), text.size(), stat), ok);
        QCOMPARE(stat.name, name);
        QCOMPARE(stat.state, state);
        QCOMPARE(stat.parentPid, parent);
    }

    // ---- handler and transmitter ----------------------------------------------

    void handlerServesItsProvider()
    {
        auto provider = std::make_shared<testsupport::ScriptedProcessInfoProvider>();
        Process init;
        init.name = "init";
        init.pid = 1;
        // The scripted provider answers with fixed values and records the kills asked of it, so
        // the whole request path runs without touching a real process.
        provider->list = {ProcessList{init}, base::Error()};
        provider->killAnswer = base::Error(base::NOT_PERMITTED, "Process belongs to another user");
        ServedHandler served(std::make_shared<ProcessInfoHandler>(provider, proto::CLIENT_KORVINAL),
                             {proto::DESCRIPTION_LIST, proto::DESCRIPTION_KILL});
        served.send(parse(R"({"cmd":"proc-list","query":{}})"));
        // An empty query is not rejected by the handler: it reaches the provider as pid 0 with an
        // empty name, and refusing it is left to the provider.
        served.send(parse(R"({"cmd":"proc-kill","query":{}})"));
        served.send(parse(R"({"cmd":"proc-kill","query":{"pid":-1,"name":"x"}})"));
        QTRY_COMPARE_WITH_TIMEOUT(served.answers.size(), 3, kWaitMs);
        const QJsonArray list = served.answers[0].value("reply").toObject().value("list").toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().toObject().value("name"), QJsonValue("init"));
        // The reply repeats the pid and name that were asked for even when the kill failed.
        // NOT_PERMITTED appears on the wire as 3006, with the provider's own text.
        QCOMPARE(served.answers[1],
                 parse(R"({"cmd":"proc-kill","reply":{"pid":0,"name":""},)"
                       R"("error":{"error":3006,"text":"Process belongs to another user","code":0}})"));
        QCOMPARE(served.answers[2].value("reply").toObject(), parse(R"({"pid":-1,"name":"x"})"));
        // The -1 of the third request must arrive as 4294967295, the reverse of how the pid is
        // written.
        QCOMPARE(provider->kills, (QList<QPair<quint32, QString>>{{0u, ""}, {4294967295u, "x"}}));
    }

    // The first row lacks the kill right. The asking rows are granted both rights, so there the
    // refusal can only come from the handler having a remote provider behind it.
    void commandsNeedTheirRights_data()
    {
        QTest::addColumn<bool>("asking");
        QTest::addColumn<QString>("command");
        QTest::newRow("kill with the right list only") << false << "proc-kill";
        QTest::newRow("the asking side refuses a peer's kill") << true << "proc-kill";
        QTest::newRow("the asking side refuses a peer's list") << true << "proc-list";
    }

    void commandsNeedTheirRights()
    {
        QFETCH(bool, asking);
        QFETCH(QString, command);
        auto scripted = std::make_shared<testsupport::ScriptedProcessInfoProvider>();
        std::shared_ptr<ProcessInfoProvider> provider = scripted;
        if (asking)
            provider = std::make_shared<RemoteProcessInfoProvider>();
        // A conditional expression cannot choose between bare braced lists, so both branches spell
        // out their initializer_list type.
        ServedHandler served(std::make_shared<ProcessInfoHandler>(provider, proto::CLIENT_KORVINAL),
                             asking ? std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST,
                                                                                    proto::DESCRIPTION_KILL}
                                    : std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST});
        served.send(QJsonObject{{"cmd", command}, {"query", parse(R"({"pid":77,"name":"x"})")}});
        // There is no wait before this check, so a refusal has to be answered during send()
        // itself, without a turn of the event loop.
        QCOMPARE(served.answers.size(), 1);
        QCOMPARE(served.answers[0].value("error").toObject().value("error"), QJsonValue(3006));
        // For the kill without its right, this shows that the request was stopped before the
        // provider was called, not merely answered with an error.
        QCOMPARE(scripted->kills.size() + scripted->listCalls, 0);
    }

    // Answers carry no command or id here, so they are matched to requests by order: the first
    // goes to the first list, the second to the second list and the third to the kill. The counts
    // are checked without waiting, so the callbacks must run inside answer().
    void transmitterSendsAndReads()
    {
        ProcessInfoTransmitter transmitter;
        QueryWire wire(transmitter);
        auto lists = ResultRecorder<ProcessListResult>::make();
        auto kills = ResultRecorder<base::Error>::make();
        transmitter.fetchProcessList(lists->callback());
        transmitter.fetchProcessList(lists->callback());
        transmitter.killProcess(4294967295u, "x", kills->callback());
        QCOMPARE(wire.sent[0], parse(R"({"cmd":"proc-list","query":{}})"));
        QCOMPARE(wire.sent[2], parse(R"({"cmd":"proc-kill","query":{"pid":-1,"name":"x"}})"));
        wire.answer(parse(R"({"reply":{"list":[{"name":"a","pid":2}]}})"));
        // An error with an empty reply must still complete the request: the caller gets an empty
        // list together with TIMEOUT, not silence.
        wire.answer(parse(R"({"reply":{},"error":{"error":4,"text":"TIMEOUT","code":0}})"));
        // The reply names pid 3 although 4294967295 was asked for. The kill completes all the
        // same, with only the error passed on.
        wire.answer(parse(R"({"reply":{"pid":3},"error":{"error":1000,"text":"Process not found","code":0}})"));
        QCOMPARE(lists->count(), 2);
        QCOMPARE(int(lists->results[0].first.size()), 1);
        QCOMPARE(lists->results[0].second.errorCode(), base::OK);
        QVERIFY(lists->results[1].first.empty());
        QCOMPARE(lists->results[1].second.errorCode(), base::TIMEOUT);
        QCOMPARE(kills->last().errorCode(), base::NOT_FOUND);
    }

    // Runs list and kill end to end: the remote provider asks through its handler, the loopback
    // carries the messages, and the serving handler's local provider reads /proc and signals a
    // real child.
    void consoleListsAndKillsThroughASession()
    {
        auto session = std::make_unique<testsupport::DataLoopback>();
        auto remoteProvider = std::make_shared<RemoteProcessInfoProvider>();
        session->addAsking(std::make_shared<ProcessInfoHandler>(remoteProvider, proto::CLIENT_KORVINAL));
        // The name has exactly 15 characters, the most Linux keeps as a process name in the stat
        // file. A longer one could come back cut and then match neither the policy nor the kill
        // request.
        IdleChild child("kv-session-kill");
        QVERIFY(child.isValid());
        session->addServing(std::make_shared<ProcessInfoHandler>(
                               std::make_shared<LocalProcessInfoProvider>(ProcessKillPolicy({"kv-session-kill"})),
                               proto::CLIENT_KORVINAL),
                           {proto::DESCRIPTION_LIST, proto::DESCRIPTION_KILL});
        auto lists = ResultRecorder<ProcessListResult>::make();
        remoteProvider->fetchProcessList(lists->callback());
        QTRY_COMPARE_WITH_TIMEOUT(lists->count(), 1, kWaitMs);
        const Process* listed = find(lists->last().first, quint32(child.pid()));
        QVERIFY(listed);
        QVERIFY(listed->killable);
        auto kills = ResultRecorder<base::Error>::make();
        remoteProvider->killProcess(quint32(child.pid()), "kv-session-kill", kills->callback());
        QTRY_COMPARE_WITH_TIMEOUT(kills->count(), 1, kWaitMs);
        QCOMPARE(kills->last().errorCode(), base::OK);
        // Being ended by SIGTERM shows that the first, polite signal was enough and that no
        // SIGKILL was needed.
        QCOMPARE(child.reap(), SIGTERM);

        // Without its handler the remote provider answers nothing.
        session.reset();
        // The recorder already holds one list, so a count that stays at 1 means that this request
        // was dropped without any callback, not even an error. The short wait gives a late answer
        // the chance to show up.
        remoteProvider->fetchProcessList(lists->callback());
        QTest::qWait(20);
        QCOMPARE(lists->count(), 1);
    }

    // ---- this machine ---------------------------------------------------------

    void listHoldsThisProcessAndItsChildren()
    {
        // Two children that differ in one respect each: one is stopped and not on the allow-list,
        // the other runs and is on it. This lets suspended and killable be checked independently
        // of each other.
        IdleChild stopped("kv-stopped");
        IdleChild allowed("kv-allowed");
        QVERIFY(stopped.isValid() && allowed.isValid());
        QVERIFY(::kill(stopped.pid(), SIGSTOP) == 0);
        LocalProcessInfoProvider provider(ProcessKillPolicy({"kv-allowed"}));
        // The stop takes effect some time after kill() returns, so the list is polled until it
        // shows. Each attempt fetches the list twice, and the first find() guards against a child
        // that is not listed yet.
        QTRY_VERIFY_WITH_TIMEOUT(find(listOf(provider), quint32(stopped.pid()))
                                     && find(listOf(provider), quint32(stopped.pid()))->suspended,
                                 kWaitMs);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const ProcessList list = listOf(provider);
        QVERIFY(list.size() > 3);

        const Process* self = find(list, quint32(::getpid()));
        QVERIFY(self);
        // Holds only while the test binary keeps this name; the same name is used by the "this
        // process" row of the kill table.
        QCOMPARE(self->name, QString("tst_processes"));
        QCOMPARE(self->parentPid, quint32(::getppid()));
        QCOMPARE(self->account, userName(::geteuid()));
        QVERIFY(!self->suspended);
        QVERIFY(!self->killable);
        QVERIFY(self->memBytes > 0);
        QVERIFY(self->memUsage > 0 && self->memUsage < 100);
        QVERIFY(!self->hasExtendedUsage);

        const Process* child = find(list, quint32(allowed.pid()));
        QVERIFY(child);
        QCOMPARE(child->name, QString("kv-allowed"));
        QCOMPARE(child->parentPid, quint32(::getpid()));
        QVERIFY(child->killable);
        QVERIFY(!find(list, quint32(stopped.pid()))->killable);
        // Started just now, in milliseconds since the epoch (boot time has
        // whole seconds).
        QVERIFY2(qAbs(child->startTime - now) < 120000, qPrintable(QString::number(child->startTime - now)));
        for (const Process& process : list)
            QVERIFY2(process.cpuUsage >= 0 && process.cpuUsage <= 100, qPrintable(process.name));
        ::kill(stopped.pid(), SIGCONT);
    }

    // A fixed /proc tree makes exact values checkable, but clock ticks and page size still come
    // from the running machine, so the expected values are computed from sysconf instead of
    // written as constants.
    void listOfAFixture()
    {
        LocalProcessInfoProvider provider(ProcessKillPolicy({"worker"}),
                                          procfs::ProcFs(kFixtures + "/processes", kFixtures + "/processes"));
        const ProcessList list = listOf(provider);
        QCOMPARE(int(list.size()), 2); // "100" is broken, "notapid" no process
        const Process* odd = find(list, 4242);
        QVERIFY(odd);
        QCOMPARE(odd->name, QString("a) (b"));
        QCOMPARE(odd->parentPid, 1u);
        const long ticks = ::sysconf(_SC_CLK_TCK);
        // Boot time in seconds plus the process's start in ticks after boot, both turned into
        // milliseconds. With 100 ticks a second, 500 ticks are 5000 ms, which gives 1700000005000.
        QCOMPARE(odd->startTime, qint64(1700000000) * 1000 + 500 * 1000 / ticks);
        const qint64 page = ::sysconf(_SC_PAGESIZE);
        QCOMPARE(odd->memBytes, 512 * page);
        // Resident memory as a percentage of the machine's total, which the fixture gives in kB.
        // With 4096-byte pages, 512 pages are 2097152 bytes out of 16777216000, so 0.0125 percent.
        QCOMPARE(odd->memUsage, 100.0 * double(512 * page) / (16384000.0 * 1024));
        const Process* worker = find(list, 77);
        QVERIFY(worker);
        QVERIFY(worker->suspended);
        QCOMPARE(worker->parentPid, 4242u);
        // Its folder belongs to whoever checked the fixture out.
        QCOMPARE(worker->killable, worker->account == userName(::geteuid()));

        // Without the stat file there is no list.
        LocalProcessInfoProvider broken(ProcessKillPolicy(), procfs::ProcFs(kFixtures + "/processes/77", "/"));
        // Uses a recorder directly because listOf() turns an error into an empty list, and the
        // error code is what matters here.
        auto lists = ResultRecorder<ProcessListResult>::make();
        broken.fetchProcessList(lists->callback());
        QTRY_COMPARE_WITH_TIMEOUT(lists->count(), 1, kWaitMs);
        QCOMPARE(lists->last().second.errorCode(), base::FAIL);
    }

    // Each row names the policy's allow-list, the kind of child, the target, the name sent along
    // and the expected answer. An endSignal of 0 means that the child must survive; otherwise it
    // is the signal that must have ended it.
    void kills_data()
    {
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<IdleChild::Setting>("setting");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("endSignal");
        const QStringList mine{"kv-victim"};
        const QString invalid = "Invalid process id";
        const QString own = "The host's own process cannot be ended";
        QTest::newRow("an allowed name ends") << mine << IdleChild::Plain << Child << "kv-victim" << 0 << "OK"
                                              << int(SIGTERM);
        // The child does not react to SIGTERM, so the provider has to wait out the grace period
        // and then send SIGKILL. The caller still gets a plain OK.
        QTest::newRow("one that ignores SIGTERM gets SIGKILL")
            << mine << IdleChild::IgnoringTerm << Child << "kv-victim" << 0 << "OK" << int(SIGKILL);
        // To the kill() system call, pid 0 means the caller's whole process group, so it must be
        // refused before any signal is sent.
        QTest::newRow("pid 0") << mine << IdleChild::Plain << Zero << "kv-victim" << 3 << invalid << 0;
        QTest::newRow("pid 1") << mine << IdleChild::Plain << One << "kv-victim" << 3 << invalid << 0;
        // As a signed pid this is -1, which kill() takes as every process the caller may signal.
        QTest::newRow("pid 4294967295") << mine << IdleChild::Plain << AllOnes << "kv-victim" << 3 << invalid << 0;
        QTest::newRow("a negative id names a process group")
            << mine << IdleChild::Plain << Negative << "kv-victim" << 3 << invalid << 0;
        // The name is on the allow-list and matches, so only the check for the host's own process
        // can refuse this one.
        QTest::newRow("this process") << QStringList{"tst_processes"} << IdleChild::Plain << Self << "tst_processes"
                                      << 3006 << own << 0;
        // The name sent is not the parent's, yet the expected answer is about the host's own
        // process and not about a mismatch. The protected ids must therefore be checked before the
        // names are compared.
        QTest::newRow("its parent") << mine << IdleChild::Plain << Parent << "kv-victim" << 3006 << own << 0;
        QTest::newRow("gone") << mine << IdleChild::Plain << Absent << "kv-victim" << 1000 << "Process not found" << 0;
        // The caller sends the name it saw in its list. If the id has since gone to another
        // process, the names differ and nothing is signalled.
        QTest::newRow("another name (a reused id)")
            << mine << IdleChild::Plain << Child << "kv-other" << 3 << "Process name does not match" << 0;
        QTest::newRow("nothing allowed") << QStringList() << IdleChild::Plain << Child << "kv-victim" << 3006
                                         << "Ending processes is not enabled on this host" << 0;
        QTest::newRow("not on the list") << QStringList{"kv-other"} << IdleChild::Plain << Child << "kv-victim"
                                         << 3006 << "Process is not in the host's allow-list" << 0;
        // Being on the allow-list is not enough: the child has the right name but runs under
        // another account.
        QTest::newRow("another user's") << mine << IdleChild::AsNobody << Child << "kv-victim" << 3006
                                        << "Process belongs to another user" << 0;
        // The row is not limited to ordinary users, so the same refusal is expected when the tests
        // run as root.
        QTest::newRow("a kernel thread") << QStringList{"kthreadd"} << IdleChild::Plain << KernelThread << "kthreadd"
                                         << 3006 << "Process belongs to another user" << 0;
    }

    void kills()
    {
        QFETCH(QStringList, allowed);
        QFETCH(IdleChild::Setting, setting);
        QFETCH(Target, target);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, endSignal);
        if (setting == IdleChild::AsNobody && ::geteuid() != 0)
            QSKIP("switching a child to another user needs root");
        // Inside a container pid 2 may be missing or an ordinary process. Its stat line is read
        // first, and the row is skipped unless the name is kthreadd; an unreadable file gives an
        // empty line, which fails to parse and skips as well.
        if (target == KernelThread) {
            procfs::ProcessStat stat;
            QFile file("/proc/2/stat");
            const QByteArray line = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (!procfs::parseProcessStat(line.constData(), line.size(), stat) || stat.name != "kthreadd")
                QSKIP("no kernel thread daemon visible here");
        }
        // Started for every row, even where the target is another process, so that the end of the
        // test can check that a refused kill did not hit it by mistake.
        IdleChild child("kv-victim", setting);
        QVERIFY(child.isValid());
        quint32 pid = quint32(child.pid());
        switch (target) {
        case Child: break;
        case Zero: pid = 0; break;
        case One: pid = 1; break;
        case AllOnes: pid = 4294967295u; break;
        // A child with pid 5000 becomes 4294962296 here, which turns back into -5000 as a signed
        // pid and would address process group 5000.
        case Negative: pid = quint32(-child.pid()); break;
        case Self: pid = quint32(::getpid()); break;
        case Parent: pid = quint32(::getppid()); break;
        // This is 2147483632: still positive as a signed pid, but far above the highest pid Linux
        // hands out (4194304), so no process can have it.
        case Absent: pid = 0x7FFFFFF0u; break;
        case KernelThread: pid = 2; break;
        }
        ProcessKillPolicy policy(allowed);
        // Shortens the pause between SIGTERM and SIGKILL so that the row with the stubborn child
        // finishes quickly.
        policy.termGraceMs = 300;
        auto provider = std::make_shared<LocalProcessInfoProvider>(policy);
        auto kills = ResultRecorder<base::Error>::make();
        provider->killProcess(pid, name, kills->callback());
        // The answer must not arrive inside killProcess(), not even for a request refused at once,
        // so callers can count on the callback coming later from the event loop.
        QCOMPARE(kills->count(), 0);
        provider.reset(); // a kill in flight outlives its provider
        QTRY_COMPARE_WITH_TIMEOUT(kills->count(), 1, kWaitMs);
        QCOMPARE(int(kills->last().errorCode()), code);
        QCOMPARE(kills->last().text(), text);
        if (endSignal) {
            QCOMPARE(child.reap(), endSignal);
        } else {
            // Gives a signal sent by mistake time to take effect; checking at once could still
            // find a dying child running.
            QTest::qWait(50);
            QVERIFY(child.running());
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KV_TEST_MAIN_CORE(TestProcesses)
#include "tst_processes.moc"
