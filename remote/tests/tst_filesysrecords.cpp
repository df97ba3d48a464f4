/*
 * Checks how file records and file-system messages are written to JSON and read back, mainly what
 * a reader yields when a member is missing, of the wrong type or out of range. Most readers take a
 * QJsonObject and return a filled record; the notice readers return a bool and fill a record
 * passed to them. The table-driven tests pass rows of JSON values, text or flags through one
 * reader or writer and compare the result with fixed values. The tests share no state, and the
 * last one works on real files in a temporary folder.
 */
#include "remote/filesys/FileRecords.h"
#include "remote/filesys/JsonValues.h"
#include "remote/filesys/RecordJson.h"
#include "remote/handler/FileSysMessages.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace remote;
using namespace remote::filesys;
namespace msg = remote::handler::filesysmessages;

namespace {

// Malformed text gives a null document whose object is empty, so a typo in a JSON literal here
// would read exactly like "{}" and show up as defaults, not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills a table, and the slot
// without that suffix then runs once for each row. Renaming one of a pair without the other leaves
// the test without its rows. Numbers streamed into a row must have exactly the type of their
// column, which is why zeros are written as qint64(0) or 0u.
class TestFileSysRecords : public QObject
{
    Q_OBJECT

private slots:
    void fileSurvivesRoundTrip()
    {
        File file;
        file.name = QStringLiteral("Année 2024.pdf");
        file.flags = File::FLAG_HIDDEN | File::FLAG_EXECUTABLE;
        // 2^40 does not fit 32 bits but is exact in a double, so it must come back as
        // 1099511627776 without rounding.
        file.size = qint64(1) << 40;
        file.owner = QStringLiteral("alice");
        // The three times end in different milliseconds, so a reader that swapped two of them or
        // cut them to seconds would fail the comparison.
        file.timeCreated = 1700000000123;
        file.timeModified = 1700000001456;
        file.timeAccessed = 1700000002789;
        // The hexadecimal digits follow QFileDevice::Permissions: owner, user, group and others
        // from the left, so this is rwx, rwx, r-x, r-x.
        file.permissions = 0x7755;
        const QJsonObject json = base::serialize<QJsonObject>(file).first;
        // Through text, as it travels.
        const QJsonObject back = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
        QCOMPARE(base::deserialize<File>(back).first, file);
        QCOMPARE(json.value("size").toDouble(), 1099511627776.0);
    }

    // A size is accepted as a number or as decimal text, flags only as a whole number. What is
    // refused falls back to zero or an empty name, and the rest of the record is still read.
    void fileReaderTakesDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("name");
        QTest::newRow("size as digits, flags as text") << QByteArray(R"({"size":"123","flags":"1"})") << qint64(123)
                                                       << 0u << "";
        QTest::newRow("empty") << QByteArray("{}") << qint64(0) << 0u << "";
        QTest::newRow("fractional flags") << QByteArray(R"({"flags":1.5,"name":"a"})") << qint64(0) << 0u << "a";
        // Overflow depends on the form: the number 1e30 is clamped to the nearest qint64 limit,
        // while text one past the limit, 9223372036854775808, is refused and reads as 0.
        QTest::newRow("size beyond 64 bits clamps") << QByteArray(R"({"size":1e30})")
                                                    << std::numeric_limits<qint64>::max() << 0u << "";
        QTest::newRow("negative size beyond 64 bits clamps") << QByteArray(R"({"size":-1e30})")
                                                             << std::numeric_limits<qint64>::min() << 0u << "";
        QTest::newRow("size with a plus sign") << QByteArray(R"({"size":"+5"})") << qint64(0) << 0u << "";
        QTest::newRow("size with blanks") << QByteArray(R"({"size":" 5"})") << qint64(0) << 0u << "";
        QTest::newRow("size too long for 64 bits") << QByteArray(R"({"size":"9223372036854775808"})") << qint64(0)
                                                   << 0u << "";
        QTest::newRow("smallest size") << QByteArray(R"({"size":"-9223372036854775808"})")
                                       << std::numeric_limits<qint64>::min() << 0u << "";
        // A member of the wrong type does not spoil its neighbours: the flags in the same object
        // are still read.
        QTest::newRow("name of the wrong type") << QByteArray(R"({"name":7,"flags":65536})") << qint64(0) << 65536u
                                                << "";
    }

