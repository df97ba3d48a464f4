/*
 * Checks the JSON that audit records turn into, along with the path helpers and the fixed texts of
 * the event names. A record test fills a record through its setters, converts it implicitly to a
 * QJsonObject and reads it back, with extra() and orders() reaching into its "extraInfo" object.
 * Entries there carry an "order" number, and the recurring rule is that these numbers run from 0
 * upwards without gaps or repeats, whichever setters ran. Slots ending in _data supply the rows
 * for the slot of the same name. No state passes between slots, so they can run in any order.
 */
#include "jobs/audit/LogFileOperation.h"
#include "jobs/audit/LogFileTransfer.h"
#include "jobs/audit/MirvakEvents.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QtTest>

using namespace app::audit;

namespace {

// A missing key gives an empty object rather than a failure. Reading on from it yields 0 or an
// empty string, so a comparison with such a default does not prove that the entry exists.
QJsonObject extra(const QJsonObject& record, const QString& key)
{
    return record.value("extraInfo").toObject().value(key).toObject();
}

// The orders of all extra entries, sorted.
QList<int> orders(const QJsonObject& record)
{
    QList<int> found;
    const QJsonObject entries = record.value("extraInfo").toObject();
    // QJsonObject iterates by key, not by insertion, which is why the numbers are sorted
    // afterwards. An entry without a numeric order counts as -1, a number countTo() does not
    // produce, so the comparison fails instead of mistaking it for the first entry.
    for (const QJsonValue& entry : entries)
        found.append(entry.toObject().value("order").toInt(-1));
    std::sort(found.begin(), found.end());
    return found;
}

// Gives 0 to n-1, for example {0, 1, 2} for 3 and an empty list for 0. When orders() equals
// countTo(size), each number occurs exactly once.
QList<int> countTo(int n)
{
    QList<int> numbers;
    for (int i = 0; i < n; ++i)
        numbers.append(i);
    return numbers;
}

} // namespace

// QtTest runs what stands under "private slots" as tests, so helpers stay in the unnamed namespace
// above, where they are not taken for one.
class TestAuditRecords : public QObject
{
    Q_OBJECT

private slots:
    void receivedFolder()
    {
        // The constructor already writes the first extra entry: the file type, with order 0.
        // Direction decides the action type, 10111 for Receive here and 10110 for Send in the next
        // test.
        LogFileTransfer record(QStringLiteral("Device 1"), 41, Direction::Receive, FileType::Folder);
        record.fileSessionId(QStringLiteral("fs-1"));
        // Start and end are in milliseconds. 1000 reads as "00:00:01" and the duration is 4500 -
        // 1000 = 3500.
        record.transferEnded(1000, 4500);
        record.fileNames(QStringLiteral("C:\\Data\\reports"), QStringLiteral("/Users/anna/Downloads/reports"));
        record.status(FileOperationStatus::Transferring, FileOperationStatus::Completed);
        // The conversion happens here, so a setter called after this line would not show in json.
        const QJsonObject json = record;

        QCOMPARE(json.value("objectType").toInt(), 1);
        QCOMPARE(json.value("objectName").toString(), QStringLiteral("Device 1"));
        QCOMPARE(json.value("objectId").toInt(), 41);
        QCOMPARE(json.value("actionType").toInt(), 10111);
        // Comparing the whole object also catches a surplus or missing key, which the single-field
        // checks below would not notice.
        QCOMPARE(extra(json, "ftType"), (QJsonObject{{"label", "Type"}, {"value", "Folder"}, {"order", 0}}));
        QCOMPARE(extra(json, "ftSessionId").value("label").toString(), QStringLiteral("File transfer session id"));
        QCOMPARE(extra(json, "ftStartedAt").value("value").toString(), QStringLiteral("00:00:01"));
        QCOMPARE(extra(json, "ftStartedAt").value("raw").toInt(), 1000);
        // Unlike the start, whose value is a clock text with the number under "raw", the end and
        // the duration hold the number itself as their value.
        QCOMPARE(extra(json, "ftEndedAt").value("value").toInt(), 4500);
        QCOMPARE(extra(json, "ftDuration").value("value").toInt(), 3500);
        QCOMPARE(extra(json, "ftDuration").value("label").toString(), QStringLiteral("Transfer duration"));
        // Receiving: the source lies on the device.
        QCOMPARE(extra(json, "ftRemotePath").value("value").toString(), QStringLiteral("C:\\Data"));
        QCOMPARE(extra(json, "ftLocalPath").value("value").toString(), QStringLiteral("/Users/anna/Downloads"));
        // The name comes from fileNames() and the status from status(), so the two setters must
        // add to the same old and new objects instead of replacing them.
        QCOMPARE(json.value("oldValue").toObject(),
                 (QJsonObject{{"name", "reports"}, {"transferStatus", "Transferring"}}));
        QCOMPARE(json.value("newValue").toObject(), (QJsonObject{{"name", "reports"}, {"transferStatus", "Completed"}}));
        QCOMPARE(extra(json, "ftStatus").value("value").toString(), QStringLiteral("Completed"));
        QCOMPARE(orders(json), countTo(json.value("extraInfo").toObject().size()));
    }

