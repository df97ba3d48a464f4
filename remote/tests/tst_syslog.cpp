// System logs: the records' JSON rules as tables, the "remote-syslog"
// handler and transmitter, the remote provider, and this host's provider,
// which reads no logs, through a session.
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/services/ClientHandlers.h"
#include "remote/services/syslog/LocalSysLogProvider.h"
#include "remote/services/syslog/RemoteSysLogProvider.h"
#include "remote/services/syslog/SysLogAccess.h"
#include "remote/services/syslog/SysLogHandler.h"
#include "remote/services/syslog/SysLogJson.h"
#include "remote/services/syslog/SysLogTransmitter.h"
#include "remote/services/syslog/VariantLists.h"
#include "remote/tests/support/DataLoopback.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>
#include <QtTest>

using namespace remote;
using namespace remote::syslog;
using handler::SysLogHandler;
using handler::SysLogTransmitter;
using testsupport::QueryWire;
using testsupport::ResultRecorder;
using testsupport::ServedHandler;

namespace {

// Upper limit for the polling macros, not a delay: each wait ends as soon as its condition holds,
// so a long limit costs time only when a test fails.
const int kWaitMs = 15000;

// Text that is not valid JSON, or whose top level is no object, gives an empty object instead of
// an error. A typo in an expected literal therefore shows up as a comparison with {}.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Keeps the JSON half of the pair that serialize returns and drops the other half, so tests built
// on it judge a record purely by the object it produces.
template <typename Record>
QJsonObject written(const Record& record)
{
    return base::serialize<QJsonObject>(record).first;
}

// The counterpart of written(): takes the record from deserialize's pair and ignores the second
// half. Tests of odd input thus look at the values a record ends up with, not at whether reading
// reported a problem.
template <typename Record>
Record read(const QByteArray& json)
{
    return base::deserialize<Record>(parse(json)).first;
}

// A page whose first entry has every member set and whose second is a default one, so a single
// round trip covers both present and absent ids. The category, source, host and user ids are 2, 1,
// 3 and 5, all different, so a mix-up between two lookup tables would change the JSON.
LogEntryListResponse samplePage()
{
    LogEntryListResponse page;
    page.logName = "System";
    LogEntry entry;
    entry.recordNumber = 9;
    // Larger than 32 bits can hold, so a timestamp narrowed on its way through JSON would no
    // longer compare equal.
    entry.timestamp = 1700000000123;
    entry.eventId = 7036;
    entry.eventType = 4;
    entry.categoryId = 2;
    entry.processId = 600;
    entry.sourceNameId = 1;
    entry.hostNameId = 3;
    entry.userNameId = 5;
    entry.message = "Service entered the running state";
    entry.extraData = QByteArray::fromHex("0aff");
    page.entries = {entry, LogEntry()};
    page.categories = {{2, "Service"}};
    page.sources = {{1, "Service Control Manager"}};
    page.hosts = {{3, "ws-7"}};
    page.users = {{5, "SYSTEM"}};
    // Deliberately unrelated to the two entries above: the total is carried as its own value and
    // is not derived from the length of the list.
    page.totalCount = 4000;
    page.hasMoreEvents = true;
    return page;
}

// Serializes the page through the pair of page and error that the providers return. The error
// leaves no trace in the object; it travels beside the reply, as handlerReadsQueries checks.
QJsonObject writtenPage(const LogEntryListResponse& page)
{
    return written(std::make_pair(page, base::Error()));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus "_data" supplies
// the rows that the other is run with, once per row. The class has no fields, so the tests hand
// nothing to each other through it.
class TestSysLog : public QObject
{
    Q_OBJECT

private slots:
    // ---- the records ----------------------------------------------------------

    void writeEntry()
    {
        // The category is set by hand, so the expected "category":0 holds whatever a new entry
        // starts with.
        LogEntry zeroes;
        zeroes.categoryId = 0;
        // Only pid, source, host and user are left out when they are 0. The other members are
        // written even when zero or empty, so a reader can count on finding them.
        QCOMPARE(written(zeroes), parse(R"({"record":0,"timestamp":0,"id":0,"type":0,"category":0,)"
                                        R"("message":"","data":""})"));
        const QJsonObject sample = written(samplePage().entries.front());
        QCOMPARE(sample, parse(R"({"record":9,"timestamp":1700000000123,"id":7036,"type":4,"category":2,)"
                               R"("message":"Service entered the running state","data":"0aff",)"
                               R"("pid":600,"source":1,"host":3,"user":5})"));
        // Read back, the absent ids are 0 and the rest as written.
        const LogEntry back = base::deserialize<LogEntry>(written(zeroes)).first;
        // Converting one id to qint64 makes the whole sum 64 bits wide, so large unsigned ids
        // could not wrap round to 0 and pass by accident.
        QCOMPARE(back.processId + qint64(back.sourceNameId) + back.hostNameId + back.userNameId, qint64(0));
        QCOMPARE(written(base::deserialize<LogEntry>(sample).first), sample);
    }

    // Each row gives a JSON text and the six values it must produce. The values have to follow the
    // order of the addColumn calls, and members that the text does not name are expected at zero
    // or empty.
    void readEntry_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<quint32>("record");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pid");
        QTest::addColumn<quint32>("source");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("nothing") << QByteArray("{}") << 0u << 0 << 0 << 0u << qint64(0) << QByteArray();
        QTest::newRow("the largest record number") << QByteArray(R"({"record":4294967295})") << 4294967295u << 0 << 0
                                                   << 0u << qint64(0) << QByteArray();
        // Only the low 16 bits of the type are kept: 70000 - 65536 = 4464. The value is neither
        // clamped nor rejected.
        QTest::newRow("a type beyond 16 bits") << QByteArray(R"({"type":70000})") << 0u << 4464 << 0 << 0u << qint64(0)
                                               << QByteArray();
        QTest::newRow("upper-case hex") << QByteArray(R"({"data":"0AFF"})") << 0u << 0 << 0 << 0u << qint64(0)
                                        << QByteArray::fromHex("0aff");
        // Decoding skips characters that are no hex digits, so the colon, the space and both z
        // fall away and the digits 0a and ff remain as two bytes.
        QTest::newRow("hex with other characters") << QByteArray(R"({"data":"0a:ff zz"})") << 0u << 0 << 0 << 0u
                                                   << qint64(0) << QByteArray::fromHex("0aff");
        QTest::newRow("numbers in texts") << QByteArray(R"({"record":"12","timestamp":"-5","type":"3"})") << 12u << 3
                                          << 0 << 0u << qint64(-5) << QByteArray();
        // Negative numbers wrap into the unsigned range: 4294967296 - 2 = 4294967294. This row
        // also gives readEntry a source above 2^31 to write and read again.
        QTest::newRow("a source written negative") << QByteArray(R"({"source":-2})") << 0u << 0 << 0 << 4294967294u
                                                   << qint64(0) << QByteArray();
        // A fraction is not cut down to 1; the pid falls back to 0 as if it were absent.
        QTest::newRow("a pid that is no whole number") << QByteArray(R"({"pid":1.5})") << 0u << 0 << 0 << 0u
                                                       << qint64(0) << QByteArray();
        // Numbers too large for the target end at a limit: the record number at the largest 32-bit
        // value, the timestamp at the smallest 64-bit one.
        QTest::newRow("numbers beyond 64 bits") << QByteArray(R"({"record":1e300,"timestamp":-1e300})") << 4294967295u
                                                << 0 << 0 << 0u << std::numeric_limits<qint64>::min() << QByteArray();
        // Arrays and objects give 0, and a number in place of the hex text gives no bytes. The pid
        // is stricter than the record number: the text "7" counts as 0 here, while the row above
        // turns the text "12" into 12.
        QTest::newRow("mistyped members") << QByteArray(R"({"record":[1],"type":{},"pid":"7","data":5})") << 0u << 0
                                          << 0 << 0u << qint64(0) << QByteArray();
    }

    void readEntry()
    {
        QFETCH(QByteArray, json);
        QFETCH(quint32, record);
        QFETCH(int, type);
        QFETCH(int, pid);
        QFETCH(quint32, source);
        QFETCH(qint64, timestamp);
        QFETCH(QByteArray, data);
        const LogEntry entry = read<LogEntry>(json);
        QCOMPARE(entry.recordNumber, record);
        // The cast matches the int column, since QCOMPARE needs the same type on both sides.
        QCOMPARE(int(entry.eventType), type);
        QCOMPARE(entry.processId, pid);
        QCOMPARE(entry.sourceNameId, source);
        QCOMPARE(entry.timestamp, timestamp);
        QCOMPARE(entry.extraData, data);
        // A written source reads back the same, also above 2^31.
        QCOMPARE(base::deserialize<LogEntry>(written(entry)).first.sourceNameId, source);
    }

    void tables()
    {
        // The JSON names are the ids and the JSON values are the names. "x" is no number and
        // becomes id 0, and the value 5 is no text and becomes an empty name; neither member is
        // dropped.
        const LogNameTable table = read<LogNameTable>(R"({"7":"seven","x":"no number","12":5})");
        QCOMPARE(table, (LogNameTable{{0, "no number"}, {7, "seven"}, {12, ""}}));
        // In sorted name order: "0" then "00" both give 0, the later wins.
        QCOMPARE(read<LogNameTable>(R"({"00":"b","0":"a"})"), (LogNameTable{{0, "b"}}));
        // The largest id must come out as an unsigned number; treated as signed it would be
        // written as "-1".
        QCOMPARE(written(LogNameTable{{4294967295u, "max"}, {1, "one"}}), parse(R"({"1":"one","4294967295":"max"})"));
    }

    void pages()
    {
        // Unlike an entry, a page writes all of its members even when they are empty or zero.
        QCOMPARE(writtenPage(LogEntryListResponse()),
                 parse(R"({"log-name":"","list":[],"category-lookup":{},"source-lookup":{},"host-lookup":{},)"
                       R"("user-lookup":{},"total-count":0,"has-more-events":false})"));
        const QJsonObject json = writtenPage(samplePage());
        QCOMPARE(json.size(), 8);
        QCOMPARE(json.value("category-lookup").toObject(), parse(R"({"2":"Service"})"));
        const LogEntryListResponse back = base::deserialize<LogEntryListResponse>(json).first;
        // Comparing the written forms checks all members of the page at once, including both
        // entries and the four lookup tables.
        QCOMPARE(writtenPage(back), json);
        // Elements that are no objects read as default entries.
        const LogEntryListResponse odd = read<LogEntryListResponse>(R"({"list":[1,{"id":3}],"total-count":"9",)"
                                                                    R"("has-more-events":"yes"})");
        QCOMPARE(int(odd.entries.size()), 2);
        QCOMPARE(odd.entries[0].eventId, 0u);
        QCOMPARE(odd.entries[1].eventId, 3u);
        // A count given as text is converted, whereas a flag must be a real JSON boolean: "yes"
        // reads as false.
        QCOMPARE(odd.totalCount, qint64(9));
        QCOMPARE(odd.hasMoreEvents, false);
    }

    void filters_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<quint32>>("types");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("hasFrom");
        QTest::newRow("no criteria") << QByteArray("{}") << QList<quint32>() << QStringList() << false;
        QTest::newRow("a number and a text of one") << QByteArray(R"({"event_types":[5,"9"]})")
                                                    << QList<quint32>{5, 9} << QStringList() << false;
        // Elements that do not convert become 0 and keep their place instead of being dropped, and
        // 2.6 is rounded to 3, not cut to 2.
        QTest::newRow("elements that do not convert") << QByteArray(R"({"event_types":["x",{},2.6]})")
                                                      << QList<quint32>{0, 0, 3} << QStringList() << false;
        // A single number is not taken as a list of one. The names behave differently: in the last
        // row a lone text does become a list with one element.
        QTest::newRow("types that are no list") << QByteArray(R"({"event_types":5})") << QList<quint32>()
                                                << QStringList() << false;
        QTest::newRow("names and a time") << QByteArray(R"({"source_names":["a","b"],"time_from":1700000000000})")
                                          << QList<quint32>() << QStringList{"a", "b"} << true;
        QTest::newRow("one name as a text") << QByteArray(R"({"source_names":"a"})") << QList<quint32>()
                                            << QStringList{"a"} << false;
    }

