// The transfer table's model and its filtering, sorting proxy over a real
// row store, watched through signal spies.

#include "testsupport/TestMain.h"
#include "transfer/TransferErrorText.h"
#include "transfer/table/QueuedTabModel.h"
#include "transfer/table/QueuedTabProxyModel.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QSignalSpy>
#include <QTextDocument>

using S = TransferState;

namespace {

// A store with rows of the given states, ids 1…n, paths "/src/<name>".
struct Table
{
    // Sole shared owner of the map. The model gets just a weak_ptr, so resetting this member takes
    // the data away from it. It has to stand before the model, whose initializer reads it.
    TransferInfoStore store = std::make_shared<TransferInfoMap>();
    QueuedTabModel model{std::weak_ptr<const TransferInfoMap>(store)};
    // Ids in the order of adding: ids[i] holds i + 1 and, after one show() of a fresh table,
    // belongs to source row i.
    QueuedTabModel::Tokens ids;

    // Puts a row into the store without telling the model; show() does that. The returned pointer
    // shares the stored object, so a test can go on changing the row after the model has listed
    // it.
    std::shared_ptr<TransferInfo> add(S state, const QString& name = QString(), qint64 time = 1000)
    {
        // Taken from the length of ids, so the append at the end is what keeps the next id from
        // overwriting this row.
        const unsigned long long id = ids.size() + 1;
        remote::filesys::File file;
        file.name = name.isEmpty() ? QStringLiteral("f%1").arg(id) : name;
        file.size = 100;
        auto row = std::make_shared<TransferInfo>(TransferInfoBuilder(id, 1)
                                                      .source(QStringLiteral("/src/") + file.name, "/src")
                                                      .destination(QStringLiteral("/dst/") + file.name, "/dst")
                                                      .file(file)
                                                      .queuedAt(time)
                                                      .build());
        row->state = state;
        (*store)[id] = row;
        ids.append(id);
        return row;
    }

    // Hands the collected ids to the model in one call. Signal spies are mostly set up after it,
    // so that they don't count this insertion.
    void show() { model.insertBack(ids); }
    // Reads the source model, not a proxy, and asks it afresh on each call: a field changed
    // through the pointer from add() shows up here without an update().
    QVariant at(int row, int column, int role = Qt::DisplayRole) const { return model.index(row, column).data(role); }
};

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. Tests that need rows build their own Table, so ids start again from 1
// and no state passes between them.
class TestTransferTable : public QObject
{
    Q_OBJECT

private slots:
    // States are given as numbers and cast in the test, which lets the last row try 42, a value
    // outside the named ones: it must give "Unknown" and an empty icon path.
    void statusTextsAndIcons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        const QString running = ":/transfer-in-progress.png";
        QTest::newRow("pending") << 0 << "Pending" << running;
        QTest::newRow("preparing") << 1 << "Preparing" << running;
        QTest::newRow("in progress") << 2 << "In progress" << running;
        QTest::newRow("pausing") << 3 << "Pausing" << ":/transfer-pause.png";
        QTest::newRow("paused") << 4 << "Paused" << ":/transfer-pause.png";
        QTest::newRow("resuming") << 5 << "Resuming" << running;
        QTest::newRow("resuming queued") << 6 << "Resuming" << running;
        QTest::newRow("conflict") << 7 << "Conflict" << running;
        QTest::newRow("finishing") << 8 << "Finishing" << running;
        QTest::newRow("completed") << 9 << "Completed" << ":/transfer-success.png";
        QTest::newRow("canceled") << 10 << "Canceled" << ":/transfer-error.png";
        QTest::newRow("error") << 11 << "Error" << ":/transfer-error.png";
        QTest::newRow("unknown") << 42 << "Unknown" << "";
    }

