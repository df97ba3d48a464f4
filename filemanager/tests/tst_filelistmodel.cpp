/*
 * Checks the file list from its data model through the sorting proxy to the delegate and the table
 * view. Most tests fill a model with setFilesData(), whose flag tells whether the folder is a
 * root, and then read rows, flags and signals back. Sorting is read through the proxy, while
 * changes are made on the source model. Painting and dragging are checked with a recording style
 * and hand-made events, so no user input is needed.
 */
#include "filemanager/model/DisabledStyleItemDelegate.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/model/FileListNames.h"
#include "filemanager/model/FilesTableView.h"
#include "filemanager/model/RowRanges.h"
#include "testsupport/TestMain.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>

using remote::filesys::File;
using remote::filesys::FileList;

using Ranges = std::vector<std::pair<int, int>>;

namespace {

// The directory flag alone makes an entry a folder here; its size is left unset.
File dir(const QString& name)
{
    File file;
    file.name = name;
    file.flags = File::FLAG_DIRECTORY;
    return file;
}

File file(const QString& name, qint64 size = 0)
{
    File entry;
    entry.name = name;
    entry.size = size;
    return entry;
}

// Goes through the abstract interface, so it gives the source order for the data model and the
// sorted order for the proxy.
QStringList namesInOrder(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    return names;
}

// Records the state of every item the delegate asks the style to draw.
class RecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            states << option->state;
        // Passed on to the base style, so the item is still drawn as usual.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl() is const but has to record.
    mutable QList<QStyle::State> states;
};

} // namespace

class TestFileListModel : public QObject
{
    Q_OBJECT

private slots:
    void parentEntryOfAnEmptyFolder_data()
    {
        QTest::addColumn<bool>("atRoot");
        QTest::addColumn<int>("rows");
        // Below a root the model adds a ".." row of its own, so even an empty folder has one row;
        // at a root there is nowhere to go up to.
        QTest::newRow("below a root") << false << 1;
        QTest::newRow("at a root") << true << 0;
    }
    void parentEntryOfAnEmptyFolder()
    {
        QFETCH(bool, atRoot);
        QFETCH(int, rows);
        FileExplorerDataModel model;
        model.setFilesData(FileList(), atRoot);
        QCOMPARE(model.rowCount(), rows);
        if (rows == 0)
            return;
        const QModelIndex up = model.index(0, FileExplorerDataModel::Name);
        QCOMPARE(up.data().toString(), QStringLiteral(".."));
        QCOMPARE(model.index(0, FileExplorerDataModel::Type).data().toString(), FileTypeStr::Dir);
        const Qt::ItemFlags flags = model.flags(up);
        // Files can be dropped on ".." to move up a level, but the entry can be neither dragged
        // away nor renamed.
        QVERIFY(flags & Qt::ItemIsDropEnabled);
        QVERIFY(!(flags & Qt::ItemIsDragEnabled));
        QVERIFY(!(flags & Qt::ItemIsEditable));
    }