    // Reads each row's filter, checks it, then writes it and reads it once more. An unset time is
    // a null QDateTime and an unset list is an empty one, and neither is written.
    void filters()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<quint32>, types);
        QFETCH(QStringList, sources);
        QFETCH(bool, hasFrom);
        const LogFilterInfo filter = read<LogFilterInfo>(json);
        QCOMPARE(filter.eventTypes, types);
        QCOMPARE(filter.sourceNames, sources);
        QCOMPARE(!filter.timeFrom.isNull(), hasFrom);
        QVERIFY(filter.timeTo.isNull());
        if (hasFrom)
            QCOMPARE(filter.timeFrom.toMSecsSinceEpoch(), qint64(1700000000000));
        // Written, only the criteria that are set.
        const QJsonObject back = written(filter);
        // Follows the list that was read, not the JSON it came from: for {"event_types":5} the
        // list is empty, so the member is gone after writing.
        QCOMPARE(back.contains("event_types"), !types.isEmpty());
        QCOMPARE(back.contains("time_from"), hasFrom);
        QVERIFY(!back.contains("time_to") && !back.contains("message_regex") && !back.contains("host_names"));
        QCOMPARE(base::deserialize<LogFilterInfo>(back).first.eventTypes, types);
    }

    // Sets all eight criteria, with a different value for each, so that a criterion missing from
    // either direction or written under another's name changes the JSON.
    void everyCriterionTravels()
    {
        LogFilterInfo filter;
        // Times travel as milliseconds since the epoch, so this one must appear as the plain
        // number 1000.
        filter.timeFrom = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
        filter.timeTo = QDateTime::fromMSecsSinceEpoch(2000, Qt::UTC);
        filter.eventTypes = {1, 4294967295u};
        filter.sourceNames = QStringList{"s"};
        filter.eventIds = QStringList{"7036"};
        filter.userNames = QStringList{"u"};
        filter.hostNames = QStringList{"h"};
        filter.messageRegex = "^a.*b$";
        const QJsonObject json = written(filter);
        QCOMPARE(json, parse(R"({"time_from":1000,"time_to":2000,"event_types":[1,4294967295],"source_names":["s"],)"
                             R"("event_ids":["7036"],"user_names":["u"],"host_names":["h"],"message_regex":"^a.*b$"})"));
        QCOMPARE(written(base::deserialize<LogFilterInfo>(json).first), json);
        QCOMPARE(written(LogFilterInfo()), QJsonObject());
    }

    void settings()
    {
        const LogSettingsResponse defaults = read<LogSettingsResponse>("{}");
        QCOMPARE(written(defaults), parse(R"({"log-path":"","log-size":0,"max-size":0,"auto-backup":false,)"
                                          R"("retention":false,"retention-time":0,"options":0})"));
        // Mixes accepted and refused forms. The sizes take the text "2048" and the number 1e12,
        // which needs more than 32 bits. The flag given as 1 stays false and the time given as 7.5
        // stays 0, because they need a real boolean and a whole number. The backup path is no
        // member of the settings and is not carried over.
        const LogSettingsResponse set = read<LogSettingsResponse>(
            R"({"log-path":"/var/log/syslog","log-size":"2048","max-size":1e12,"auto-backup":true,)"
            R"("retention":1,"retention-time":7.5,"options":3,"backup-path":"/tmp/x"})");
        QCOMPARE(set.logPath, QString("/var/log/syslog"));
        QCOMPARE(set.logSize, qint64(2048));
        QCOMPARE(set.maxSize, qint64(1000000000000));
        QCOMPARE(set.autoBackup, true);
        QCOMPARE(set.retention, false);
        QCOMPARE(set.retentionTime, 0);
        QCOMPARE(set.options, 3);
        QCOMPARE(written(set).size(), 7);
        QVERIFY(!written(set).contains("backup-path"));
    }

    void variantLists()
    {
        const QList<quint32> numbers{0, 5, 4294967295u};
        const QVariantList variants = util::toVariantList(numbers);
        QCOMPARE(variants.size(), 3);
        // The elements must be stored as unsigned ints; as plain ints, 4294967295 could not be
        // held as it is.
        QCOMPARE(variants[2].userType(), int(QMetaType::UInt));
        QCOMPARE(util::fromVariantList<quint32>(variants), numbers);
        // Shows the conversion of each element alone: the text "12" gives 12, an invalid variant
        // and a NaN give 0, and -1.0 wraps to 4294967295. The list keeps its length throughout.
        QCOMPARE(util::fromVariantList<quint32>({QVariant("12"), QVariant(), QVariant(-1.0), QVariant(qQNaN())}),
                 (QList<quint32>{12, 0, 4294967295u, 0}));
    }

    // Called directly, these functions report OK with empty results. The same host asked through
    // LocalSysLogProvider answers NOT_SUPPORTED instead, as consoleAsksAHostWithoutLogs shows, so
    // the two must not be taken for the same behaviour.
    void theHostReadsNoLogs()
    {
        QVERIFY(getLogs().first.isEmpty());
        QCOMPARE(getLogs().second.errorCode(), base::OK);
        QCOMPARE(written(getLogEntries("System", 0, 10)), writtenPage(LogEntryListResponse()));
        QCOMPARE(getLogEntriesByFilter("System", LogFilterInfo(), 0, 10).second.errorCode(), base::OK);
    }

    // ---- handler, transmitter and providers -----------------------------------

    void handlerReadsQueries_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("logName");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("lastSeen");
        QTest::addColumn<int>("readCount");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QByteArray>("filter");
        QTest::newRow("a page without members") << QByteArray(R"({"cmd":"syslog-content"})") << "" << false << 0 << 0
                                                << false << QByteArray("{}");
        QTest::newRow("a page") << QByteArray(R"({"cmd":"syslog-content","query":{"log-name":"System",)"
                                              R"("reverse-read":true,"last-seen":40,"read-count":20}})")
                                << "System" << true << 40 << 20 << false << QByteArray("{}");
        // Queries are read more strictly than records: the text "4" is not converted to a number
        // here, and each mistyped member takes its default while the query is still answered.
        QTest::newRow("mistyped members") << QByteArray(R"({"cmd":"syslog-content","query":{"log-name":3,)"
                                                        R"("reverse-read":"yes","last-seen":"4","read-count":1.5}})")
                                          << "" << false << 0 << 0 << false << QByteArray("{}");
        // The command alone decides whether the filtered call is made. A missing filter becomes
        // one without criteria and does not turn the query into a plain page request.
        QTest::newRow("filtered without a filter") << QByteArray(R"({"cmd":"syslog-content-filtered","query":{}})")
                                                   << "" << false << 0 << 0 << true << QByteArray("{}");
        QTest::newRow("filtered") << QByteArray(R"({"cmd":"syslog-content-filtered","query":{"log-name":"App",)"
                                                R"("filter":{"event_ids":["7"],"message_regex":"x"},"read-count":5}})")
                                  << "App" << false << 0 << 5 << true
                                  << QByteArray(R"({"event_ids":["7"],"message_regex":"x"})");
    }

    // Sends one command to a handler over a scripted provider, then checks both ends: the
    // arguments that reached the provider and the answer that came back. Plain and filtered
    // requests land in the same pageCalls list and are told apart by the filtered flag.
    void handlerReadsQueries()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, logName);
        QFETCH(bool, reverse);
        QFETCH(int, lastSeen);
        QFETCH(int, readCount);
        QFETCH(bool, filtered);
        QFETCH(QByteArray, filter);
        auto provider = std::make_shared<testsupport::ScriptedSysLogProvider>();
        // Page and error are both set, to show that an error does not suppress the entries that
        // come with it.
        provider->page = {samplePage(), base::Error(base::NOT_FOUND, "No such log")};
        ServedHandler served(std::make_shared<SysLogHandler>(provider, proto::CLIENT_KORVINAL),
                             {proto::DESCRIPTION_LIST});
        served.send(parse(command));
        // Answers may arrive later than send() returns, so the provider's record is looked at only
        // after one is there.
        QTRY_COMPARE_WITH_TIMEOUT(served.answers.size(), 1, kWaitMs);
        QCOMPARE(provider->pageCalls.size(), 1);
        const auto& call = provider->pageCalls[0];
        QCOMPARE(call.logName, logName);
        QCOMPARE(call.reverseRead, reverse);
        QCOMPARE(call.lastSeen, lastSeen);
        QCOMPARE(call.readCount, readCount);
        QCOMPARE(call.filtered, filtered);
        QCOMPARE(written(call.filter), parse(filter));
        // The page sits right under "reply", beside the provider's error.
        QCOMPARE(served.answers[0].value("reply").toObject(), writtenPage(samplePage()));
        QCOMPARE(served.answers[0].value("error").toObject(), parse(R"({"error":1000,"text":"No such log","code":0})"));
    }

    void listClearAndSettingsAnswers()
    {
        auto provider = std::make_shared<testsupport::ScriptedSysLogProvider>();
        provider->logs = {QStringList{"System", "Application"}, base::Error()};
        provider->clearAnswer = base::Error(base::ACCESS_DENIED, "Locked");
        provider->settings.first.logPath = "/var/log/x";
        // Control is granted as well because clearing requires it; with the list right alone, the
        // clear would be refused before reaching the provider.
        ServedHandler served(std::make_shared<SysLogHandler>(provider, proto::CLIENT_KORVINAL),
                             {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
        served.send(parse(R"({"cmd":"syslog-list","query":{"ignored":true}})"));
        served.send(parse(R"({"cmd":"syslog-clear","query":{"log-name":"System","backup-path":"/tmp/b.evtx"}})"));
        served.send(parse(R"({"cmd":"syslog-settings","query":{"log-name":"System"}})"));
        QTRY_COMPARE_WITH_TIMEOUT(served.answers.size(), 3, kWaitMs);
        QCOMPARE(served.answers[0].value("reply").toObject(), parse(R"({"list":["System","Application"]})"));
        // Compares the whole answer, which proves that a clear has no "reply" member, only the
        // provider's error.
        QCOMPARE(served.answers[1], parse(R"({"cmd":"syslog-clear","error":{"error":1001,"text":"Locked","code":0}})"));
        QCOMPARE(provider->clears, (QList<QPair<QString, QString>>{{"System", "/tmp/b.evtx"}}));
        QCOMPARE(served.answers[2].value("reply").toObject(), written(provider->settings.first));
        QCOMPARE(provider->settingsCalls, QStringList{"System"});
    }

    // The code column holds the expected error number: 3006 for a refused command, 6 for an
    // unknown one and 0 for success.
    void commandsNeedTheirRights_data()
    {
        QTest::addColumn<bool>("asking");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::newRow("clearing needs control") << false << false << "syslog-clear" << 3006;
        QTest::newRow("clearing with control") << false << true << "syslog-clear" << 0;
        QTest::newRow("settings with list") << false << false << "syslog-settings" << 0;
        // Control is granted here, so the error can only come from the command itself and not from
        // a missing right.
        QTest::newRow("an unknown command") << false << true << "syslog-export" << 6;
        // A handler over a remote provider is the side that asks, so it refuses to serve even with
        // both rights granted.
        QTest::newRow("the asking side refuses a list") << true << true << "syslog-list" << 3006;
        QTest::newRow("the asking side refuses a clear") << true << true << "syslog-clear" << 3006;
    }

    void commandsNeedTheirRights()
    {
        QFETCH(bool, asking);
        QFETCH(bool, control);
        QFETCH(QString, command);
        QFETCH(int, code);
        // Created for the asking rows too, although no handler uses it there, so that the count of
        // clears at the end can be read in each row.
        auto scripted = std::make_shared<testsupport::ScriptedSysLogProvider>();
        std::shared_ptr<SysLogProvider> provider = scripted;
        if (asking)
            provider = std::make_shared<RemoteSysLogProvider>();
        auto handler = std::make_shared<SysLogHandler>(provider, proto::CLIENT_KORVINAL);
        // A bare braced list cannot be an operand of the conditional operator, so both branches
        // spell out the type.
        ServedHandler served(handler, control ? std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST,
                                                                                              proto::DESCRIPTION_CONTROL}
                                              : std::initializer_list<proto::DescriptionType>{proto::DESCRIPTION_LIST});
        served.send(QJsonObject{{"cmd", command}, {"query", parse(R"({"log-name":"System"})")}});
        QTRY_COMPARE_WITH_TIMEOUT(served.answers.size(), 1, kWaitMs);
        QCOMPARE(served.answers[0].value("error").toObject().value("error").toInt(), code);
        // A refused clear must not only answer with an error but also never reach the provider.
        QCOMPARE(scripted->clears.size(), code == 0 && command == "syslog-clear" ? 1 : 0);
    }

    // Makes five requests, checks the JSON of each, then answers them in the order they were sent.
    // Both page requests share one recorder, so its first result belongs to the plain page and its
    // second to the filtered one.
    void transmitterSends()
    {
        SysLogTransmitter transmitter;
        QueryWire wire(transmitter);
        auto lists = ResultRecorder<LogListResult>::make();
        auto pages = ResultRecorder<LogEntriesResult>::make();
        auto clears = ResultRecorder<base::Error>::make();
        auto settings = ResultRecorder<LogSettingsResult>::make();
        LogFilterInfo filter;
        filter.eventTypes = {5};
        transmitter.fetchLogs(lists->callback());
        transmitter.fetchLogEntries("System", true, 40, 20, pages->callback());
        transmitter.fetchLogEntriesByFilter("App", filter, false, 0, 5, pages->callback());
        transmitter.clearLogEntries("System", "", clears->callback());
        transmitter.getLogSettings("System", settings->callback());
        const QList<QJsonObject> expected{
            parse(R"({"cmd":"syslog-list"})"),
            parse(R"({"cmd":"syslog-content","query":{"log-name":"System","reverse-read":true,"last-seen":40,)"
                  R"("read-count":20}})"),
            parse(R"({"cmd":"syslog-content-filtered","query":{"log-name":"App","reverse-read":false,"last-seen":0,)"
                  R"("read-count":5,"filter":{"event_types":[5]}}})"),
            parse(R"({"cmd":"syslog-clear","query":{"log-name":"System","backup-path":""}})"),
            parse(R"({"cmd":"syslog-settings","query":{"log-name":"System"}})"),
        };
        QCOMPARE(wire.sent, expected);

        // The element 1 is no text and becomes an empty name, so the list still has two elements.
        wire.answer(parse(R"({"reply":{"list":["a",1]}})"));
        wire.answer(QJsonObject{{"reply", writtenPage(samplePage())}});
        // Nested under the command's name it is no page.
        wire.answer(QJsonObject{{"reply", QJsonObject{{"syslog-content-filtered", writtenPage(samplePage())}}},
                                {"error", parse(R"({"error":4,"text":"TIMEOUT","code":0})")}});
        wire.answer(parse(R"({"cmd":"syslog-clear","error":{"error":1001,"text":"Locked","code":0}})"));
        // With neither a reply nor an error, the callback still runs and gets default settings and
        // an error whose text is "OK".
        wire.answer(parse(R"({"cmd":"syslog-settings"})"));
        QCOMPARE(lists->last().first, (QStringList{"a", ""}));
        QCOMPARE(lists->last().second.errorCode(), base::OK);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(writtenPage(pages->results[0].first), writtenPage(samplePage()));
        // The misplaced page is read as an empty one, while the error next to it is still
        // delivered.
        QCOMPARE(writtenPage(pages->results[1].first), writtenPage(LogEntryListResponse()));
        QCOMPARE(pages->results[1].second.errorCode(), base::TIMEOUT);
        QCOMPARE(clears->last().errorCode(), base::ACCESS_DENIED);
        QCOMPARE(written(settings->last().first), written(LogSettingsResponse()));
        QCOMPARE(settings->last().second.text(), QString("OK"));
    }

    // Building a handler over a remote provider creates a transmitter and sets it as the
    // provider's delegate; over a local provider neither happens.
    void handlerLinksOnlyARemoteProvider()
    {
        auto remoteProvider = std::make_shared<RemoteSysLogProvider>();
        auto asking = std::make_shared<SysLogHandler>(remoteProvider, proto::CLIENT_KORVINAL);
        QVERIFY(asking->transmitter());
        // The cast to the provider interface gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(remoteProvider->delegate(), std::static_pointer_cast<SysLogProvider>(asking->transmitter()));
        QCOMPARE(asking->dataType(), proto::DATA_SYSLOG_VIEW);
        QCOMPARE(asking->content(), proto::REMOTE_SYSLOG);
        auto localProvider = std::make_shared<LocalSysLogProvider>();
        const SysLogHandler serving(localProvider, proto::CLIENT_KORVINAL);
        QVERIFY(!serving.transmitter());
        QVERIFY(!localProvider->delegate());

        // Never linked, or once its handler is gone, a remote provider drops calls.
        auto clears = ResultRecorder<base::Error>::make();
        RemoteSysLogProvider unlinked;
        unlinked.clearLogEntries("System", "", clears->callback());
        // Releases the last reference to the handler while the provider lives on, so the next
        // calls find no transmitter to go to.
        asking.reset();
        remoteProvider->clearLogEntries("System", "", clears->callback());
        remoteProvider->getLogSettings("System", ResultRecorder<LogSettingsResult>::make()->callback());
        // Leaves time for a late callback to arrive; a count of 0 taken at once would not show
        // that the calls were dropped.
        QTest::qWait(20);
        QCOMPARE(clears->count(), 0);
        // A callback that was kept somewhere and still held the recorder would raise this count,
        // so 1 means that the dropped callbacks were released too.
        QCOMPARE(clears.use_count(), 1L);
    }

    // Follows a call all the way: from the remote provider through its handler and the loopback to
    // the serving handler and its local provider, and back to the callback.
    void consoleAsksAHostWithoutLogs()
    {
        testsupport::DataLoopback session;
        auto remoteProvider = std::make_shared<RemoteSysLogProvider>();
        session.addAsking(std::make_shared<SysLogHandler>(remoteProvider, proto::CLIENT_KORVINAL));
        // Both rights are granted so that the clear gets as far as the provider; otherwise its
        // error would be about rights and not about missing logs.
        session.addServing(std::make_shared<SysLogHandler>(std::make_shared<LocalSysLogProvider>(), proto::CLIENT_KORVINAL),
                           {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
        auto lists = ResultRecorder<LogListResult>::make();
        auto pages = ResultRecorder<LogEntriesResult>::make();
        auto clears = ResultRecorder<base::Error>::make();
        auto settings = ResultRecorder<LogSettingsResult>::make();
        remoteProvider->fetchLogs(lists->callback());
        remoteProvider->fetchLogEntries("System", false, 0, 10, pages->callback());
        remoteProvider->fetchLogEntriesByFilter("System", LogFilterInfo(), false, 0, 10, pages->callback());
        remoteProvider->clearLogEntries("System", "/tmp/x", clears->callback());
        remoteProvider->getLogSettings("System", settings->callback());
        // One list, two pages, one clear and one settings result make 5. On a timeout the macro
        // leaves the test, so the results are not indexed before they have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(lists->count() + pages->count() + clears->count() + settings->count(), 5, kWaitMs);
        const QString text = "System logs are not available on this host";
        const QList<base::Error> errors{lists->last().second, pages->results[0].second, pages->results[1].second,
                                        clears->last(), settings->last().second};
        for (const base::Error& error : errors) {
            QCOMPARE(error.errorCode(), base::NOT_SUPPORTED);
            QCOMPARE(error.text(), text);
        }
        QVERIFY(lists->last().first.isEmpty());
    }

    // Checks the path from configuration to handler: the handlers are registered, a configuration
    // holding just the system log content is given to the dispatcher, and after the start the
    // dispatcher must hold a handler for that data type.
    void consoleRowsMakeRemoteHandlers()
    {
        services::registerClientHandlers();
        auto config = std::make_shared<proto::RemoteConfig>();
        config->insert(proto::REMOTE_SYSLOG, proto::RemoteContent(proto::REMOTE_SYSLOG));
        client::RemoteConnectionToHost::RemoteDispatcher dispatcher;
        dispatcher.init(config, proto::CLIENT_KORVINAL);
        // The messages to send are discarded, because only the handlers that were made are of
        // interest.
        dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
        // The cast gives null both when there is no handler and when it is of another type, so the
        // check below covers both cases.
        const auto handler = std::dynamic_pointer_cast<SysLogHandler>(dispatcher.handlerOf(proto::DATA_SYSLOG_VIEW));
        QVERIFY(handler);
        QVERIFY(std::dynamic_pointer_cast<RemoteSysLogProvider>(handler->provider()));
        QVERIFY(handler->transmitter());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc file has to be
// included here, after the class.
KV_TEST_MAIN_CORE(TestSysLog)
#include "tst_syslog.moc"