    void fileReaderTakesDefaults()
    {
        QFETCH(QByteArray, json);
        const File file = base::deserialize<File>(QJsonDocument::fromJson(json).object()).first;
        QFETCH(qint64, size);
        QFETCH(quint32, flags);
        QFETCH(QString, name);
        QCOMPARE(file.size, size);
        QCOMPARE(file.flags, flags);
        QCOMPARE(file.name, name);
        // No row gives an owner or permissions, so both must stay at their defaults whatever else
        // was in the object.
        QCOMPARE(file.owner, QString());
        QCOMPARE(file.permissions, 0u);
    }

    // Valid text is a run of ASCII digits with an optional minus, within the range of qint64.
    // Units, prefixes, exponents and digits of other scripts are refused, not read up to the first
    // bad character: "12kb" is not 12.
    void decimalStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("number");
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("minus one") << "-1" << true << qint64(-1);
        QTest::newRow("largest") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("one past largest") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("one below smallest") << "-9223372036854775809" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("minus alone") << "-" << false << qint64(0);
        QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
        QTest::newRow("trailing text") << "12kb" << false << qint64(0);
        QTest::newRow("exponent") << "1e3" << false << qint64(0);
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false << qint64(0);
    }

    void decimalStrings()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, number);
        // 42 marks an untouched output: on failure parseDecimal must return false and leave the
        // variable alone, so a caller can preset its own default.
        qint64 parsed = 42;
        QCOMPARE(json::parseDecimal(text, parsed), valid);
        QCOMPARE(parsed, valid ? number : qint64(42));
    }

    void hashesReadOnlyFromHexadecimal_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lower case") << QJsonValue("00ff10") << QByteArray::fromHex("00ff10");
        QTest::newRow("upper case") << QJsonValue("ABCD") << QByteArray::fromHex("abcd");
        // QByteArray::fromHex skips characters that are not hexadecimal and would turn zz11 into
        // the single byte 0x11. The reader must give no bytes at all instead of such a shortened
        // hash.
        QTest::newRow("not hexadecimal") << QJsonValue("zz11") << QByteArray();
        QTest::newRow("odd length") << QJsonValue("abc") << QByteArray();
        QTest::newRow("a number") << QJsonValue(12) << QByteArray();
    }

    void hashesReadOnlyFromHexadecimal()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(json::readHash(value), bytes);
        // Hashes are written in lower case, so ABCD comes back as abcd. Refused values are left
        // out because their text cannot be recovered from an empty array.
        if (!bytes.isEmpty())
            QCOMPARE(json::writeHash(bytes), value.toString().toLower());
    }

    void operationResponseWritesOnlyWhatItHas()
    {
        // The path is written even when empty, while new-path and is-dir are left out until they
        // are set. Comparing whole objects also catches a member too many.
        QCOMPARE(base::serialize<QJsonObject>(FileOperationResponse()).first, (QJsonObject{{"path", ""}}));
        FileOperationResponse full;
        full.path = "/a";
        full.newPath = "/b";
        full.isDir = true;
        const QJsonObject json = base::serialize<QJsonObject>(full).first;
        QCOMPARE(json, (QJsonObject{{"path", "/a"}, {"new-path", "/b"}, {"is-dir", true}}));
        const FileOperationResponse back = base::deserialize<FileOperationResponse>(json).first;
        QCOMPARE(back.newPath, full.newPath);
        QVERIFY(back.isDir);
    }

    void volumeListReadsEveryElement()
    {
        // An element that is not an object, here 7, still becomes a volume with default fields, so
        // positions in the list match those in the array.
        const VolumeList volumes = base::deserialize<VolumeList>(
                                       QJsonArray{7, QJsonObject{{"name", "/"}, {"flags", 3}, {"sep", "/"}}})
                                       .first;
        QCOMPARE(int(volumes.size()), 2);
        QCOMPARE(volumes[0].name, QString());
        QCOMPARE(volumes[0].flags, quint16(0));
        QCOMPARE(volumes[1].flags, quint16(Volume::VOLUME_ROOT | Volume::VOLUME_READY));
        const QJsonArray written = base::serialize<QJsonArray>(volumes).first;
        // toString gives an empty string for a missing member as well as for an empty one, so this
        // accepts either way of writing a volume without a display name.
        QCOMPARE(written.at(1).toObject().value("displayName").toString(), QString());
        QCOMPARE(written.at(1).toObject().value("sep").toString(), QStringLiteral("/"));
    }

    void listingReplyReading_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("filesSize");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("entries");
        // filesSize is read from text only: the number 5 gives 0 and "5" gives 5, unlike the size
        // of a File, which takes both forms. A missing case-sensitive reads as true.
        QTest::newRow("files size as a number") << QByteArray(R"({"filesSize":5})") << qint64(0) << true << 0;
        QTest::newRow("files size as digits") << QByteArray(R"({"filesSize":"5","case-sensitive":false})")
                                              << qint64(5) << false << 0;
        // The entries come from the array, not from count: 99 is claimed, two are read, and the 3
        // is counted as one of them. The negative offset reads as 0.
        QTest::newRow("list with a non-object")
            << QByteArray(R"({"list":[{"name":"a"},3],"count":99,"offset":-4})") << qint64(0) << true << 2;
    }

    void listingReplyReading()
    {
        QFETCH(QByteArray, reply);
        const FileListResponse response = msg::readListReply(QJsonDocument::fromJson(reply).object());
        QFETCH(qint64, filesSize);
        QFETCH(bool, caseSensitive);
        QFETCH(int, entries);
        QCOMPARE(response.filesSize, filesSize);
        QCOMPARE(response.caseSensitive, caseSensitive);
        QCOMPARE(int(response.list.size()), entries);
        QCOMPARE(response.offset, 0u);
        QCOMPARE(response.sortFlags, 0u);
    }

    void listingPagesCompareWithoutFilesSize()
    {
        FileListResponse a;
        a.path = "/x";
        a.list.push_back(File{"f", 0, 3, "o", 1, 2, 3, 0x6644});
        a.total = 1;
        FileListResponse b = a;
        // filesSize takes no part in the equality, so pages that differ in nothing else are equal.
        // The entries do take part, down to their access time.
        b.filesSize = 99;
        QVERIFY(a == b);
        b.list.front().timeAccessed = 4;
        QVERIFY(a != b);
        QVERIFY(FileListResponse() == FileListResponse());
    }

    void sortObjectMapping_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<quint32>("flags");
        // The default 577 (0x241) applies when sort is absent. Once the member is there, even
        // empty or of the wrong type, the flags start from zero and gain bits for the words that
        // match.
        QTest::newRow("no sort") << QByteArray(R"({"path":"/"})") << 577u;
        QTest::newRow("empty sort") << QByteArray(R"({"sort":{}})") << 0u;
        QTest::newRow("by name only") << QByteArray(R"({"sort":{"field":"name"}})") << 0u;
        // 0x382 is 0x200, 0x100, 0x80 and 0x2 together, one bit for each of the four members.
        QTest::newRow("size, descending, folders last, any case")
            << QByteArray(R"({"sort":{"field":"size","order":"desc","dirs":"last","ignore_case":true}})") << 0x382u;
        // A word in the wrong case matches nothing and adds no bit; it does not make the query
        // fail.
        QTest::newRow("words compare exactly")
            << QByteArray(R"({"sort":{"field":"Size","order":"DESC","dirs":"First"}})") << 0u;
        QTest::newRow("sort of the wrong type") << QByteArray(R"({"sort":"size"})") << 0u;
        QTest::newRow("modification time") << QByteArray(R"({"sort":{"field":"modified_at","dirs":"first"}})")
                                           << 0x50u;
    }

    void sortObjectMapping()
    {
        QFETCH(QByteArray, query);
        QFETCH(quint32, flags);
        QCOMPARE(msg::readSort(QJsonDocument::fromJson(query).object()), flags);
    }

    void sortObjectWriting_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QByteArray>("sort");
        // Bit 0x1 is set in 0x241, yet no field is written for it; the other two bits become dirs
        // and ignore_case.
        QTest::newRow("serving default") << 0x241u << QByteArray(R"({"dirs":"first","ignore_case":true})");
        QTest::newRow("all members") << 0x382u
                                     << QByteArray(R"({"field":"size","order":"desc","dirs":"last","ignore_case":true})");
        // Where several bits compete for one member, the lower one wins: 0x6 holds two sort keys
        // and writes size, which is 0x2, and 0xC0 holds both folder orders and writes first, which
        // is 0x40.
        QTest::newRow("first key wins") << 0x6u << QByteArray(R"({"field":"size"})");
        QTest::newRow("first of both dirs wins") << 0xC0u << QByteArray(R"({"dirs":"first"})");
        QTest::newRow("none") << 0u << QByteArray("{}");
    }

    void sortObjectWriting()
    {
        QFETCH(quint32, flags);
        QFETCH(QByteArray, sort);
        QCOMPARE(msg::writeSort(flags), QJsonDocument::fromJson(sort).object());
    }

    void listQueryDefaults()
    {
        const FileListRequest request = msg::readListQuery(parse(R"({"path":"/srv"})"));
        QCOMPARE(request.path, QStringLiteral("/srv"));
        QCOMPARE(request.sortFlags, 577u);
        QCOMPARE(request.offset, 0u);
        // 2147483647 is the largest signed 32-bit value and serves as the count when none is
        // given. A negative count reads as the same value, whereas a negative offset reads as 0.
        QCOMPARE(request.count, 2147483647u);
        QVERIFY(!request.recursive && !request.refresh && !request.clearAfterFetching);
        const FileListRequest negative = msg::readListQuery(parse(R"({"offset":-5,"count":-1})"));
        QCOMPARE(negative.offset, 0u);
        QCOMPARE(negative.count, 2147483647u);
        // A number too large for quint32 is clamped to 4294967295, and a fraction is cut, 12.7 to
        // 12. The flags of a File differ: there 1.5 falls back to 0.
        const FileListRequest huge = msg::readListQuery(parse(R"({"offset":1e40,"count":12.7})"));
        QCOMPARE(huge.offset, 4294967295u);
        QCOMPARE(huge.count, 12u);
    }

    void transferQueriesReadTheirDefaults()
    {
        // Transfer queries take size as decimal text, so the number 1048576 is passed over and
        // gives -1, the same as text with a unit.
        const FileTransferRequest download = msg::readDownloadQuery(parse(R"({"size":1048576})"));
        QCOMPARE(download.size, qint64(-1));
        QCOMPARE(download.flags, 65536u);
        QCOMPARE(download.permissions, 65536u);
        QCOMPARE(msg::readDownloadQuery(parse(R"({"size":"1048576"})")).size, qint64(1048576));
        QCOMPARE(msg::readResumeQuery(parse(R"({"size":"1 MiB"})")).size, qint64(-1));
        const FileTransferRequest upload = msg::readUploadQuery(parse(R"({"path":"/f","hash":"xyz"})"));
        QCOMPARE(upload.offset, qint64(0));
        QCOMPARE(upload.hash, QByteArray());
        QCOMPARE(upload.size, qint64(-1));
        QCOMPARE(msg::readUploadQuery(parse(R"({"offset":"-20"})")).offset, qint64(0));
        // Bit 1 is added to whatever the query gives, so 0 becomes 1 and the default 65536 becomes
        // 65537.
        QCOMPARE(msg::readMakeDirQuery(parse(R"({"flags":0})")).flags, 1u);
        QCOMPARE(msg::readMakeDirQuery(parse("{}")).flags, 65537u);
        // The 5 is kept as an empty string, so the list has the length and order of the array.
        const MultipleItemsEraseRequest erase = msg::readEraseQuery(parse(R"({"token":"t","list":["/a",5,"/b"]})"));
        QCOMPARE(erase.list, (QStringList{"/a", "", "/b"}));
    }

    void transferRepliesReadAlike_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("stage");
        // Unlike the queries, a reply takes size both as a number and as digits, and the stage
        // likewise.
        QTest::newRow("size as digits") << QByteArray(R"({"size":"4096","progress-stage":"3"})") << qint64(4096)
                                        << 65536u << 3;
        QTest::newRow("size as a number") << QByteArray(R"({"size":4096,"progress-stage":3})") << qint64(4096)
                                          << 65536u << 3;
        // is-dir adds bit 1 to the default flags, 65536 to 65537. In the last row the stage 42
        // reads as 0 and the reply is still used.
        QTest::newRow("folder without flags") << QByteArray(R"({"is-dir":true})") << qint64(0) << 65537u << 0;
        QTest::newRow("empty reply") << QByteArray("{}") << qint64(0) << 65536u << 0;
        QTest::newRow("stage that names none") << QByteArray(R"({"progress-stage":42})") << qint64(0) << 65536u << 0;
    }

    void transferRepliesReadAlike()
    {
        QFETCH(QByteArray, reply);
        const FileTransferResponse response =
            msg::readTransferReply(QJsonDocument::fromJson(reply).object(), msg::TransferForm::Upload);
        QFETCH(qint64, size);
        QFETCH(quint32, flags);
        QFETCH(int, stage);
        QCOMPARE(response.size, size);
        QCOMPARE(response.flags, flags);
        QCOMPARE(response.permissions, 65536u);
        QCOMPARE(int(response.progressStage), stage);
    }

    void notificationsOutsideTheStagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<bool>("transferAccepted");
        QTest::addColumn<bool>("eraseAccepted");
        QTest::newRow("empty") << QByteArray("{}") << true << true;
        // 8 is the highest stage a notice may carry. Above it or below 0 the readers return false,
        // whereas a transfer reply with an unknown stage is read with stage 0.
        QTest::newRow("stage 8") << QByteArray(R"({"token":"t","progress-stage":8})") << true << true;
        QTest::newRow("stage 9") << QByteArray(R"({"token":"t","progress-stage":9})") << false << false;
        QTest::newRow("negative stage") << QByteArray(R"({"token":"t","progress-stage":-1})") << false << false;
        // The two readers part here: the transfer reader converts the text and refuses 12 as out
        // of range, while the erase reader does not judge the text as a number and accepts the
        // notice.
        QTest::newRow("stage as digits") << QByteArray(R"({"token":"t","progress-stage":"12"})") << false << true;
        QTest::newRow("huge stage") << QByteArray(R"({"token":"t","progress-stage":1e300})") << false << false;
    }

    void notificationsOutsideTheStagesAreRefused()
    {
        QFETCH(QByteArray, query);
        QFETCH(bool, transferAccepted);
        QFETCH(bool, eraseAccepted);
        const QJsonObject json = QJsonDocument::fromJson(query).object();
        FileTransferResponse transfer;
        QCOMPARE(msg::readTransferNotice(json, false, transfer), transferAccepted);
        MultipleItemsEraseResponse erase;
        QCOMPARE(msg::readEraseNotice(json, erase), eraseAccepted);
        if (json.isEmpty()) {
            QCOMPARE(transfer.token, QString());
            QCOMPARE(transfer.flags, 65536u);
            QCOMPARE(int(erase.progressStage), 0);
        }
    }

    void eraseNoticeRoundTrip()
    {
        MultipleItemsEraseResponse response;
        response.token = "del-1";
        // The current item has its own path and error apart from the list, so /a/f can be reported
        // while the list names its parent /a.
        response.current = ItemEraseResult{"/a/f", false, base::Error(base::FAIL)};
        response.progressStage = base::RunnableTask::Completed;
        // The second item has a default error, which must come back as OK.
        response.items = {ItemEraseResult{"/a", true, base::Error(base::FAIL)}, ItemEraseResult{"/b", false, {}}};
        const QJsonObject notice = msg::writeEraseNotice(response);
        QCOMPARE(notice.value("erase-multiple-items-progress").toArray().size(), 2);
        MultipleItemsEraseResponse back;
        QVERIFY(msg::readEraseNotice(notice, back));
        QCOMPARE(back.token, response.token);
        QCOMPARE(back.current.path, QStringLiteral("/a/f"));
        QCOMPARE(back.current.error.errorCode(), base::FAIL);
        QCOMPARE(back.items.size(), 2);
        QCOMPARE(back.items[0].path, QStringLiteral("/a"));
        QVERIFY(back.items[0].isDir);
        QCOMPARE(back.items[1].error.errorCode(), base::OK);
        // The answer to "erase-multiple" carries no item list.
        QVERIFY(!msg::writeEraseReply(response).contains("erase-multiple-items-progress"));
    }

    void pathFlagsAndPermissions()
    {
        QTemporaryDir dir;
        // filePath returns an empty string if the folder could not be created, so the checks below
        // mean something only after this one passes.
        QVERIFY(dir.isValid());
        const QString hidden = dir.filePath(".hidden");
        QFile file(hidden);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set explicitly so that the umask of the test run does not affect the numbers below.
        QVERIFY(QFile::setPermissions(hidden, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString folder = dir.filePath("tools");
        QVERIFY(QDir().mkdir(folder));
        const QString missing = dir.filePath("missing");

        // A missing path gives flags 65536 but permissions 0. The leading dot makes the file
        // hidden, bit 4, and the folder has bit 1 among its 3.
        QCOMPARE(File::getFlags(missing), 65536u);
        QCOMPARE(File::getFlags(hidden), 4u);
        QCOMPARE(File::getFlags(QFileInfo(folder)), 3u);
        QCOMPARE(File::getPermissions(missing), 0u);
        // Qt reports rights for the owner and again for the current user. The test owns the file,
        // so the 6 for read and write shows up in both digits.
        QCOMPARE(File::getPermissions(hidden), 0x6000u | 0x0600u);
        // 65536 stands for permissions that are not given: the call succeeds and the file stays at
        // 0x6600.
        QVERIFY(File::setPermissions(hidden, 65536));
        QCOMPARE(File::getPermissions(hidden), 0x6600u);
        QVERIFY(File::setPermissions(hidden, 0x4400));
        QCOMPARE(File::getPermissions(hidden) & 0x7000u, 0x4000u);
        // On a missing path real flags fail, while FLAG_NOT_SET succeeds because it asks for no
        // change.
        QVERIFY(!File::setFlags(missing, 0));
        QVERIFY(File::setFlags(missing, File::FLAG_NOT_SET));
        // The return value alone is checked here, not whether the folder turns hidden.
        QVERIFY(File::setFlags(folder, File::FLAG_HIDDEN));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code is not linked in.
KV_TEST_MAIN_CORE(TestFileSysRecords)
#include "tst_filesysrecords.moc"
