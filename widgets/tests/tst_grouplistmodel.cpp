/*
 * Checks a list model that joins several source models, one per group, and puts separator rows
 * between groups that have rows. A typical test builds the sources, changes one of them directly,
 * and then looks at the combined model, both at the rows it shows and at the signals it sent. Rows
 * are turned into short strings or text lists, so that a failure prints a readable picture of the
 * list. Spies and the Qt model tester have to be attached before the change, since they follow the
 * model through its signals. The random run at the end compares the model with a list rebuilt from
 * the sources alone.
 */
#include "testsupport/TestMain.h"
#include "widgets/toolkit/GroupListModel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>

#include <memory>
#include <vector>

namespace {

// Group g holds the texts "g0", "g1", ... so every row names its source.
QStringList texts(int group, int count)
{
    // The letter comes from adding the group number to 'a', so groups have to stay within 0 to 25
    // to remain letters. texts(1, 3) gives "b0", "b1", "b2".
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1%2").arg(QChar('a' + group)).arg(i);
    return list;
}

// One letter per combined row: I item, S separator.
QString shape(const GroupListModel& model)
{
    // A row that is not a separator counts as I, even one of type Unknown, so this string alone
    // does not prove that a row is an item.
    QString s;
    for (const QModelIndex& index : model)
        s += model.itemType(index) == GroupListModel::Separator ? QLatin1Char('S') : QLatin1Char('I');
    return s;
}

// What the combined list must show: the sources' rows, "-" between groups.
QStringList expectedRows(const std::vector<QAbstractItemModel*>& sources)
{
    // Built from the sources without asking the combined model, which makes it an independent
    // answer to compare with.
    QStringList rows;
    for (const QAbstractItemModel* source : sources) {
        if (source->rowCount() == 0)
            continue;
        // The separator is put in front of a group once something has been listed, not behind each
        // group. Sizes 1, 0, 2 therefore give a0, -, c0, c1, with no double or trailing separator.
        if (!rows.isEmpty())
            rows << QStringLiteral("-");
        for (int r = 0; r < source->rowCount(); ++r)
            rows << source->index(r, 0).data().toString();
    }
    return rows;
}

// Uses the same "-" marker as expectedRows(), so the two lists compare directly. A source text
// that is itself "-" would look like a separator, so the tests use other texts.
QStringList shownRows(const GroupListModel& model)
{
    QStringList rows;
    for (const QModelIndex& index : model)
        rows << (model.itemType(index) == GroupListModel::Separator ? QStringLiteral("-") : index.data().toString());
    return rows;
}

// The order of the two members matters: members are destroyed in reverse, so the sources die while
// the model still exists, and the model has to cope with losing them one by one.
struct Groups
{
    GroupListModel model;
    std::vector<std::unique_ptr<QStringListModel>> sources;

    // Group g gets the id "id" plus its number at insertion. The id stays with the group when
    // others are removed, while its position can change.
    explicit Groups(const QList<int>& sizes)
    {
        for (int g = 0; g < sizes.size(); ++g) {
            sources.push_back(std::make_unique<QStringListModel>(texts(g, sizes[g])));
            model.insertGroup(g, sources.back().get(), QStringLiteral("id%1").arg(g));
        }
    }
    // Must not be used for a source whose pointer was reset, since it dereferences without a
    // check.
    QStringListModel& operator[](int g) { return *sources[size_t(g)]; }
};

using Announced = QList<int>; // first, last

// Row signals carry the parent as argument 0, then the first and last row. If the signal did not
// come, the empty list makes the comparison fail instead of reading past the end of the spy.
Announced range(const QSignalSpy& spy, int at = 0)
{
    if (spy.count() <= at)
        return {};
    return {spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt()};
}

} // namespace

class TestGroupListModel : public QObject
{
    Q_OBJECT

private slots:
    // The enum travels as a signal argument, and a spy stores arguments as QVariant, which needs
    // the type to be known to the meta-object system.
    void initTestCase() { qRegisterMetaType<GroupListModel::Operation>(); }