    // Trace: the type takes order 0, the start 1 and the session id 2. transferEnded() then writes
    // the start again, which changes its raw value from 0 to 5000 but keeps order 1, and adds end
    // and duration for 3 and 4.
    void keyWrittenTwiceKeepsItsFirstOrder()
    {
        LogFileTransfer record(QStringLiteral("d"), 1, Direction::Send, FileType::File);
        record.transferStarted(0);
        record.fileSessionId(QStringLiteral("a"));
        record.transferEnded(5000, 6000);
        const QJsonObject json = record;
        QCOMPARE(json.value("actionType").toInt(), 10110);
        QCOMPARE(extra(json, "ftType").value("value").toString(), QStringLiteral("File"));
        QCOMPARE(extra(json, "ftStartedAt").value("order").toInt(), 1);
        QCOMPARE(extra(json, "ftStartedAt").value("raw").toInt(), 5000);
        // The five entries are type, start, session id, end and duration. A start counted twice
        // would leave a gap in the orders.
        QCOMPARE(json.value("extraInfo").toObject().size(), 5);
        QCOMPARE(orders(json), countTo(5));
    }

    void statusTexts()
    {
        LogFileTransfer record(QStringLiteral("d"), 1, Direction::Send, FileType::File);
        // Casting from plain integers pins the numeric values of the enum as well as their texts:
        // 1 must be Transferring and 2 Cancelled.
        record.status(FileOperationStatus(1), FileOperationStatus(2));
        const QJsonObject json = record;
        QCOMPARE(json.value("oldValue").toObject().value("transferStatus").toString(), QStringLiteral("Transferring"));
        QCOMPARE(json.value("newValue").toObject().value("transferStatus").toString(), QStringLiteral("Cancelled"));
        // The index in this list is the status value. 0 and 6 lie just outside the named ones and
        // must give an empty text.
        const QStringList texts{"", "Transferring", "Cancelled", "Completed", "Failed", "Paused", ""};
        for (int status = 0; status < texts.size(); ++status)
            QCOMPARE(statusText(FileOperationStatus(status)), texts.at(status));
    }

    void transferError()
    {
        LogFileTransfer record(QStringLiteral("d"), 1, Direction::Send, FileType::File);
        record.transferError(1005, QStringLiteral("There is no free space on disk"));
        const QJsonObject json = record;
        // The code is kept twice, as a number under "raw" and as text under "value". Its order is
        // 1 because the type written by the constructor holds 0.
        QCOMPARE(extra(json, "ftErrorCode"),
                 (QJsonObject{{"label", "Error code"}, {"raw", 1005}, {"value", "1005"}, {"order", 1}}));
        QCOMPARE(extra(json, "ftErrorText").value("value").toString(), QStringLiteral("There is no free space on disk"));
    }

