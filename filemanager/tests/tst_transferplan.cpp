/*
 * Checks how planTransfer() compares the selected items with the rows of a destination folder and
 * the size limit. Items and rows are written as short strings that entries() turns into File
 * values. The plan answers with indexes into the items, not with names, and keeps them in sets
 * without a fixed order, so sorted() makes them comparable.
 */
#include "filemanager/controller/TransferPlan.h"
#include "testsupport/TestMain.h"

#include <QTest>

using remote::filesys::File;
using remote::filesys::FileList;

namespace {

// "name" a file of 1 B, "name/" a folder, "name:size" a file of that size.
FileList entries(const QStringList& shapes)
{
    FileList list;
    for (QString shape : shapes) {
        File file;
        file.size = 1;
        // A lone "/" stays a file name. The slash is cut off before the colon is looked for, so
        // the two marks do not disturb each other.
        if (shape.endsWith('/') && shape.size() > 1) {
            shape.chop(1);
            file.flags = File::FLAG_DIRECTORY;
        }
        // The last colon splits name and size, and a colon in first place belongs to the name:
        // "a:52428801" becomes file "a" with 52428801 bytes.
        const int colon = shape.lastIndexOf(':');
        if (colon > 0) {
            file.size = shape.mid(colon + 1).toLongLong();
            shape.truncate(colon);
        }
        file.name = shape;
        list.push_back(file);
    }
    return list;
}

QList<int> sorted(const QSet<int>& set)
{
    QList<int> list = set.values();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Test data columns and QFETCH carry values in a QVariant, which needs the type declared. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<int>)

class TestTransferPlan : public QObject
{
    Q_OBJECT
private slots:
    void sizeLimit();
    void plan_data();
    void plan();
};

void TestTransferPlan::sizeLimit()
{
    // 52428800 is 50 * 1024 * 1024. The limit itself still passes; one byte more does not.
    QVERIFY(!isOverTransferSizeLimit(entries({"a:52428800"}).front()));
    QVERIFY(isOverTransferSizeLimit(entries({"a:52428801"}).front()));
}

void TestTransferPlan::plan_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("intoSubfolder");
    QTest::addColumn<QList<int>>("skipped");
    QTest::addColumn<QList<int>>("conflicts");
    QTest::addColumn<int>("oversized");
    QTest::addColumn<int>("clashes");
    QTest::addColumn<QStringList>("unusable");

    QTest::newRow("two of three oversized")
        << QStringList{"a:52428801", "b:52428800", "c:90000000"} << QStringList{} << true << false
        << QList<int>{0, 2} << QList<int>{} << 2 << 0 << QStringList{};
    // "b" and "c" are items 1 and 2, and those indexes are expected. Conflicts are not skipped:
    // what happens to them is left to a later answer.
    QTest::newRow("files onto files conflict")
        << QStringList{"a", "b", "c"} << QStringList{"..", "b", "c", "d"} << true << false
        << QList<int>{} << QList<int>{1, 2} << 0 << 0 << QStringList{};
    // Both directions clash: folder "a" meets a file and file "b" meets a folder. Clashing items
    // are skipped and are not listed as conflicts.
    QTest::newRow("folder onto file clashes")
        << QStringList{"a/", "b"} << QStringList{"a", "b/"} << true << false
        << QList<int>{0, 1} << QList<int>{} << 0 << 2 << QStringList{};
    QTest::newRow("folder onto folder merges")
        << QStringList{"a/", "b"} << QStringList{"a/"} << true << false
        << QList<int>{} << QList<int>{} << 0 << 0 << QStringList{};
    QTest::newRow("case-only difference, case-sensitive")
        << QStringList{"Report.txt", "x"} << QStringList{"report.txt"} << true << false
        << QList<int>{} << QList<int>{} << 0 << 0 << QStringList{};
    QTest::newRow("case-only difference, case-insensitive")
        << QStringList{"Report.txt", "x"} << QStringList{"report.txt"} << false << false
        << QList<int>{} << QList<int>{0} << 0 << 0 << QStringList{};
    // Without case, "A" and "a" share one key, and only index 0 is reported.
    QTest::newRow("first of one key is checked")
        << QStringList{"A", "a"} << QStringList{"a"} << false << false
        << QList<int>{} << QList<int>{0} << 0 << 0 << QStringList{};
    // In the folder itself "a/" would clash and "b" would conflict. Neither is reported here,
    // while the size limit still removes "c".
    QTest::newRow("into a subfolder the destination is not read")
        << QStringList{"a/", "b", "c:52428801"} << QStringList{"a", "b"} << true << true
        << QList<int>{2} << QList<int>{} << 1 << 0 << QStringList{};
    // The NUL is appended as a QChar, since a plain string literal would end at it. Refused names
    // are listed in item order and count neither as oversized nor as clashes.
    QTest::newRow("unusable names are skipped")
        << QStringList{"ok", "..", "x/y", ".", "e\\f", QString("n") + QChar(0)} << QStringList{".."} << true << false
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << 0 << 0
        << QStringList{"..", "x/y", ".", "e\\f", QString("n") + QChar(0)};
    // Item 0 is too big and also meets a folder. The size check wins, giving oversized 1 and
    // clashes 0.
    QTest::newRow("oversized file onto a folder counts once")
        << QStringList{"a:52428801", "b"} << QStringList{"a/"} << true << false
        << QList<int>{0} << QList<int>{} << 1 << 0 << QStringList{};
}

void TestTransferPlan::plan()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, rows);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, intoSubfolder);
    QFETCH(QList<int>, skipped);
    QFETCH(QList<int>, conflicts);
    QFETCH(int, oversized);
    QFETCH(int, clashes);
    QFETCH(QStringList, unusable);

    // A backslash destination, so "e\\f" is unusable there too.
    const TransferPlan plan = planTransfer(entries(items), entries(rows), caseSensitive, intoSubfolder, "\\");
    QCOMPARE(sorted(plan.skipped), skipped);
    QCOMPARE(sorted(plan.conflicts), conflicts);
    QCOMPARE(plan.oversized, oversized);
    QCOMPARE(plan.kindClashes, clashes);
    QCOMPARE(plan.unusableNames, unusable);
}

KV_TEST_MAIN(TestTransferPlan)
#include "tst_transferplan.moc"
