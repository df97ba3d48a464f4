/*
 * Checks the file-system command protocol from both ends, with JSON objects in place of a
 * connection. On the sending side a FileSysTransmitter turns method calls into queries, which the
 * tests compare with expected JSON before feeding answers back. On the serving side a JSON request
 * goes through a SessionDataDispatcher and a FileSysHandler to a provider, and in most of these
 * tests a scripted provider records the call and the test fires the recorded callback itself. That
 * makes the moment of an answer controllable, so the tests can tell an immediate acknowledgement
 * from an answer that waits for the provider. The last tests cover object lifetimes, impersonation
 * and freezing.
 */
#include "foundation/telemetry/MirvakLogger.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/RemoteFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/FileSysTransmitter.h"
#include "remote/handler/HandlerNames.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/tests/support/HostFileService.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace remote;
using namespace remote::filesys;
using handler::FileSysHandler;
using handler::FileSysTransmitter;
using handler::SessionDataDispatcher;
using proto::MessageData;
using testsupport::ResultRecorder;
using testsupport::ScriptedFileSysProvider;

namespace {

QJsonObject parse(const char* json)
{
    // Text that doesn't parse gives an empty object, so a typo in a literal shows up as a failed
    // comparison and not as a parse error.
    return QJsonDocument::fromJson(json).object();
}

// A transmitter whose queries the test sees and answers.
struct Wire
{
    std::shared_ptr<FileSysTransmitter> transmitter = std::make_shared<FileSysTransmitter>();
    QList<QJsonObject> sent;
    // Grows by one with each entry in sent, but answer() removes entries while sent keeps its own.
    // After the first answer the two lists no longer share indexes.
    QList<handler::DataTransmitter::ReplyFunction> answers;

    Wire()
    {
        // The lambda holds a plain pointer to this Wire, so a Wire must stay where it was built
        // for as long as its transmitter can send.
        transmitter->setQueryFunction([this](QJsonObject query, handler::DataTransmitter::ReplyFunction answer) {
            sent.append(query);
            answers.append(std::move(answer));
        });
    }
    // Answers the oldest query still open, so answers go out in sending order. There must be one
    // open, because takeFirst() requires a non-empty list. Queries sent with a null callback queue
    // a reply function here as well.
    void answer(const QJsonObject& body) { answers.takeFirst()(body); }
};

// The log-collector events written while it lives.
class CollectorEvents : public QObject
{
public:
    CollectorEvents()
    {
        // Passing this as the context object ends the connection when the collector is destroyed;
        // the logger is a singleton and outlives it. Events emitted on the test's thread arrive
        // during the emit, so a test can check them right after the call that logs.
        connect(&telemetry::mirvak::MirvakLogger::instance(), &telemetry::internal::LogProvider::sendEvent, this,
                [this](telemetry::internal::LogProvider::_id, QJsonObject event) {
                    const QJsonObject fields = event.value("keyValue").toObject();
                    names.append(fields.value("type").toString() + ' ' + fields.value("name").toString());
                    events.append(fields);
                });
    }
    // Holds "type name" strings such as "info upload started". Entry i here belongs to entry i in
    // events, since both are appended together.
    QStringList names;
    QList<QJsonObject> events;
};

std::shared_ptr<MessageData> request(const QJsonObject& json)
{
    // The tests vary just the JSON body; the data type, format and encoding stay fixed so that
    // each request reaches the handler in the same wrapping.
    auto data = std::make_shared<MessageData>(proto::DATA_FILE_TRANSFER, handler::CMD_FORMAT_JSON,
                                              handler::CMD_ENCODING_PLAIN);
    data->json = json;
    return data;
}

// A dispatcher serving one handler, and the answers it gave.
struct Served
{
    SessionDataDispatcher dispatcher;
    std::shared_ptr<FileSysHandler> handler;
    QList<QJsonObject> answers;