    void fileOperationStatus_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("hasText");
        // Code 0 means success, so the text "x" must not reach the record. Any error text is kept
        // only together with a code other than 0.
        QTest::newRow("success ignores the text") << 0 << "x" << "Completed" << false;
        QTest::newRow("failure without text") << 5 << "" << "Failed" << false;
        QTest::newRow("failure with text") << 5 << "t" << "Failed" << true;
    }

    void fileOperationStatus()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, status);
        QFETCH(bool, hasText);
        LogFileDelete record;
        record.fileOperationStatus(code, text);
        const QJsonObject json = record;
        QCOMPARE(extra(json, "ftStatus").value("value").toString(), status);
        QCOMPARE(extra(json, "ftErrorCode").value("raw").toInt(), code);
        // For code 0 the raw check above would also pass on a missing entry, since toInt() falls
        // back to 0. The text "0" proves that the entry is there.
        QCOMPARE(extra(json, "ftErrorCode").value("value").toString(), QString::number(code));
        QCOMPARE(json.value("extraInfo").toObject().contains("ftErrorText"), hasText);
        if (hasText)
            QCOMPARE(extra(json, "ftErrorText").value("value").toString(), text);
    }

    void fileOperations_data()
    {
        // kind picks the record class in fileOperations(): 0 rename, 1 delete, 2 make folder, and
        // any other number the alias record. A new row needs a matching branch there.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<int>("action");
        QTest::addColumn<QJsonObject>("oldValue");
        QTest::addColumn<QJsonObject>("newValue");
        QTest::addColumn<QString>("pathKey");
        QTest::addColumn<QString>("path");
        QTest::newRow("remote folder rename") << 0 << true << 10112 << QJsonObject{{"name", "old"}}
                                              << QJsonObject{{"name", "new"}} << "ftRemotePath" << "/srv/data";
        // A deletion has no new name and a new folder no old one, so the expected object on that
        // side is empty.
        QTest::newRow("local delete") << 1 << false << 10113 << QJsonObject{{"name", "old"}} << QJsonObject()
                                      << "ftLocalPath" << "/srv/data";
        QTest::newRow("remote new folder") << 2 << true << 10114 << QJsonObject() << QJsonObject{{"name", "new"}}
                                           << "ftRemotePath" << "/srv/data";
        // For an alias the old and new values are the aliases, and the path is the item's whole
        // path, not its parent folder as in the other rows.
        QTest::newRow("local alias") << 3 << false << 10115 << QJsonObject{{"name", "Old alias"}}
                                     << QJsonObject{{"name", "New alias"}} << "ftLocalPath" << "/srv/data/old";
    }

    void fileOperations()
    {
        QFETCH(int, kind);
        QFETCH(bool, remote);
        QFETCH(int, action);
        QFETCH(QJsonObject, oldValue);
        QFETCH(QJsonObject, newValue);
        QFETCH(QString, pathKey);
        QFETCH(QString, path);
        QJsonObject json;
        // A generic lambda, because the records are of different classes. It runs before the
        // setter that takes the path, so remote is already set when that setter is called.
        const auto fill = [&](auto& record) {
            record.init(41, QStringLiteral("Device 1"));
            record.remote = remote;
            record.fileType(FileType::Folder);
            record.fileSessionId(QStringLiteral("fs-1"));
        };
        if (kind == 0) {
            LogFileRename record;
            fill(record);
            record.fileNames(QStringLiteral("/srv/data/old"), QStringLiteral("/srv/data/new"));
            json = record;
        } else if (kind == 1) {
            LogFileDelete record;
            fill(record);
            // The trailing separator is deliberate: the name must still come out as "old" and the
            // folder as "/srv/data".
            record.fileName(QStringLiteral("/srv/data/old/"));
            json = record;
        } else if (kind == 2) {
            LogFileMakeDir record;
            fill(record);
            record.dirName(QStringLiteral("/srv/data/new"));
            json = record;
        } else {
            LogFileFavorite record;
            fill(record);
            record.alias(QStringLiteral("/srv/data/old"), QStringLiteral("Old alias"), QStringLiteral("New alias"));
            json = record;
        }
        QCOMPARE(json.value("actionType").toInt(), action);
        QCOMPARE(json.value("objectType").toInt(), 1);
        QCOMPARE(json.value("oldValue").toObject(), oldValue);
        QCOMPARE(json.value("newValue").toObject(), newValue);
        QCOMPARE(extra(json, pathKey).value("value").toString(), path);
        // Only the path of the side the operation ran on may appear, so the key of the other side
        // has to be absent.
        QCOMPARE(json.value("extraInfo").toObject().contains(remote ? "ftLocalPath" : "ftRemotePath"), false);
        if (!oldValue.isEmpty())
            QCOMPARE(extra(json, "ftSourceName").value("value"), oldValue.value("name"));
        if (!newValue.isEmpty())
            QCOMPARE(extra(json, "ftDestName").value("label").toString(), QStringLiteral("Destination name"));
        QCOMPARE(orders(json), countTo(json.value("extraInfo").toObject().size()));
    }

    void pathsOfBothForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("posix") << "/Users/anna/a.txt" << "a.txt" << "/Users/anna";
        QTest::newRow("trailing separator") << "/Users/anna/docs/" << "docs" << "/Users/anna";
        QTest::newRow("windows") << "C:\\Data\\report.txt" << "report.txt" << "C:\\Data";
        // At a root the folder keeps its separator. "C:" alone would mean the current directory of
        // that drive on Windows, not its root.
        QTest::newRow("drive root") << "C:\\report.txt" << "report.txt" << "C:\\";
        QTest::newRow("posix root") << "/a.txt" << "a.txt" << "/";
        // The root is its own name and has no folder, whereas "/a.txt" lies in "/".
        QTest::newRow("root itself") << "/" << "/" << "";
        QTest::newRow("bare name") << "a.txt" << "a.txt" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void pathsOfBothForms()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(file_entries::fileNameOf(path), name);
        QCOMPARE(file_entries::folderOf(path), folder);
    }

    void collectorTexts()
    {
        QCOMPARE(app::mirvak::messageFailed(7, QStringLiteral("boom")), QStringLiteral("Failed (7) boom"));
        QCOMPARE(app::mirvak::messageCompleted(), QStringLiteral("Completed"));
        using namespace app::mirvak;
        // Pins the event names literally, so renaming one shows up here. Wording is not uniform:
        // delete, rename and make put "local" in front, the alias names put it at the end.
        const QList<QPair<QString, QString>> names{
            {NAME_REMOTE_DELETE_FILE, "delete file"},       {NAME_REMOTE_DELETE_FOLDER, "delete folder"},
            {NAME_LOCAL_DELETE_FILE, "local delete file"},  {NAME_LOCAL_DELETE_FOLDER, "local delete folder"},
            {NAME_REMOTE_RENAME_FILE, "rename file"},       {NAME_REMOTE_RENAME_FOLDER, "rename folder"},
            {NAME_LOCAL_RENAME_FILE, "local rename file"},  {NAME_LOCAL_RENAME_FOLDER, "local rename folder"},
            {NAME_REMOTE_MAKE_FOLDER, "make folder"},       {NAME_LOCAL_MAKE_FOLDER, "local make folder"},
            {NAME_REMOTE_ADD_ALIAS, "add alias"},           {NAME_LOCAL_ADD_ALIAS, "add alias local"},
            {NAME_REMOTE_DELETE_ALIAS, "delete alias"},     {NAME_LOCAL_DELETE_ALIAS, "delete alias local"},
            {NAME_REMOTE_CHANGE_ALIAS, "change alias"},     {NAME_LOCAL_CHANGE_ALIAS, "change alias local"},
        };
        // 4 delete, 4 rename, 2 make and 6 alias names add up to 16.
        QCOMPARE(names.size(), 16);
        for (const auto& [constant, text] : names)
            QCOMPARE(constant, text);
        const QList<QPair<QString, QString>> keys{
            {KEY_JOB_SID, "session_id"}, {KEY_LABEL1, "co_1label"}, {KEY_VALUE1, "co_1"},  {KEY_LABEL2, "co_2label"},
            {KEY_VALUE2, "co_2"},        {KEY_LABEL3, "co_3label"}, {KEY_VALUE3, "co_3"},  {LABEL_PATH, "path"},
            {LABEL_SOURCE, "source"},    {LABEL_DEST, "destination"},
        };
        for (const auto& [constant, text] : keys)
            QCOMPARE(constant, text);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it for
// its meta-object code to be built.
KV_TEST_MAIN_CORE(TestAuditRecords)
#include "tst_auditrecords.moc"