    void statusTextsAndIcons()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QCOMPARE(QueuedTabModel::statusStr(S(state)), text);
        QCOMPARE(QueuedTabModel::statusIconPath(S(state)), icon);
        // A path can be right while the picture is not built into the program. Drawing it shows
        // that the resource loads; the empty path of the unknown state has nothing to draw.
        if (!icon.isEmpty())
            QVERIFY2(!QIcon(icon).pixmap(16).isNull(), qPrintable(icon));
    }

    // Covers both directions for files and for folders: the icon depends on the pair, not on the
    // type alone.
    void directionIcons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("icon");
        QTest::newRow("file down") << 0 << false << ":/icon-file-download.png";
        QTest::newRow("file up") << 1 << false << ":/icon-file-upload.png";
        QTest::newRow("folder down") << 0 << true << ":/icon-folder-download.png";
        QTest::newRow("folder up") << 1 << true << ":/icon-folder-upload.png";
    }

    void directionIcons()
    {
        QFETCH(int, type);
        QFETCH(bool, folder);
        QFETCH(QString, icon);
        Table table;
        auto row = table.add(S::Pending);
        row->type = TransferType(type);
        // The directory flag alone makes the row a folder here; name, size and paths stay those of
        // a file.
        row->file.flags = folder ? remote::filesys::File::FLAG_DIRECTORY : 0;
        table.show();
        // A QIcon doesn't reveal which resource it came from, so the exact path is compared on the
        // static function, and the model's own icon is only required to draw.
        QCOMPARE(QueuedTabModel::directionIconPath(*row), icon);
        QVERIFY(!table.at(0, QueuedTabModel::Direction, Qt::DecorationRole).value<QIcon>().pixmap(16).isNull());
    }

    // Size and progress follow the state before the numbers. Preparing hides a known total behind
    // "Calculating...", completed reads 100 % even with 0 of 2048 bytes done, and an error shows
    // no progress although 5 of 10 bytes went through.
    void sizeAndProgressTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("progress");
        QTest::newRow("pending") << 0 << qint64(0) << qint64(2048) << "2 KB" << "";
        QTest::newRow("preparing") << 1 << qint64(0) << qint64(2048) << "Calculating..." << "0.0 %";
        // A total of 0 must not end in a division by zero: the text is a plain "0 %", without the
        // decimal that a calculated share has.
        QTest::newRow("preparing of size 0") << 1 << qint64(0) << qint64(0) << "Calculating..." << "0 %";
        // 1 of 3 bytes is 33.33…, cut to one decimal.
        QTest::newRow("one third") << 2 << qint64(1) << qint64(3) << "3 B" << "33.3 %";
        QTest::newRow("completed") << 9 << qint64(0) << qint64(2048) << "2 KB" << "100 %";
        QTest::newRow("error") << 11 << qint64(5) << qint64(10) << "10 B" << "";
    }

    void sizeAndProgressTexts()
    {
        QFETCH(int, state);
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, size);
        QFETCH(QString, progress);
        Table table;
        auto row = table.add(S(state));
        row->doneBytes = done;
        row->totalSize = total;
        table.show();
        QCOMPARE(table.at(0, QueuedTabModel::Size).toString(), size);
        QCOMPARE(table.at(0, QueuedTabModel::Progress).toString(), progress);
    }

    // One row for each source of the text: an error is explained from its code, a cancellation has
    // a fixed sentence, and a running transfer has no tooltip.
    void statusToolTips()
    {
        Table table;
        auto failed = table.add(S::Error);
        failed->error = remote::base::Error(remote::base::ACCESS_DENIED);
        table.add(S::Canceled);
        table.add(S::InProgress);
        table.show();
        QCOMPARE(table.at(0, QueuedTabModel::Status, Qt::ToolTipRole).toString(),
                 fileTransferErrorDescription(remote::base::ACCESS_DENIED));
        // Without this check the comparison above would also pass if both texts were empty.
        QVERIFY(!fileTransferErrorDescription(remote::base::ACCESS_DENIED).isEmpty());
        QCOMPARE(table.at(1, QueuedTabModel::Status, Qt::ToolTipRole).toString(),
                 QString("Requested operation has been canceled"));
        QCOMPARE(table.at(2, QueuedTabModel::Status, Qt::ToolTipRole).toString(), QString());
    }

    void pathToolTipsShowMarkupLiterally()
    {
        Table table;
        // The markup is 16 characters long, so with "/src/" and 120 x's the path has 141: enough
        // to be broken once, after the 100th.
        const QString name = QStringLiteral("<b>bold</b>&amp;") + QString(120, QLatin1Char('x'));
        table.add(S::Pending, name);
        table.show();
        const QString tip = table.at(0, QueuedTabModel::Source, Qt::ToolTipRole).toString();
        // Qt has to take the tip for rich text, or it would show the escapes themselves. For the
        // same reason a raw <b> from the file name must not get through.
        QVERIFY(Qt::mightBeRichText(tip));
        QVERIFY(!tip.contains("<b>"));
        QTextDocument shown;
        // Rendering the HTML and reading it back as plain text gives what the user sees: the name
        // with its literal tags, and a line break between the first 100 characters and the
        // remaining 41.
        shown.setHtml(tip);
        const QString path = QStringLiteral("/src/") + name;
        QCOMPARE(shown.toPlainText(), path.left(100) + QLatin1Char('\n') + path.mid(100));
        // The cell itself keeps the path as it is, neither escaped nor broken.
        QCOMPARE(table.at(0, QueuedTabModel::Source).toString(), path);
    }

    void headersAndRoles()
    {
        Table table;
        auto row = table.add(S::Completed, QString(), 1234);
        table.show();
        // Stays attached for the rest of the test and checks the model's answers for consistency,
        // now and whenever the model signals a change.
        QAbstractItemModelTester tester(&table.model);
        QCOMPARE(table.model.columnCount(), 10);
        // The position in this list is the column number. The first three columns have empty
        // headings, so Status is 3 and Time is 9.
        const QStringList headers{"", "", "", "Status", "Source", "Destination", "Size", "Speed", "Progress", "Time"};
        for (int column = 0; column < 10; ++column)
            QCOMPARE(table.model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        QVERIFY(!table.model.headerData(3, Qt::Vertical).isValid());
        QVERIFY(!table.model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // These roles belong to the row, not to a cell: asked in column 5, Destination, they still
        // give time, state and id.
        QCOMPARE(table.at(0, 5, QueuedTabModel::TimeRole).toLongLong(), qint64(1234));
        QCOMPARE(table.at(0, 5, QueuedTabModel::StateRole).value<TransferState>(), S::Completed);
        QCOMPARE(table.at(0, 5, QueuedTabModel::TokenRole).toULongLong(), row->id);
        // The expected text goes through the same local time conversion, so the test holds in any
        // time zone.
        QCOMPARE(table.at(0, QueuedTabModel::Time).toString(),
                 QDateTime::fromMSecsSinceEpoch(1234).toString("yyyy/MM/dd HH:mm:ss"));
        QVERIFY(table.model.flags(table.model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(!table.model.flags(table.model.index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
        // With the map gone the model's weak_ptr can't be locked. The row still listed must then
        // answer with an invalid QVariant instead of reading freed data.
        table.store.reset();
        QVERIFY(!table.at(0, QueuedTabModel::Status).isValid());
    }

    // Removing B and D from A B C D E: C moves up into row 1, which is reported as changed, then
    // rows 2 to 3 go in a single removal and E lands in row 2. Views get one removal however
    // scattered the tokens are.
    void scatteredRemovalIsOneNotification()
    {
        Table table;
        for (int i = 0; i < 5; ++i)
            table.add(S::Completed); // A B C D E
        table.show();
        QAbstractItemModelTester tester(&table.model);
        QSignalSpy removed(&table.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
        table.model.remove(QueuedTabModel::TokenSet{table.ids[1], table.ids[3]});
        QCOMPARE(removed.size(), 1);
        // Arguments of rowsRemoved are parent, first and last, so [1] and [2] are the bounds of
        // the removed block.
        QCOMPARE(removed[0][1].toInt(), 2);
        QCOMPARE(removed[0][2].toInt(), 3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), table.model.index(1, 0));
        QCOMPARE(changed[0][1].toModelIndex(), table.model.index(1, 9));
        QCOMPARE(table.model.rowCount(), 3);
        // The survivors A, C and E had the even positions 0, 2 and 4, hence row * 2.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table.at(row, 0, QueuedTabModel::TokenRole).toULongLong(), table.ids[row * 2]);
        // Tokens the model doesn't list must cause no signal: both counts stay at 1.
        table.model.remove(QueuedTabModel::TokenSet{99, 100});
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), 1);
    }

    // Pins the limit between the two ways of removing a list: 99 tokens go one by one with 99
    // signals, 100 go as a set with one.
    void listRemovalTakesTheSetFromHundredTokens_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("notifications");
        QTest::newRow("99") << 99 << 99;
        QTest::newRow("100") << 100 << 1;
    }

    void listRemovalTakesTheSetFromHundredTokens()
    {
        QFETCH(int, count);
        QFETCH(int, notifications);
        Table table;
        for (int i = 0; i < 2 * count; ++i)
            table.add(S::Completed);
        table.show();
        QueuedTabModel::Tokens every;
        // Every second row is taken, so no two removed rows are neighbours and adjacent rows can't
        // account for a single signal.
        for (int i = 0; i < 2 * count; i += 2)
            every.append(table.ids[i]);
        QSignalSpy removed(&table.model, &QAbstractItemModel::rowsRemoved);
        table.model.remove(every);
        QCOMPARE(removed.size(), notifications);
        QCOMPARE(table.model.rowCount(), count);
    }

    void emptyModelAndUnknownTokensStayQuiet()
    {
        Table table;
        QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&table.model, &QAbstractItemModel::rowsInserted);
        table.model.checkAll(true);
        table.model.update(QueuedTabModel::ChangeMap());
        table.model.remove(QueuedTabModel::TokenSet{1});
        // The store is still empty, so neither id has a row behind it and the model must not list
        // them.
        table.model.insertBack({7, 8});
        QCOMPARE(changed.size(), 0);
        QCOMPARE(inserted.size(), 0);
        table.add(S::Pending);
        // Known and unknown ids in one call: 1 is inserted, 77 is dropped, and the insertion is
        // signalled once.
        table.model.insertBack({1, 77});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(table.model.rowCount(), 1);
    }

    void checkMarksAndRolesOfAnUpdate()
    {
        Table table;
        table.add(S::Pending);
        table.add(S::Pending);
        table.show();
        QSignalSpy checked(&table.model, &QueuedTabModel::itemChecked);
        QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
        QVERIFY(table.model.setData(table.model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(checked.size(), 1);
        QCOMPARE(table.model.getChecked(), QueuedTabModel::Tokens{table.ids[1]});
        QCOMPARE(table.at(1, 0, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Just column 0 takes a check mark; in column 3 the same role is refused.
        QVERIFY(!table.model.setData(table.model.index(1, 3), true, Qt::CheckStateRole));
        QueuedTabModel::ChangeMap progress;
        progress.progressChanged = true;
        // Drops whatever the check mark signalled, so that the count below is that of the update
        // alone.
        changed.clear();
        table.model.update(progress);
        QCOMPARE(changed.size(), 1);
        // A progress change names just these two roles, which spares views from fetching icons and
        // tooltips again. Both rows are covered by one signal, since no tokens were given.
        QCOMPARE(changed[0][2].value<QVector<int>>(), (QVector<int>{Qt::DisplayRole, QueuedTabModel::SizeRole}));
        // Removing a row must take its mark along, or getChecked() would go on giving out an id
        // that is no longer listed.
        table.model.remove(QueuedTabModel::Tokens{table.ids[1]});
        QVERIFY(!table.model.hasChecked());
    }

    // A transfer that starts over falls below the byte count its speed is measured from. The model
    // must then measure from the lower count, or the speed would turn negative.
    void restartLowersTheSpeedBaseline()
    {
        Table table;
        auto row = table.add(S::InProgress);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        row->transferredBytes = 1000000;
        row->progressSampleTime = now - 2000;
        table.show(); // baseline: 1000000 bytes at now-2000
        row->transferredBytes = 1000; // started over
        row->progressSampleTime = now - 1000;
        // Nothing has told the model about the new sample: reading the cell is what makes it
        // notice. Measured from the old baseline, 1000 - 1000000 bytes would give a minus sign.
        const QString speed = table.at(0, QueuedTabModel::Speed).toString();
        QVERIFY2(speed.endsWith("bit/s") && !speed.contains('-'), qPrintable(speed));
        // From the lowered baseline this is 500000 bytes in 1000 ms, about 4 million bit/s. From
        // the old one, 501000 would still lie below 1000000.
        row->transferredBytes = 501000;
        row->progressSampleTime = now;
        QTest::qWait(5);
        const QString moving = table.at(0, QueuedTabModel::Speed).toString();
        QVERIFY2(moving.endsWith("bit/s") && !moving.startsWith("0 "), qPrintable(moving));
        // Only the state changes, and the speed goes blank rather than to 0.
        row->state = S::Paused;
        QCOMPARE(table.at(0, QueuedTabModel::Speed).toString(), QString());
    }

    // The speed is the rate over the samples of the last two seconds: every
    // reading between two samples shows the same figure, not 0; a transfer
    // whose samples stopped coming reads 0.
    void speedHoldsBetweenSamples()
    {
        Table table;
        auto moving = table.add(S::InProgress);
        auto stalled = table.add(S::InProgress);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        moving->progressSampleTime = now - 1000;
        // Both rows will move 1000000 bytes between samples one second apart. They differ in age
        // alone: these samples are 10 and 9 seconds old, outside the two seconds that count.
        stalled->progressSampleTime = now - 10000;
        table.show();
        moving->transferredBytes = 1000000; // 1 MB in the second since
        moving->progressSampleTime = now;
        stalled->transferredBytes = 1000000;
        stalled->progressSampleTime = now - 9000;
        const QString first = table.at(0, QueuedTabModel::Speed).toString();
        // Lets the clock move without a new sample. Dividing by the time up to now would change
        // the figure, as 1000 ms would become 1020.
        QTest::qWait(20);
        QCOMPARE(table.at(0, QueuedTabModel::Speed).toString(), first);
        // A second reading shows that reading doesn't use up the sample.
        QCOMPARE(table.at(0, QueuedTabModel::Speed).toString(), first);
        QVERIFY2(first.endsWith("bit/s") && !first.startsWith("0 "), qPrintable(first));
        const QString still = table.at(1, QueuedTabModel::Speed).toString();
        QVERIFY2(still.startsWith("0 ") && still.endsWith("bit/s"), qPrintable(still));
    }

    // An upload whose bytes have all left this computer waits for the device,
    // which reports only the stages of its part: the row says so and shows
    // neither completion nor a speed. A download with all its bytes is this
    // computer's own part, still in progress.
    void uploadWaitsForTheDevice()
    {
        Table table;
        auto upload = table.add(S::InProgress);
        upload->type = TransferType::Upload;
        upload->transferredBytes = upload->doneBytes = upload->totalSize = 100;
        // Has the same state and byte counts as the upload, so the differing texts below can come
        // only from the direction.
        auto download = table.add(S::InProgress);
        download->transferredBytes = download->doneBytes = download->totalSize = 100;
        table.show();
        QCOMPARE(table.at(0, QueuedTabModel::Status).toString(), QString("On device"));
        QCOMPARE(table.at(0, QueuedTabModel::Status, Qt::ToolTipRole).toString(),
                 QString("Sent from this computer; the device is still receiving the file"));
        QCOMPARE(table.at(0, QueuedTabModel::Progress).toString(), QString());
        QCOMPARE(table.at(0, QueuedTabModel::Speed).toString(), QString());
        QCOMPARE(table.at(0, QueuedTabModel::StatusIcon, Qt::DecorationRole).isValid(), true);
        QCOMPARE(table.at(1, QueuedTabModel::Status).toString(), QString("In progress"));
        // A running transfer has its share calculated, hence "100.0 %"; the fixed "100 %" belongs
        // to the completed state.
        QCOMPARE(table.at(1, QueuedTabModel::Progress).toString(), QString("100.0 %"));
        // The byte counts still match, but the waiting text applies to InProgress only, so the
        // next stage shows under its own name.
        upload->state = S::Finishing;
        QCOMPARE(table.at(0, QueuedTabModel::Status).toString(), QString("Finishing"));
    }

    // Only the rows that changed are announced, one notification per run of
    // adjacent rows, in the columns the change touches.
    void updateAnnouncesOnlyTheChangedRows()
    {
        Table table;
        for (int i = 0; i < 10; ++i)
            table.add(S::InProgress);
        table.show();
        QSignalSpy changed(&table.model, &QAbstractItemModel::dataChanged);
        QueuedTabModel::ChangeMap progress;
        progress.progressChanged = true;
        // Out of order and with an unknown token: 999 is skipped, and rows 7, 2, 3 are announced
        // as the runs 2–3 and 7, from the top down.
        table.model.update(QueuedTabModel::Tokens{table.ids[7], table.ids[2], table.ids[3], 999}, progress);
        QCOMPARE(changed.size(), 2);
        // Arguments [0] and [1] are the top left and bottom right cells. The span runs from Status
        // to Progress and leaves out the paths and the time.
        QCOMPARE(changed[0][0].toModelIndex(), table.model.index(2, QueuedTabModel::Status));
        QCOMPARE(changed[0][1].toModelIndex(), table.model.index(3, QueuedTabModel::Progress));
        QCOMPARE(changed[1][0].toModelIndex(), table.model.index(7, QueuedTabModel::Status));
        QCOMPARE(changed[1][1].toModelIndex(), table.model.index(7, QueuedTabModel::Progress));
    }

    // ---- proxy ------------------------------------------------------------------------------

    void showFlagsFilterByCategory_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("queued") << 1 << QList<int>{0, 2, 4, 7, 8};
        QTest::newRow("successful") << 2 << QList<int>{9};
        QTest::newRow("failed") << 4 << QList<int>{10, 11};
        QTest::newRow("queued and failed") << 5 << QList<int>{0, 2, 4, 7, 8, 10, 11};
        QTest::newRow("none") << 0 << QList<int>{};
    }

    void showFlagsFilterByCategory()
    {
        QFETCH(int, flags);
        QFETCH(QList<int>, states);
        Table table;
        for (const int state : {0, 2, 4, 7, 8, 9, 10, 11})
            table.add(S(state));
        table.show();
        QueuedTabProxyModel proxy(&table.model);
        // Clears all three bits first, 7 being 1 + 2 + 4, so the result doesn't depend on what the
        // proxy shows at the start.
        proxy.updateShowFlags(7, false);
        proxy.updateShowFlags(flags, true);
        QCOMPARE(proxy.showFlags(), flags);
        QList<int> shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << int(proxy.index(row, 0).data(QueuedTabModel::StateRole).value<TransferState>());
        QCOMPARE(shown, states);
    }

    void filterTextIgnoresCase()
    {
        Table table;
        table.add(S::Pending, "report.txt");
        table.add(S::Pending, "photo.jpg");
        table.show();
        QueuedTabProxyModel proxy(&table.model);
        proxy.setFilterString("REPORT");
        QCOMPARE(proxy.visibleItemList(), QueuedTabModel::Tokens{table.ids[0]});
        QCOMPARE(proxy.indexByToken(table.ids[0]).row(), 0);
        // The row is still in the source model; being filtered out is enough to make its proxy
        // index invalid.
        QVERIFY(!proxy.indexByToken(table.ids[1]).isValid());
        proxy.setFilterString(QString());
        QCOMPARE(proxy.rowCount(), 2);
    }

    void tiesSortByTimeThenOrderOfQueuing()
    {
        Table table;
        table.add(S::Pending, "same", 3000); // id 1
        table.add(S::Pending, "same", 1000); // id 2
        table.add(S::Pending, "same", 1000); // id 3
        table.add(S::Pending, "other", 500); // id 4
        table.show();
        // Set against the order of the ids, so a sort that fell back on id or source row would put
        // 2 before 3 and fail.
        table.store->at(2)->globalIndex = 30;
        table.store->at(3)->globalIndex = 20;
        QueuedTabProxyModel proxy(&table.model);
        proxy.sort(QueuedTabModel::Source, Qt::AscendingOrder);
        // "other" comes before "same"; among the equal names time 1000 precedes 3000, and of the
        // two at 1000 index 20 precedes 30. That gives 4, then 3, 2, then 1.
        QCOMPARE(proxy.visibleItemList(), (QueuedTabModel::Tokens{4, 3, 2, 1}));
        proxy.sort(QueuedTabModel::Time, Qt::AscendingOrder);
        QCOMPARE(proxy.visibleItemList(), (QueuedTabModel::Tokens{4, 3, 2, 1}));
        // Makes row 1 the smallest. The other three tie on size and fall back to time and index,
        // which gives 4, 3, 2 again.
        table.store->at(1)->totalSize = 1;
        proxy.sort(QueuedTabModel::Size, Qt::AscendingOrder);
        QCOMPARE(proxy.visibleItemList(), (QueuedTabModel::Tokens{1, 4, 3, 2}));
    }

    void checkAllChecksOnlyTheRowsShown()
    {
        Table table;
        // Failed states, 11 and 10, alternate with others, so the rows shown are source rows 1 and
        // 3. Proxy row numbers used on the source by mistake would check 0 and 1.
        for (const int state : {0, 11, 9, 10})
            table.add(S(state));
        table.show();
        QueuedTabProxyModel proxy(&table.model);
        proxy.setShowFlags(ShowFailed);
        QSignalSpy checked(&proxy, &QueuedTabProxyModel::itemChecked);
        proxy.checkAll(true);
        // One signal for the whole call, not one per row. The marks themselves are kept in the
        // source model, where the next line reads them.
        QCOMPARE(checked.size(), 1);
        QCOMPARE(table.model.getChecked(), (QueuedTabModel::Tokens{table.ids[1], table.ids[3]}));
    }
};

KV_TEST_MAIN(TestTransferTable)
#include "tst_transfertable.moc"