    Served(std::shared_ptr<FileSysProvider> provider, const proto::ContentDescription& description)
    {
        // This callback discards what it is given. The answers under test come through the
        // callback passed to handle() in send().
        dispatcher.start(QString(), [](std::shared_ptr<MessageData>) {});
        handler = std::make_shared<FileSysHandler>(std::move(provider), proto::CLIENT_KORVINAL);
        // The description decides which commands the handler lets through, so it is in place
        // before the dispatcher can route a request to the handler.
        handler->setContentDescription(description);
        dispatcher.addHandler(handler);
    }
    void send(const QJsonObject& json)
    {
        // The answer callback writes into this object, so a Served must outlive the answers it is
        // waiting for. A test that destroys it early has to call the dispatcher with a list of its
        // own.
        dispatcher.handle(request(json), [this](std::shared_ptr<MessageData> answer) { answers.append(answer->json); });
    }
};

proto::ContentDescription granting(std::initializer_list<proto::DescriptionType> rights)
{
    return testsupport::HostFileService::rights(rights);
}

// The scripted tests that use this expect their commands to get past the rights check, so a
// refusal there can't be blamed on a missing right.
proto::ContentDescription allRights()
{
    return granting(
        {proto::DESCRIPTION_LIST, proto::DESCRIPTION_DOWNLOAD, proto::DESCRIPTION_UPLOAD, proto::DESCRIPTION_CONTROL});
}

// The complete error object as it appears on the wire. Comparisons against it are exact: an
// additional key, or a "code" other than 0, fails the test.
QJsonObject errorJson(int code, const QString& text)
{
    return QJsonObject{{"error", code}, {"text", text}, {"code", 0}};
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot with the same name. Each test builds its own objects, so no order between them is needed.
class TestFileSysCommands : public QObject
{
    Q_OBJECT

private slots:
    // ---- the sending end ----------------------------------------------------

    void listingQueries()
    {
        Wire wire;
        wire.transmitter->fetchFiles("/home/ann", nullptr);
        // The short form fills in the whole request: the range starts at 0 with the largest 32-bit
        // signed count, and refresh is on. fetchFilesEx below sends refresh as false when the
        // request leaves it alone.
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"file-list","query":{"path":"/home/ann","token":"","recursive":false,"refresh":true,)"
                       R"("offset":0,"count":2147483647,"sort":{},"clear-after-fetching":false}})"));
        FileListRequest request;
        request.path = "/srv";
        request.token = "tk";
        request.offset = 500;
        request.count = 500;
        // 0x241 is 577, the same value the serving side is expected to assume when a query has no
        // "sort". Here it goes out as named keys and not as a number.
        request.sortFlags = 0x241;
        request.clearAfterFetching = true;
        wire.transmitter->fetchFilesEx(request, nullptr);
        QCOMPARE(wire.sent.last().value("query").toObject(),
                 parse(R"({"path":"/srv","token":"tk","recursive":false,"refresh":false,"offset":500,"count":500,)"
                       R"("sort":{"dirs":"first","ignore_case":true},"clear-after-fetching":true})"));
        wire.transmitter->fetchVolumes(nullptr);
        QCOMPARE(wire.sent.last(), parse(R"({"cmd":"drive-list","query":{"offset":0,"count":2147483647}})"));
    }