    void layout_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("rows");
        // Two rows, one separator and three rows make six rows in the combined list.
        QTest::newRow("2 and 3") << QList<int>{2, 3} << "IISIII"
                                 << QStringList{"a0", "a1", "-", "b0", "b1", "b2"};
        // An empty group takes no room and brings no separator of its own, so the two outer groups
        // share a single one.
        QTest::newRow("empty middle") << QList<int>{1, 0, 2} << "ISII" << QStringList{"a0", "-", "c0", "c1"};
        QTest::newRow("empty first") << QList<int>{0, 2} << "II" << QStringList{"b0", "b1"};
        QTest::newRow("three of one") << QList<int>{1, 1, 1} << "ISISI" << QStringList{"a0", "-", "b0", "-", "c0"};
        QTest::newRow("all empty") << QList<int>{0, 0} << "" << QStringList{};
    }
    void layout()
    {
        QFETCH(QList<int>, sizes);
        Groups groups(sizes);
        QFETCH(QString, shape);
        QFETCH(QStringList, rows);
        // The leading :: is needed because the fetched column is a local variable that hides the
        // function of the same name.
        QCOMPARE(::shape(groups.model), shape);
        QCOMPARE(shownRows(groups.model), rows);
        QCOMPARE(groups.model.rowCount(), rows.size());
        // The first row past the end and a second column both give invalid indexes: the model is a
        // flat list of one column.
        QVERIFY(!groups.model.index(groups.model.rowCount(), 0).isValid());
        QVERIFY(!groups.model.index(0, 1).isValid());
    }

    // Source insertions and removals announce the rows they add or take,
    // separators included.
    void announcedChanges_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<Announced>("announced");
        QTest::addColumn<QString>("shape");
        // Before the change the list is IISIII and group 1 would start at row 3. The new row lands
        // there and its separator at 4, in front of the third group, hence 3 to 4.
        QTest::newRow("first row of empty middle") << QList<int>{2, 0, 3} << 1 << true << 0 << 1 << Announced{3, 4}
                                                   << "IISISIII";
        // With no group shown after it, the last group brings its separator in front: row 2 is the
        // separator, rows 3 and 4 are the new items.
        QTest::newRow("first rows of empty last") << QList<int>{2, 0} << 1 << true << 0 << 2 << Announced{2, 4}
                                                  << "IISII";
        // Nothing else is shown, so no separator is due and the range is just the two rows.
        QTest::newRow("first rows, nothing shown") << QList<int>{0, 0} << 0 << true << 0 << 2 << Announced{0, 1}
                                                   << "II";
        // Group 1 starts at combined row 3, after two items and a separator, so its row 1 is
        // combined row 4. The separator exists already and is not announced.
        QTest::newRow("into a shown group") << QList<int>{2, 3} << 1 << true << 1 << 2 << Announced{4, 5}
                                            << "IISIIIII";
        // The list was IISI. When the last group empties, the separator before it goes too, so
        // rows 2 and 3 leave together.
        QTest::newRow("only row of last group") << QList<int>{2, 1} << 1 << false << 0 << 1 << Announced{2, 3}
                                                << "II";
        // The first group has no separator before it, so it takes the one after it: items 0 and 1
        // plus separator 2.
        QTest::newRow("all rows of first group") << QList<int>{2, 1} << 0 << false << 0 << 2 << Announced{0, 2}
                                                 << "I";
        // The list was ISIISI. Items 2 and 3 go with the separator behind them at row 4, and the
        // one at row 1 stays to divide the remaining groups.
        QTest::newRow("all rows of middle group") << QList<int>{1, 2, 1} << 1 << false << 0 << 2
                                                  << Announced{2, 4} << "ISI";
        QTest::newRow("only group") << QList<int>{0, 2} << 1 << false << 0 << 2 << Announced{0, 1} << "";
        // Group 1 keeps its first row, so its separator stays and only source rows 1 and 2,
        // combined rows 4 and 5, leave.
        QTest::newRow("some rows") << QList<int>{2, 3} << 1 << false << 1 << 2 << Announced{4, 5} << "IISI";
    }
    void announcedChanges()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, group);
        QFETCH(bool, insert);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(Announced, announced);
        QFETCH(QString, shape);
        Groups groups(sizes);
        // Checks the model's consistency at each signal and aborts the run at the first violation.
        // It has to exist before the change to see it.
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy inserted(&groups.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&groups.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy before(&groups.model, &GroupListModel::rowsAboutToBeChanged);
        QSignalSpy after(&groups.model, &GroupListModel::rowsChanged);
        // The change is made on the source, not on the combined model, so whatever the spies
        // record was passed on by the model.
        QVERIFY(insert ? groups[group].insertRows(row, count) : groups[group].removeRows(row, count));
        const QSignalSpy& spy = insert ? inserted : removed;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(range(spy), announced);
        // The opposite signal has to stay silent: an insertion must not be told as a removal plus
        // an insertion.
        QCOMPARE((insert ? removed : inserted).count(), 0);
        QCOMPARE(before.count(), 1);
        QCOMPARE(after.count(), 1);
        const auto operation = insert ? GroupListModel::Insert : GroupListModel::Remove;
        QCOMPARE(before.at(0).at(0).value<GroupListModel::Operation>(), operation);
        // The model's own signal repeats the announced range after the operation. Its last
        // argument is -1 for insertions and removals.
        QCOMPARE(after.at(0), (QList<QVariant>{QVariant::fromValue(operation), announced[0], announced[1], -1}));
        QCOMPARE(::shape(groups.model), shape);
    }

    void roles()
    {
        Groups groups({2, 1});
        GroupListModel& model = groups.model;
        // Sizes 2 and 1 put the items at rows 0 and 1, the separator at 2 and "b0" at 3.
        const QModelIndex separator = model.index(2, 0);
        QCOMPARE(separator.data(GroupListModel::ItemTypeRole).toInt(), int(GroupListModel::Separator));
        // A separator reports the id and number of the group before it, here group 0, not of the
        // one it leads to.
        QCOMPARE(separator.data(GroupListModel::GroupIdRole).toString(), QString("id0"));
        QCOMPARE(separator.data(GroupListModel::GroupNumberRole).toInt(), 0);
        QVERIFY(!separator.data(Qt::DisplayRole).isValid());
        QCOMPARE(model.flags(separator), Qt::NoItemFlags);
        // A separator has no counterpart in a source, so mapping it gives an invalid index.
        QVERIFY(!model.mapToGroup(separator).isValid());
        const QModelIndex item = model.index(3, 0);
        QCOMPARE(item.data(GroupListModel::ItemTypeRole).toInt(), int(GroupListModel::Item));
        QCOMPARE(item.data(GroupListModel::GroupIdRole).toString(), QString("id1"));
        QCOMPARE(item.data(GroupListModel::GroupNumberRole).toInt(), 1);
        // This overload takes a row number. The row count is one past the last row and yields
        // Unknown.
        QCOMPARE(model.itemType(model.rowCount()), GroupListModel::Unknown);

        // The callback receives the id of the separator's group, so the text becomes "after id0".
        // Until it is set the display role of a separator is empty, as checked above.
        model.setSeparatorData([](const QAbstractItemModel*, const QVariant& id, int role) {
            return role == Qt::DisplayRole ? QVariant("after " + id.toString()) : QVariant();
        });
        QCOMPARE(separator.data().toString(), QString("after id0"));
        // The callback's map is combined with the model's own roles: the tip comes from here,
        // while type and group id are still filled in by the model.
        model.setSeparatorItemData([](const QAbstractItemModel*, const QVariant&) {
            return QMap<int, QVariant>{{Qt::ToolTipRole, "tip"}};
        });
        const QMap<int, QVariant> values = model.itemData(separator);
        QCOMPARE(values.value(Qt::ToolTipRole).toString(), QString("tip"));
        // The plain numbers, 1 here and 2 for the item below, pin the enum values themselves, so
        // renumbering the enum breaks this test.
        QCOMPARE(values.value(GroupListModel::ItemTypeRole).toInt(), 1);
        QCOMPARE(values.value(GroupListModel::GroupIdRole).toString(), QString("id0"));
        QCOMPARE(model.itemData(item).value(Qt::DisplayRole).toString(), QString("b0"));
        QCOMPARE(model.itemData(item).value(GroupListModel::ItemTypeRole).toInt(), 2);
    }

    // The edit role is asked as the custom edit role first.
    void editRole()
    {
        QStandardItemModel source;
        source.appendRow(new QStandardItem("shown"));
        source.appendRow(new QStandardItem("plain"));
        // Only row 0 gets a value for the custom role. Row 1 has none and shows the fallback to
        // the source's ordinary edit value.
        source.item(0)->setData("edited", GroupListModel::CustomEditRole);
        GroupListModel model;
        QVERIFY(model.insertGroup(0, &source, 1));
        QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), QString("edited"));
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toString(), QString("shown"));
        QCOMPARE(model.index(1, 0).data(Qt::EditRole).toString(), QString("plain"));
        // setData() without a role means the edit role. The write goes through to the source,
        // where QStandardItem keeps edit and display text as one value.
        QVERIFY(model.setData(model.index(1, 0), "changed"));
        QCOMPARE(source.item(1)->text(), QString("changed"));
    }

    void dataMaper()
    {
        struct Mapper : GroupListModel::DataMaper
        {
            // Points to a counter outside the mapper, because the count has to be readable after
            // the mapper is gone.
            int* deleted;
            explicit Mapper(int* d) : deleted(d) {}
            ~Mapper() override { ++*deleted; }
            QVariant data(const QAbstractItemModel*, const QModelIndex& index, int role) const override
            {
                return role == Qt::DisplayRole ? QVariant(QStringLiteral("row %1").arg(index.row())) : QVariant();
            }
            QMap<int, QVariant> itemData(const QAbstractItemModel*, const QModelIndex&) const override
            {
                return {{Qt::UserRole, 7}};
            }
        };
        int deleted = 0;
        Groups groups({1, 1});
        // The model takes ownership of the mapper, so it has to come from the heap and must not be
        // deleted by the caller.
        groups.model.setDataMaper(new Mapper(&deleted));
        // The mapper is given the combined index: the second group's only item is row 2 here,
        // though it is row 0 in its source.
        QCOMPARE(groups.model.index(2, 0).data().toString(), QString("row 2"));
        QCOMPARE(groups.model.itemData(groups.model.index(0, 0)).value(Qt::UserRole).toInt(), 7);
        // Replacing a mapper deletes the previous one, which raises the counter to 1.
        groups.model.setDataMaper(new Mapper(&deleted));
        QCOMPARE(deleted, 1);
        // A null mapper deletes the current one as well and brings the source's own data back, as
        // the last check shows.
        groups.model.setDataMaper(nullptr);
        QCOMPARE(deleted, 2);
        QCOMPARE(groups.model.index(2, 0).data().toString(), QString("b0"));
    }

    // After a source's reset its rows are there at once, announced as a
    // removal of the old rows and an insertion of the new ones.
    void resetShowsRowsAtOnce()
    {
        Groups groups({2, 2});
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy inserted(&groups.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&groups.model, &QAbstractItemModel::rowsRemoved);
        groups[0].setStringList({"x", "y", "z"});
        // The old group held rows 0 and 1 plus separator 2. The new one has three rows and a
        // separator again, so 0 to 3 is inserted.
        QCOMPARE(range(removed), (Announced{0, 2}));
        QCOMPARE(range(inserted), (Announced{0, 3}));
        QCOMPARE(shownRows(groups.model), (QStringList{"x", "y", "z", "-", "b0", "b1"}));
        // A later insertion announces only its own row.
        groups[0].insertRows(3, 1);
        QCOMPARE(range(inserted, 1), (Announced{3, 3}));
        QCOMPARE(groups.model.rowCount(), 7);
        // Emptying the second group takes the separator with it. The "" left at the end is the
        // blank row inserted into the first group above.
        groups[1].setStringList({});
        QCOMPARE(shownRows(groups.model), (QStringList{"x", "y", "z", ""}));
    }

    // Each refused call breaks one rule: a position past the end, a negative position, a null
    // source, a source that is already grouped, and the model as its own source.
    void refusedGroups()
    {
        Groups groups({1});
        QStringListModel other(QStringList{"o"});
        QVERIFY(!groups.model.insertGroup(2, &other, "late"));
        QVERIFY(!groups.model.insertGroup(-1, &other, "early"));
        QVERIFY(!groups.model.insertGroup(0, nullptr, "none"));
        QVERIFY(!groups.model.insertGroup(1, &groups[0], "twice"));
        QVERIFY(!groups.model.insertGroup(1, &groups.model, "itself"));
        // A refused call must leave no trace, neither a group nor a row.
        QCOMPARE(groups.model.groupCounter(), 1);
        QCOMPARE(groups.model.rowCount(), 1);
        // The same source is accepted at a valid position. Inserting at 0 moves the existing group
        // to position 1, where its id still finds it.
        QVERIFY(groups.model.insertGroup(0, &other, "first"));
        QCOMPARE(shownRows(groups.model), (QStringList{"o", "-", "a0"}));
        QCOMPARE(groups.model.groupIndex(QVariant("id0")), 1);
        QCOMPARE(groups.model.getGroup(QVariant("first")), &other);
        // A position outside the groups gives an empty QVariant, not an error.
        QCOMPARE(groups.model.groupId(5), QVariant());
    }

    void removeGroups()
    {
        Groups groups({1, 2, 1});
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy removed(&groups.model, &QAbstractItemModel::rowsRemoved);
        // Removal by id. The list was ISIISI, so items 2 and 3 leave with separator 4, just as if
        // the source had emptied.
        groups.model.removeGroup(QVariant("id1"));
        QCOMPARE(range(removed), (Announced{2, 4}));
        QCOMPARE(shownRows(groups.model), (QStringList{"a0", "-", "c0"}));
        // Removal by position: after the previous call, 1 means the group of "c0". Being last, it
        // takes the separator in front of it.
        groups.model.removeGroup(1);
        QCOMPARE(shownRows(groups.model), (QStringList{"a0"}));
        // A removed source's changes no longer reach the model.
        groups[2].insertRows(0, 3);
        QCOMPARE(groups.model.rowCount(), 1);
        QSignalSpy reset(&groups.model, &QAbstractItemModel::modelReset);
        // Clearing the groups is announced as one reset.
        groups.model.removeAllGroups();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(groups.model.rowCount(), 0);
        QCOMPARE(groups.model.groupCounter(), 0);
    }

    // A source destroyed while grouped leaves by the count last seen.
    void destroyedSource()
    {
        Groups groups({2, 3, 1});
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy removed(&groups.model, &QAbstractItemModel::rowsRemoved);
        // QObject announces its destruction when the derived part is already gone, so the source
        // can no longer be asked for its row count.
        groups.sources[1].reset();
        // Rows 3 to 5 are the source's items and 6 is the separator behind them.
        QCOMPARE(range(removed), (Announced{3, 6}));
        QCOMPARE(groups.model.groupCounter(), 2);
        QCOMPARE(shownRows(groups.model), (QStringList{"a0", "a1", "-", "c0"}));
        groups.sources[0].reset();
        QCOMPARE(shownRows(groups.model), (QStringList{"c0"}));
    }

    // A source's sort moves this model's persistent indexes along.
    void layoutChange()
    {
        Groups groups({1, 3});
        groups[1].setStringList({"c", "a", "b"});
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Group 1 starts at combined row 2, so this tracks "c" while it is first in its source.
        const QPersistentModelIndex c(groups.model.index(2, 0));
        QCOMPARE(c.data().toString(), QString("c"));
        int layouts = 0;
        connect(&groups.model, &QAbstractItemModel::layoutChanged, this, [&layouts] { ++layouts; });
        // Sorting the combined model sorts each source within its own group, so rows do not cross
        // a separator.
        groups.model.sort(0);
        QCOMPARE(layouts, 2); // one per source
        QCOMPARE(shownRows(groups.model), (QStringList{"a0", "-", "a", "b", "c"}));
        // Sorted, "c" is row 2 of its source, which is combined row 2 + 2 = 4. The index has to
        // follow the text, not stay at row 2.
        QCOMPARE(c.row(), 4);
        QCOMPARE(c.data().toString(), QString("c"));
    }

    void moveAndMatch()
    {
        Groups groups({2, 3});
        QAbstractItemModelTester tester(&groups.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy moved(&groups.model, &QAbstractItemModel::rowsMoved);
        QSignalSpy after(&groups.model, &GroupListModel::rowsChanged);
        // Destination 3 means in front of source row 3, that is, the end. The group starts at
        // combined row 3, so the move is announced from 3 to 6.
        QVERIFY(groups[1].moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(1).toInt(), 3);
        QCOMPARE(moved.at(0).at(4).toInt(), 6);
        QCOMPARE(after.at(0).at(0).value<GroupListModel::Operation>(), GroupListModel::Move);
        QCOMPARE(shownRows(groups.model), (QStringList{"a0", "a1", "-", "b1", "b2", "b0"}));
        // Moving rows through the combined model is refused here, although both positions belong
        // to group 0.
        QVERIFY(!groups.model.moveRows(QModelIndex(), 0, 1, QModelIndex(), 2));

        // From a row of the second group only later groups are searched.
        const QModelIndexList fromB = groups.model.match(groups.model.index(3, 0), Qt::DisplayRole, "b", -1);
        // The -1 asks for unlimited hits. The search wraps inside the group it starts in but does
        // not return to earlier groups, so "a" finds nothing below.
        QCOMPARE(fromB.size(), 3);
        QCOMPARE(groups.model.match(groups.model.index(3, 0), Qt::DisplayRole, "a", -1).size(), 0);
        QCOMPARE(groups.model.match(groups.model.index(0, 0), Qt::DisplayRole, "b2", -1).value(0).row(), 4);
        // Inserting at a group's end row goes to that group.
        QVERIFY(groups.model.insertRows(2, 1));
        // Combined row 2 is the separator's row and also the end of group 0, so the new row is
        // appended to group 0.
        QCOMPARE(groups[0].rowCount(), 3);
    }

    // Seeded random inserts, removals, moves, resets, data and layout
    // changes on three sources, and the deletion of one, under the tester.
    void randomRun()
    {
        // Declared before the model, so here the model is destroyed first, the reverse of the
        // order in Groups.
        std::vector<std::unique_ptr<QStringListModel>> sources;
        GroupListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (int g = 0; g < 3; ++g) {
            // The sources start with 0, 1 and 2 rows, so the run begins with an empty group.
            sources.push_back(std::make_unique<QStringListModel>(texts(g, g)));
            QVERIFY(model.insertGroup(g, sources.back().get(), g));
        }
        // A fixed seed repeats the same sequence in each run, so a failing step can be reached
        // again.
        QRandomGenerator random(20240611);
        int serial = 0;
        // A deleted source leaves a null pointer in its slot, which is skipped here so that it is
        // neither picked nor expected.
        const auto live = [&] {
            std::vector<QAbstractItemModel*> list;
            for (const auto& s : sources) {
                if (s)
                    list.push_back(s.get());
            }
            return list;
        };
        for (int step = 0; step < 1500; ++step) {
            // The source is deleted before the list of live ones is built, otherwise this step
            // could pick a dangling pointer.
            if (step == 900)
                sources[1].reset();
            const std::vector<QAbstractItemModel*> alive = live();
            auto* source = static_cast<QStringListModel*>(alive[random.bounded(int(alive.size()))]);
            const int rows = source->rowCount();
            switch (random.bounded(7)) {
            case 0:
            case 1: {
                // bounded() excludes its upper limit, so rows + 1 allows the position behind the
                // last row and works for an empty source too.
                const int at = random.bounded(rows + 1);
                const int count = 1 + random.bounded(3);
                source->insertRows(at, count);
                // Inserted rows start blank. Numbered texts keep them apart, so a row shown in the
                // wrong place is noticed.
                for (int i = 0; i < count; ++i)
                    source->setData(source->index(at + i), QStringLiteral("n%1").arg(++serial));
                break;
            }
            case 2:
                if (rows > 0) {
                    const int at = random.bounded(rows);
                    // The count stays within the rows left: with 5 rows and at = 3 it is 1 or 2.
                    source->removeRows(at, 1 + random.bounded(rows - at));
                }
                break;
            case 3:
                if (rows > 1) {
                    const int from = random.bounded(rows);
                    int to = random.bounded(rows + 1);
                    // A row moved to its own position or right behind itself does not move, and Qt
                    // refuses such a move. The target becomes the far end: with 2 rows, from 0 to
                    // 1 turns into 2, and from 1 to 2 turns into 0.
                    if (to == from || to == from + 1)
                        to = from == 0 ? rows : 0;
                    source->moveRows(QModelIndex(), from, 1, QModelIndex(), to);
                }
                break;
            case 4: {
                QStringList list;
                // Zero is possible, so a reset may also empty a group and remove its separator.
                const int count = random.bounded(4);
                for (int i = 0; i < count; ++i)
                    list << QStringLiteral("r%1").arg(++serial);
                source->setStringList(list);
                break;
            }
            case 5:
                if (rows > 0)
                    source->setData(source->index(random.bounded(rows)), QStringLiteral("d%1").arg(++serial));
                break;
            case 6:
                source->sort(0, random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            }
            // Rebuilt from the sources after each step, so errors in the model's own counting
            // cannot hide by adding up.
            const QStringList expected = expectedRows(live());
            QCOMPARE(model.rowCount(), expected.size());
            // The row count is compared at each step, the texts every 25 steps and whenever the
            // list is short, where empty groups and missing separators are likeliest.
            if (step % 25 == 0 || model.rowCount() < 8)
                QCOMPARE(shownRows(model), expected);
        }
        QCOMPARE(model.groupCounter(), 2);
        // A last full comparison, since the final step, 1499, is not a multiple of 25.
        QCOMPARE(shownRows(model), expectedRows(live()));
    }
};

KV_TEST_MAIN(TestGroupListModel)
#include "tst_grouplistmodel.moc"