    void flagsOfEntries()
    {
        FileExplorerDataModel model;
        model.setFilesData({dir("a"), file("b")}, true);
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsDragEnabled);
        // Editing is limited to the name column, while dropping works in the other columns too.
        QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(1, 2)) & Qt::ItemIsDropEnabled);
        QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsDropEnabled); // drops on the folder itself
        model.disableAllItems(true);
        // Disabling overrides the flags of the entry: the same folder was editable a few lines
        // above.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEnabled));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled));
    }

    void sortOrders_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // Provider order: b.txt, Zeta, a.TXT, alpha, c.bin, beta
        QTest::newRow("name ascending") << 0 << int(Qt::AscendingOrder)
                                        << QStringList{"..", "alpha", "beta", "Zeta", "a.TXT", "b.txt", "c.bin"};
        // Descending turns the names round within each group, but folders stay ahead of files and
        // ".." stays on top. Letter case doesn't count: Zeta comes after beta, and a.TXT before
        // b.txt when ascending.
        QTest::newRow("name descending") << 0 << int(Qt::DescendingOrder)
                                         << QStringList{"..", "Zeta", "beta", "alpha", "c.bin", "b.txt", "a.TXT"};
        QTest::newRow("type ascending") << 2 << int(Qt::AscendingOrder)
                                        << QStringList{"..", "alpha", "beta", "Zeta", "a.TXT", "b.txt", "c.bin"};
        // Only the type column lets the direction swap the groups: files come before folders here,
        // and the names within each group are reversed as well.
        QTest::newRow("type descending: files first") << 2 << int(Qt::DescendingOrder)
                                                      << QStringList{"..", "c.bin", "b.txt", "a.TXT", "Zeta", "beta", "alpha"};
        // Folders compare equal by size and keep the provider's order;
        // a.TXT and c.bin have the same size and go by name.
        QTest::newRow("size ascending") << 1 << int(Qt::AscendingOrder)
                                        << QStringList{"..", "Zeta", "alpha", "beta", "b.txt", "a.TXT", "c.bin"};
        // The tie at 500 bytes is broken by name in the sort direction, so c.bin now precedes
        // a.TXT, while the folders keep the same order as in the ascending row.
        QTest::newRow("size descending") << 1 << int(Qt::DescendingOrder)
                                         << QStringList{"..", "Zeta", "alpha", "beta", "c.bin", "a.TXT", "b.txt"};
    }
    void sortOrders()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        FileExplorerDataModel model;
        FileExplorerFilterModel proxy(&model);
        model.setFilesData({file("b.txt", 10), dir("Zeta"), file("a.TXT", 500), dir("alpha"), file("c.bin", 500),
                            dir("beta")},
                           false);
        proxy.sort(column, Qt::SortOrder(order));
        QCOMPARE(namesInOrder(proxy), expected);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("greyed");
        // 50 * 1024 * 1024 is 52428800. The limit itself is still allowed; the first refused size
        // is one byte above it.
        QTest::newRow("at the limit") << qint64(52428800) << false;
        QTest::newRow("one byte more") << qint64(52428801) << true;
        QTest::newRow("small") << qint64(1) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, greyed);
        FileExplorerDataModel model;
        model.setFileTransferMaxSize(kFileTransferMaxSize);
        FileExplorerFilterModel proxy(&model);
        model.setFilesData({file("big.iso", size)}, true);
        for (int column = 0; column < 3; ++column) {
            const QVariant tip = model.index(0, column).data(Qt::ToolTipRole);
            QCOMPARE(tip.isValid(), greyed);
            if (greyed)
                QCOMPARE(tip.toString(),
                         QStringLiteral("File transfer cannot be performed because file size exceeds 50 MB"));
        }

        DisabledStyleItemDelegate delegate(&proxy, &model, kFileTransferMaxSize);
        QWidget canvas;
        RecordingStyle style;
        // The item is drawn with the style of option.widget, so the recorder has to be set on the
        // canvas for the delegate's drawing to reach it.
        canvas.setStyle(&style);
        QPixmap target(100, 20);
        QPainter painter(&target);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        option.widget = &canvas;
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        delegate.paint(&painter, option, proxy.index(0, 0));
        QCOMPARE(style.states.size(), 1);
        // Greying is done by taking the enabled state away from the option, although it was passed
        // in as enabled. The selected state must survive, so that a file over the limit still
        // shows as selected.
        QCOMPARE(bool(style.states.front() & QStyle::State_Enabled), !greyed);
        QVERIFY(style.states.front() & QStyle::State_Selected);
    }

    void displayedValues()
    {
        FileExplorerDataModel model;
        model.setFilesData({dir("docs"), file("a.txt", 2048)}, true);
        // A folder's size cell is empty rather than "0 KB".
        QVERIFY(!model.index(0, 1).data().isValid());
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("2 KB"));
        QCOMPARE(model.index(1, 2).data().toString(), FileTypeStr::File);
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(!model.index(1, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(!model.index(1, 1).data(Qt::DecorationRole).isValid());
        // The edit role gives the file name even in the type column, where the display role gives
        // the type.
        QCOMPARE(model.index(1, 2).data(Qt::EditRole).toString(), QStringLiteral("a.txt"));
        // The list has rows 0 and 1 only, so row 2 yields no value.
        QVERIFY(!model.index(2, 0).data().isValid());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
        QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    }

    // An empty "emitted" stands for no rename signal at all. Surrounding blanks are cut before
    // comparing, so " a.txt " counts as unchanged, but the comparison is case-sensitive and
    // "A.txt" is a real rename.
    void inPlaceRename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("blank") << "   " << QString();
        QTest::newRow("unchanged") << " a.txt " << QString();
        QTest::newRow("changed") << " b.txt  " << "b.txt";
        QTest::newRow("other case") << "A.txt" << "A.txt";
    }
    void inPlaceRename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, emitted);
        FileExplorerDataModel model;
        model.setFilesData({file("a.txt")}, true);
        QSignalSpy renames(&model, &FileExplorerDataModel::sigRename);
        QCOMPARE(model.setData(model.index(0, 0), typed), !emitted.isEmpty());
        QCOMPARE(renames.size(), emitted.isEmpty() ? 0 : 1);
        if (!emitted.isEmpty())
            QCOMPARE(renames.front(), (QVariantList{"a.txt", emitted}));
        // An edit only asks for the rename by signal; the row keeps its old name, so a rename that
        // fails later leaves nothing to undo in the list.
        QCOMPARE(model.getFile(0).name, QStringLiteral("a.txt"));
    }

    void removingRowsRunByRun()
    {
        FileExplorerDataModel model;
        FileList files;
        for (int i = 0; i < 12; ++i)
            files.push_back(file(QStringLiteral("f%1").arg(i)));
        model.setFilesData(files, true);
        QList<QPair<int, int>> removed;
        QStringList seenAfterEach;
        // The rows are read inside the signal handler, since a view also reads the model at that
        // point and must find it matching what was announced.
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int first, int last) {
            removed << qMakePair(first, last);
            seenAfterEach << namesInOrder(model).join(',');
        });
        model.removeMultipleItems({"f1", "f2", "f3", "f7", "f9", "missing"});
        // The names form the runs 1-3, 7 and 9, removed from the back. Taken from the front,
        // removing 1-3 would shift row 7 to 4 and row 9 to 6, and the row numbers worked out
        // before would be wrong. The unknown name is ignored.
        QCOMPARE(removed, (QList<QPair<int, int>>{{9, 9}, {7, 7}, {1, 3}}));
        // Between the steps the rows are those the signals announced.
        QCOMPARE(seenAfterEach.first(), QStringLiteral("f0,f1,f2,f3,f4,f5,f6,f7,f8,f10,f11"));
        QCOMPARE(namesInOrder(model), (QStringList{"f0", "f4", "f5", "f6", "f8", "f10", "f11"}));
        // Seven of the twelve rows are left, so the last one is at 6; the lookup by row must have
        // moved along with the rows.
        QCOMPARE(model.getFile(6).name, QStringLiteral("f11"));
        model.removeMultipleItems({});
        QCOMPARE(model.rowCount(), 7);
    }

    // Alternate rows of a sorted list: up to the limit run by run, past it in
    // one reset, with the same rows left either way.
    void manyRunsGoInOneReset_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("resets");
        const int limit = int(FileExplorerDataModel::kRemovalRunsBeforeReset);
        QTest::newRow("at the limit") << limit << limit << 0;
        QTest::newRow("one more") << limit + 1 << 0 << 1;
    }
    void manyRunsGoInOneReset()
    {
        QFETCH(int, runs);
        QFETCH(int, removals);
        QFETCH(int, resets);
        FileExplorerDataModel model;
        FileExplorerFilterModel proxy(&model);
        proxy.sort(0, Qt::AscendingOrder);
        FileList files;
        std::unordered_set<QString> names;
        QStringList kept;
        // Taking the odd rows out of 2 * runs + 1 makes each removed row a run of its own. With 3
        // runs, rows 0 to 6 lose 1, 3 and 5 and keep 0, 2, 4 and 6. Names are padded to four
        // digits so that sorting by name gives the same order as the source, and one list can
        // check both models.
        for (int i = 0; i < 2 * runs + 1; ++i) {
            const QString name = QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
            files.push_back(file(name));
            if (i % 2)
                names.insert(name);
            else
                kept << name;
        }
        model.setFilesData(files, true);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.removeMultipleItems(names);
        // Each run costs one removal signal up to the limit; beyond it there are no removal
        // signals, only a single reset.
        QCOMPARE(removed.size(), removals);
        QCOMPARE(reset.size(), resets);
        QCOMPARE(namesInOrder(model), kept);
        QCOMPARE(namesInOrder(proxy), kept);
    }

    void rangesFromIndexes_data()
    {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<Ranges>("expected");
        QTest::newRow("empty") << std::vector<int>{} << false << Ranges{};
        QTest::newRow("one") << std::vector<int>{4} << false << Ranges{{4, 4}};
        // Ranges include both ends. The flag tells whether the input is already in order; with
        // false, 5, 3, 4, 10 is ordered first and gives 3-5 and 10-10.
        QTest::newRow("unsorted") << std::vector<int>{5, 3, 4, 10} << false << Ranges{{3, 5}, {10, 10}};
        QTest::newRow("sorted runs") << std::vector<int>{1, 2, 3, 7, 9} << true << Ranges{{1, 3}, {7, 7}, {9, 9}};
        // A repeated row must neither split the run nor start a new one.
        QTest::newRow("a row twice") << std::vector<int>{2, 3, 3, 4} << true << Ranges{{2, 4}};
    }
    void rangesFromIndexes()
    {
        QFETCH(std::vector<int>, rows);
        QFETCH(bool, sorted);
        QFETCH(Ranges, expected);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::rangesFromIndexes(rows, sorted), expected);
    }

    void singleChangesAndLookups()
    {
        FileExplorerDataModel model;
        model.setFilesData({file("a"), dir("b")}, false);
        model.addItem(file("c"));
        QCOMPARE(namesInOrder(model), (QStringList{"..", "a", "b", "c"}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.renameItem("a", "z");
        QCOMPARE(changed.size(), 1);
        // An unknown name changes nothing and sends no signal, so the count stays at 1.
        model.renameItem("nothing", "y");
        QCOMPARE(changed.size(), 1);
        model.removeItem("b");
        QCOMPARE(namesInOrder(model), (QStringList{"..", "z", "c"}));
        // With ".." at row 0 and "b" removed, "c" has moved from row 3 to row 2.
        QCOMPARE(model.indexForName("c", FileExplorerDataModel::Type), model.index(2, 2));
        QVERIFY(!model.indexForName("C").isValid());
        // The result follows the row order, not the order of the names asked for, and the unknown
        // "q" is left out.
        QCOMPARE(model.indexesForNames({"c", "z", "q"}), (QModelIndexList{model.index(1, 0), model.index(2, 0)}));
        File found;
        QVERIFY(model.findFileByName("z", found));
        QCOMPARE(found.name, QStringLiteral("z"));
        QVERIFY(!model.findFileByName("b", found));
    }

    // While an in-place editor is open the model is blocked, and it stays so until that same
    // editor is destroyed. Only then does sigUpdateReleased come, once, to tell listeners that
    // updates may go on.
    void editorBlocksTheModel()
    {
        FileExplorerDataModel model;
        FileExplorerFilterModel proxy(&model);
        model.setFilesData({file("a.txt")}, true);
        DisabledStyleItemDelegate delegate(&proxy, &model, kFileTransferMaxSize);
        QWidget parent;
        QSignalSpy released(&model, &FileExplorerDataModel::sigUpdateReleased);
        QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), proxy.index(0, 0));
        QVERIFY(model.isBlocked());
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line && line->validator());
        // The release is tied to the widget that caused the block, so a call with another widget
        // must not lift it.
        model.unblock(&parent); // not the editor
        QVERIFY(model.isBlocked());
        delete editor;
        QVERIFY(!model.isBlocked());
        QCOMPARE(released.size(), 1);
    }

    void dragMovesAreReportedOncePerRow()
    {
        FileExplorerDataModel model;
        FileExplorerFilterModel proxy(&model);
        model.setFilesData({dir("a"), file("b")}, true);
        FilesTableView view;
        view.setModel(&proxy);
        view.setAcceptDrops(true);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // mimeData() hands its result over to the caller, so the pointer keeps it alive for the
        // events below and then frees it.
        std::unique_ptr<QMimeData> data(proxy.mimeData({proxy.index(1, 0)}));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // A move belongs to a drag that has entered the widget, so the enter event goes first. The
        // spy is created after it and counts moves only.
        QApplication::sendEvent(view.viewport(), &enter);
        QSignalSpy moved(&view, &FilesTableView::dragMoved);
        // A height of 150 lies below the two rows, so the drag is over the folder itself and the
        // reported index is invalid. The second move is at another point but still over no row, so
        // it must not be reported again.
        QDragMoveEvent over(QPoint(5, 150), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &over);
        QDragMoveEvent again(QPoint(8, 160), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &again);
        QCOMPARE(moved.size(), 1);
        QVERIFY(!moved.front().front().toModelIndex().isValid());
    }
};

KV_TEST_MAIN(TestFileListModel)
#include "tst_filelistmodel.moc"