    void operationQueries()
    {
        Wire wire;
        // The directory bit, 1, is added to whatever flags the caller gives: 0 goes out as 1, and
        // FLAG_NOT_SET goes out as 65537, which is 65536 + 1. Unset permissions are sent as the
        // explicit number 65536.
        wire.transmitter->makeDir(MakeDirRequest{"/new", 0, File::PERMISSIONS_NOT_SET}, nullptr);
        QCOMPARE(wire.sent.last(), parse(R"({"cmd":"make-dir","query":{"path":"/new","flags":1,"permissions":65536}})"));
        wire.transmitter->makeDir(MakeDirRequest{"/new", File::FLAG_NOT_SET, 0x7700}, nullptr);
        QCOMPARE(wire.sent.last().value("query").toObject().value("flags").toInt(), 65537);
        wire.transmitter->rename("/a", "/b", true, nullptr);
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"file-rename","query":{"path":"/a","new-path":"/b","overwrite":true}})"));
        wire.transmitter->erase("/a", nullptr);
        QCOMPARE(wire.sent.last(), parse(R"({"cmd":"file-erase","query":{"path":"/a"}})"));
        // Neither of the next two calls may produce a query, so the count must not move. Both also
        // have to cope with a null callback.
        const int before = wire.sent.size();
        wire.transmitter->copy("/a", "/b", false, nullptr);
        wire.transmitter->canonicalizePath("/a", nullptr);
        QCOMPARE(wire.sent.size(), before);
    }

    // The peer serves no copy: the caller hears so at once, nothing is sent.
    void copyIsAnsweredNotSupported()
    {
        Wire wire;
        auto copied = ResultRecorder<FileOperationResult>::make();
        wire.transmitter->copy("/a", "/b", true, copied->callback());
        // Runs the event loop until the result arrives, so the test holds whether the callback is
        // called directly or through a queued event.
        QTRY_COMPARE(copied->count(), 1);
        QCOMPARE(copied->last().second.errorCode(), base::NOT_SUPPORTED);
        QVERIFY(wire.sent.isEmpty());
        // Gives events still pending a chance to run; a second callback for the same copy would
        // then show up in the count.
        QTest::qWait(0);
        QCOMPARE(copied->count(), 1);
    }

    void transferQueries()
    {
        Wire wire;
        FileTransferRequest request;
        request.token = "t1";
        request.path = "/data/f.bin";
        request.url = "https://relay/upload?token=t1";
        request.progressStrategy = 7;
        wire.transmitter->upload(request, nullptr, nullptr);
        // The offset travels as a string while the progress strategy is a number. A JSON number
        // read as a double is exact only up to 2^53, which a 64-bit offset can exceed. The
        // comparison covers the whole object, so it also proves that an upload query has no size,
        // flags or conflict resolution.
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"file-upload","query":{"path":"/data/f.bin","url":"https:\/\/relay/upload?token=t1",)"
                       R"("token":"t1","check-hash":false,"progress-strategy":7,"offset":"0","hash":""}})"));
        // A size of -1 must reach the peer as the string "-1" and not be dropped or turned into 0.
        // It is the value the serving side also assumes when a query names no size.
        request.size = -1;
        request.conflictResolution = 2;
        wire.transmitter->download(request, nullptr, nullptr);
        const QJsonObject download = wire.sent.last().value("query").toObject();
        QCOMPARE(download.value("size"), QJsonValue("-1"));
        QCOMPARE(download.value("conflict-resolution").toInt(), 2);
        // The request never set its flags, so the default goes out as 65536, without the directory
        // bit.
        QCOMPARE(download.value("flags").toInt(), 65536);
        wire.transmitter->transferResume(FileTransferResumeRequest{"t1", "https://relay/2", 1048576});
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"transfer-resume","query":{"token":"t1","url":"https:\/\/relay/2","size":"1048576"}})"));
    }

    void notificationsCarryTheirErrorOutsideTheQuery()
    {
        Wire wire;
        FileTransferResponse progress;
        progress.token = "t1";
        progress.size = 10;
        progress.transferred = 4;
        // Two raw bytes, be and ef, which the transmitter must write back as the hex text "beef".
        progress.hash = QByteArray::fromHex("beef");
        progress.progressStage = base::RunnableTask::Failed;
        wire.transmitter->transferProgress({progress, base::Error(base::FAIL)});
        // The error sits next to "query", not in it. An error built from a code alone takes the
        // code's name as its text. Unlike in the transfer requests, size and transferred are plain
        // numbers here, and the stage goes out as its number, 7.
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"transfer-progress","query":{"token":"t1","size":10,"transferred":4,"hash":"beef",)"
                       R"("progress-stage":7,"is-dir":false},"error":{"error":1,"text":"FAIL","code":0}})"));
        MultipleItemsEraseResponse erase;
        erase.token = "d1";
        erase.progressStage = base::RunnableTask::Completed;
        // Each item has its own error, separate from the one for the whole notification. Here the
        // second item failed although the overall result is OK, and the items must keep their
        // order.
        erase.items = {ItemEraseResult{"/a", true, {}}, ItemEraseResult{"/b", false, base::Error(base::FAIL)}};
        wire.transmitter->eraseMultipleProgress({erase, base::Error()});
        const QJsonObject notice = wire.sent.last();
        QCOMPARE(notice.value("cmd").toString(), QStringLiteral("erase-multiple-progress"));
        const QJsonArray items = notice.value("query").toObject().value("erase-multiple-items-progress").toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value("path").toString(), QStringLiteral("/a"));
        QCOMPARE(items.at(1).toObject().value("error").toObject(), errorJson(1, "FAIL"));
        // The caller's decision object is passed on unchanged, under the key "name".
        wire.transmitter->eraseMultipleAdjust("d1", QJsonObject{{"action", "skip"}, {"remember", true}});
        QCOMPARE(wire.sent.last(),
                 parse(R"({"cmd":"erase-multiple-adjust","query":{"token":"d1","name":{"action":"skip","remember":true}}})"));
    }

    void answersAreRead()
    {
        Wire wire;
        auto listing = ResultRecorder<FileListResult>::make();
        wire.transmitter->fetchFiles("/x", listing->callback());
        // With an error and no "reply", the callback still gets a usable result: an empty list
        // whose caseSensitive is true by default, plus the peer's error code.
        wire.answer(parse(R"({"cmd":"file-list","error":{"error":3006,"text":"Data request is not permitted","code":0}})"));
        QCOMPARE(listing->count(), 1);
        QVERIFY(listing->last().first.caseSensitive);
        QVERIFY(listing->last().first.list.empty());
        QCOMPARE(int(listing->last().second.errorCode()), 3006);

        auto upload = ResultRecorder<FileTransferResponseResult>::make();
        wire.transmitter->upload(FileTransferRequest(), upload->callback(), nullptr);
        // The reply has no "flags", so reading starts from 65536 and "is-dir" adds 1, giving
        // 65537. The size is read from a string, and an empty error object counts as OK.
        wire.answer(parse(R"({"cmd":"file-upload","reply":{"is-dir":true,"size":"12","token":"t"},"error":{}})"));
        QCOMPARE(upload->last().first.flags, 65537u);
        QCOMPARE(upload->last().first.permissions, 65536u);
        QCOMPARE(upload->last().first.size, qint64(12));
        QCOMPARE(upload->last().second.errorCode(), base::OK);

        // An acknowledgement holds neither "reply" nor "error".
        auto cancel = ResultRecorder<FileTransferResponseResult>::make();
        wire.transmitter->transferCancel("t", cancel->callback());
        wire.answer(parse(R"({"cmd":"transfer-cancel"})"));
        // The token stays empty: it is read from the answer and not filled in from the "t" that
        // was sent.
        QCOMPARE(cancel->last().first.token, QString());
        QCOMPARE(cancel->last().first.flags, 65536u);
        QCOMPARE(cancel->last().second.errorCode(), base::OK);

        auto erase = ResultRecorder<MultipleItemsEraseResponseResult>::make();
        wire.transmitter->eraseMultiple({"d", {"/a"}}, erase->callback(), nullptr);
        QCOMPARE(wire.sent.last(), parse(R"({"cmd":"erase-multiple","query":{"token":"d","list":["/a"]}})"));
        // In this reply "name" holds the item being worked on, which ends up in current. Its error
        // carries just a number and must still be read. The answer has no "cmd" either: matching
        // it to the request depends on the reply function and not on the command name.
        wire.answer(parse(R"({"reply":{"token":"d","name":{"path":"/a","is-dir":true,"error":{"error":1}},)"
                          R"("progress-stage":3},"error":{}})"));
        QCOMPARE(erase->last().first.current.path, QStringLiteral("/a"));
        QCOMPARE(erase->last().first.current.error.errorCode(), base::FAIL);
        QCOMPARE(int(erase->last().first.progressStage), 3);
    }

    void answersOutliveTheTransmitter()
    {
        Wire wire;
        auto erased = ResultRecorder<FileOperationResult>::make();
        wire.transmitter->erase("/a", erased->callback());
        // Drops the test's reference to the transmitter while a query is open. The reply function
        // kept in wire.answers must hold all it needs to parse the answer and reach the caller.
        wire.transmitter.reset();
        wire.answer(parse(R"({"reply":{"path":"/a"},"error":{}})"));
        QCOMPARE(erased->count(), 1);
        QCOMPARE(erased->last().first.path, QStringLiteral("/a"));
    }

    // ---- the serving end ----------------------------------------------------

    void dispatcherRefusals_data()
    {
        // The column names have to match the QFETCH names in dispatcherRefusals(), which looks
        // them up by name at run time.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // Two kinds of refusal are told apart: error 6 for a command that isn't served at all,
        // whatever the rights, and 3006 for a served command whose right wasn't granted.
        QTest::newRow("reserved copy") << QByteArray(R"({"cmd":"file-copy","query":{"path":"/a","new-path":"/b"}})")
                                       << 6 << "Data request is not supported";
        QTest::newRow("unknown") << QByteArray(R"({"cmd":"format-disk","persist":"p1"})") << 6
                                 << "Data request is not supported";
        QTest::newRow("erase with list only") << QByteArray(R"({"cmd":"file-erase","query":{"path":"/a"}})") << 3006
                                              << "Data request is not permitted";
        QTest::newRow("upload with list only") << QByteArray(R"({"cmd":"file-upload","query":{"path":"/a"}})")
                                               << 3006 << "Data request is not permitted";
    }

    void dispatcherRefusals()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, error);
        QFETCH(QString, text);
        auto provider = std::make_shared<ScriptedFileSysProvider>();
        Served served(provider, granting({proto::DESCRIPTION_LIST}));
        const QJsonObject sent = QJsonDocument::fromJson(message).object();
        served.send(sent);
        QCOMPARE(served.answers.size(), 1);
        QCOMPARE(served.answers.first().value("error").toObject(), errorJson(error, text));
        QCOMPARE(served.answers.first().value("cmd"), sent.value("cmd"));
        // Just one row sends "persist". For the others both sides are undefined and compare equal,
        // so this also proves that the dispatcher doesn't invent one.
        QCOMPARE(served.answers.first().value("persist"), sent.value("persist"));
        // A refusal carries no "reply", whereas an error reported by the provider does, as the
        // upload test below shows.
        QVERIFY(!served.answers.first().contains("reply"));
        QVERIFY(provider->calls.isEmpty());
    }

    void refusedUploadIsAnsweredAndLogged()
    {
        auto provider = std::make_shared<ScriptedFileSysProvider>();
        Served served(provider, allRights());
        // Created after the handler is set up and before the request, so it hears what the upload
        // itself logs.
        CollectorEvents collector;
        served.send(parse(R"({"cmd":"file-upload","persist":7,"query":{"path":"/data/f.bin","token":"",)"
                          R"("offset":"100","hash":"abcd","progress-strategy":3}})"));
        // The start is logged when the provider is called, before the outcome is known.
        QCOMPARE(collector.names, QStringList{"info upload started"});
        QCOMPARE(collector.events.first().value("f_name").toString(), QStringLiteral("/data/f.bin"));
        const auto calls = provider->callsOf("upload");
        QCOMPARE(calls.size(), 1);
        // Values are converted on the way in: the string "100" becomes the number 100 and the hex
        // text becomes bytes. The query has no size, so the provider gets -1, and no progress
        // callback is passed.
        QCOMPARE(calls.first().arguments.value("offset").toLongLong(), 100);
        QCOMPARE(calls.first().arguments.value("hash").toByteArray(), QByteArray::fromHex("abcd"));
        QCOMPARE(calls.first().arguments.value("size").toLongLong(), -1);
        QVERIFY(!calls.first().arguments.value("progressCallback").toBool());
        QVERIFY(served.answers.isEmpty());

        (*provider->callback<FileTransferResponseResult>("upload"))(
            {FileTransferResponse(), base::Error(base::INVALID_ARG, "Invalid token")});
        QCOMPARE(served.answers.size(), 1);
        const QJsonObject answer = served.answers.first();
        QCOMPARE(answer.value("cmd").toString(), QStringLiteral("file-upload"));
        QCOMPARE(answer.value("persist").toInt(), 7);
        QCOMPARE(answer.value("error").toObject(), errorJson(3, "Invalid token"));
        // The provider answered with an empty response, yet the reply names the path: the handler
        // takes it from the request. The size goes out as the string "0", and the flags are 65536
        // because nothing marked the item as a directory.
        const QJsonObject reply = answer.value("reply").toObject();
        QCOMPARE(reply.value("path").toString(), QStringLiteral("/data/f.bin"));
        QCOMPARE(reply.value("size"), QJsonValue("0"));
        QCOMPARE(reply.value("flags").toInt(), 65536);
        QCOMPARE(collector.names, (QStringList{"info upload started", "error upload error"}));
        QCOMPARE(collector.events.last().value("message").toString(), QStringLiteral("Invalid token"));
        QCOMPARE(collector.events.last().value("f_name").toString(), QStringLiteral("/data/f.bin"));
    }

    void everyAnswerEchoesCommandAndPersist_data()
    {
        // The operation is the name under which the scripted provider records the call. Rows with
        // acknowledged set to true are answered at once; the others wait for the provider's
        // callback.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("drive-list") << "drive-list" << "fetchVolumes" << false;
        QTest::newRow("file-list") << "file-list" << "fetchFilesEx" << false;
        QTest::newRow("path-canonicalize") << "path-canonicalize" << "canonicalizePath" << false;
        QTest::newRow("file-erase") << "file-erase" << "erase" << false;
        QTest::newRow("file-rename") << "file-rename" << "rename" << false;
        QTest::newRow("make-dir") << "make-dir" << "makeDir" << false;
        QTest::newRow("file-upload") << "file-upload" << "upload" << false;
        QTest::newRow("file-download") << "file-download" << "download" << false;
        QTest::newRow("erase-multiple") << "erase-multiple" << "eraseMultiple" << false;
        QTest::newRow("transfer-status") << "transfer-status" << "transferStatus" << false;
        QTest::newRow("transfer-cancel") << "transfer-cancel" << "transferCancel" << true;
        QTest::newRow("transfer-pause") << "transfer-pause" << "transferPause" << true;
        QTest::newRow("transfer-resume") << "transfer-resume" << "transferResume" << true;
        QTest::newRow("transfer-progress") << "transfer-progress" << "transferProgress" << true;
        QTest::newRow("transfer-adjust") << "transfer-adjust" << "transferAdjust" << true;
        QTest::newRow("erase-multiple-cancel") << "erase-multiple-cancel" << "eraseMultipleCancel" << true;
        QTest::newRow("erase-multiple-adjust") << "erase-multiple-adjust" << "eraseMultipleAdjust" << true;
        QTest::newRow("erase-multiple-progress") << "erase-multiple-progress" << "eraseMultipleProgress" << true;
    }

    void everyAnswerEchoesCommandAndPersist()
    {
        QFETCH(QString, command);
        QFETCH(QString, operation);
        QFETCH(bool, acknowledged);
        auto provider = std::make_shared<ScriptedFileSysProvider>();
        Served served(provider, allRights());
        // Here "persist" is an object, while other tests use a string and a number: it is echoed
        // as it came, whatever its JSON type. The empty query must still reach the provider.
        served.send(QJsonObject{{"cmd", command}, {"persist", QJsonObject{{"id", 3}}}, {"query", QJsonObject()}});
        QCOMPARE(provider->calls.size(), 1);
        QCOMPARE(provider->calls.first().operation, operation);
        if (!acknowledged) {
            QVERIFY(served.answers.isEmpty());
            // Answer through whatever record the operation has: a default one.
            const QString op = operation;
            // The type given to callback() must be the result type of the recorded operation, so a
            // new command needs its own branch here unless it yields a FileOperationResult. The
            // last branch serves erase, rename and makeDir.
            if (op == "fetchVolumes")
                (*provider->callback<VolumeListResult>(op))({});
            else if (op == "fetchFilesEx")
                (*provider->callback<FileListResult>(op))({});
            else if (op == "canonicalizePath")
                (*provider->callback<PathResult>(op))({});
            else if (op == "eraseMultiple")
                (*provider->callback<MultipleItemsEraseResponseResult>(op))({});
            else if (op == "upload" || op == "download" || op == "transferStatus")
                (*provider->callback<FileTransferResponseResult>(op))({});
            else
                (*provider->callback<FileOperationResult>(op))({});
        }
        QCOMPARE(served.answers.size(), 1);
        const QJsonObject answer = served.answers.first();
        QCOMPARE(answer.value("cmd").toString(), command);
        QCOMPARE(answer.value("persist").toObject(), (QJsonObject{{"id", 3}}));
        if (acknowledged) {
            // Exactly "cmd" and "persist": an acknowledgement has neither "reply" nor "error".
            QCOMPARE(answer.size(), 2);
        } else {
            // A finished request has both parts even for a default result, and success is spelled
            // out as error 0 with the text "OK".
            QVERIFY(answer.value("reply").isObject());
            QCOMPARE(answer.value("error").toObject(), errorJson(0, "OK"));
        }
    }

    void queriesReachTheProviderWithTheirDefaults()
    {
        auto provider = std::make_shared<ScriptedFileSysProvider>();
        Served served(provider, allRights());
        served.send(parse(R"({"cmd":"file-list","query":{"path":"/srv"}})"));
        served.send(parse(R"({"cmd":"make-dir","query":{"path":"/n","flags":0}})"));
        // The 5 isn't a string. It becomes an empty entry and isn't skipped, so the list keeps its
        // length and "/b" stays at index 2.
        served.send(parse(R"({"cmd":"erase-multiple","query":{"token":"d","list":["/a",5,"/b"]}})"));
        served.send(parse(R"({"cmd":"transfer-progress"})"));
        served.send(parse(R"({"cmd":"transfer-progress","query":{"token":"t","progress-stage":11}})"));
        served.send(parse(R"({"cmd":"transfer-adjust","query":{"token":"t","nativepath":"/n"},)"
                          R"("error":{"error":1009,"text":"Integrity error"}})"));
        const QVariantMap list = provider->callsOf("fetchFilesEx").first().arguments;
        // Defaults for a listing that names just a path: 577 is 0x241, and the count is the
        // largest 32-bit signed number. The make-dir flags sent as 0 arrive as 1, with the
        // directory bit set.
        QCOMPARE(list.value("sortFlags").toUInt(), 577u);
        QCOMPARE(list.value("count").toUInt(), 2147483647u);
        QCOMPARE(list.value("offset").toUInt(), 0u);
        QCOMPARE(provider->callsOf("makeDir").first().arguments.value("flags").toUInt(), 1u);
        QCOMPARE(provider->callsOf("eraseMultiple").first().arguments.value("list").toStringList(),
                 (QStringList{"/a", "", "/b"}));
        // The empty progress reaches the provider; the one with stage 11 does not.
        QCOMPARE(provider->callsOf("transferProgress").size(), 1);
        QCOMPARE(provider->transferNotices.first().first.token, QString());
        QCOMPARE(int(provider->transferNotices.first().first.progressStage), 0);
        QCOMPARE(provider->transferNotices.first().second.errorCode(), base::OK);
        // The last notice comes from transfer-adjust, which is recorded in the same list as
        // progress. Its error is read from beside the query, where the sending end puts it.
        QCOMPARE(provider->transferNotices.last().first.nativePath, QStringLiteral("/n"));
        QCOMPARE(int(provider->transferNotices.last().second.errorCode()), 1009);
        // Both notifications were acknowledged all the same.
        QCOMPARE(served.answers.size(), 3);
        for (const QJsonObject& answer : qAsConst(served.answers))
            QCOMPARE(answer, (QJsonObject{{"cmd", answer.value("cmd")}}));
    }

    void requestingSideServesOnlyNotifications()
    {
        // The client dispatcher stores the negotiated description on its
        // handlers too: the rights alone would let a peer's request through.
        auto provider = std::make_shared<ScriptedFileSysProvider>(FileSysProvider::REMOTE);
        // All rights are granted on purpose, so a refusal below can only come from the provider
        // being a remote one.
        Served served(provider, allRights());
        for (const char* command : {"file-list", "file-erase", "erase-multiple", "file-download", "drive-list"})
            served.send(QJsonObject{{"cmd", command}, {"query", QJsonObject{{"path", "/"}}}});
        served.send(parse(R"({"cmd":"transfer-progress","query":{"token":"t","progress-stage":8}})"));
        QCOMPARE(provider->calls.size(), 1);
        QCOMPARE(provider->calls.first().operation, QStringLiteral("transferProgress"));
        // Five refusals and one acknowledgement, in sending order; the loop below checks the first
        // five.
        QCOMPARE(served.answers.size(), 6);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(served.answers[i].value("error").toObject(), errorJson(3006, "Data request is not permitted"));
            QVERIFY(!served.answers[i].contains("reply"));
        }
    }

    void handlerAttachesTheTransmitterAndPassesImpersonation()
    {
        auto provider = std::make_shared<LocalFileSysProvider>();
        auto handler = std::make_shared<FileSysHandler>(provider, proto::CLIENT_API);
        // Building the handler is enough to give the provider its peer: the transmitter through
        // which it can reach the other side.
        QCOMPARE(provider->peer(), std::static_pointer_cast<FileSysProvider>(handler->transmitter()));
        QCOMPARE(handler->format(), QStringLiteral("json"));
        // The account name in the payload selects the impersonation, and the handler must hand it
        // on to the provider, which does the actual file work.
        handler->setContentPayload(parse(R"({"impersonation":{"account":"LoggedInUser"}})"));
        QCOMPARE(handler->impersonation(), proto::IMPERSONATION_USER);
        QCOMPARE(provider->impersonation(), proto::IMPERSONATION_USER);
        // The provider outlives its handler here. Its peer must then be gone, so the provider must
        // not keep the transmitter alive by itself.
        handler.reset();
        QVERIFY(!provider->peer());
    }

    void answerAfterTheHandlerIsGoneIsStillSent()
    {
        auto provider = std::make_shared<ScriptedFileSysProvider>();
        auto served = std::make_unique<Served>(provider, allRights());
        // Kept outside the Served object, which is destroyed before the answer arrives; its own
        // list would be gone by then.
        QList<QJsonObject> answers;
        served->dispatcher.handle(request(parse(R"({"cmd":"file-erase","query":{"path":"/a"}})")),
                                  [&answers](std::shared_ptr<MessageData> answer) { answers.append(answer->json); });
        // Fetched while the handler still exists and called after it is gone, so the callback must
        // own what it needs to build and send the answer.
        const auto callback = provider->callback<FileOperationResult>("erase");
        served.reset();
        (*callback)({FileOperationResponse{"/a", {}, false}, base::Error()});
        QCOMPARE(answers.size(), 1);
        // Unset permissions and the false flag are left out of the reply, so the path is its only
        // key.
        QCOMPARE(answers.first().value("reply").toObject(), (QJsonObject{{"path", "/a"}}));
    }

    void freezeReachesTheProvider()
    {
        auto scripted = std::make_shared<ScriptedFileSysProvider>();
        FileSysHandler handler(scripted, proto::CLIENT_KORVINAL);
        handler.freeze();
        handler.freeze();
        // Each call is passed on to the provider; the handler doesn't merge repeated freezes into
        // one.
        QCOMPARE(scripted->frozen, 2);
        // The remote provider has nothing to pause.
        auto remoteProvider = std::make_shared<RemoteFileSysProvider>();
        FileSysHandler remoteHandler(remoteProvider, proto::CLIENT_KORVINAL);
        // There is nothing to compare: the test passes if the call simply returns with a provider
        // that does no work of its own.
        remoteHandler.freeze();
    }
};

// The test class is declared in this .cpp file, so the moc output has to be included after it;
// without that the Q_OBJECT members would have no definitions at link time.
KV_TEST_MAIN_CORE(TestFileSysCommands)
#include "tst_filesyscommands.moc"
