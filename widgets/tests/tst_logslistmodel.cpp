// The remote-tool log model and its rich-text delegate.

#include "testsupport/TestMain.h"
#include "widgets/connection/LogsListModel.h"
#include "widgets/connection/RichTextDelegate.h"

#include <QAbstractItemModelTester>
#include <QListView>

namespace {
// Short and full text are the same here, so these tests do not tell which of the two a role reads.
LogsListModel::LogItem logItem(LogsListModel::RemoteTool tool, const QString& command, const QString& text)
{
    LogsListModel::LogItem item;
    // A fixed local time, so the expected "2021-03-04 05:06:07" holds in whatever time zone the
    // test runs.
    item.time = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    item.tool = tool;
    item.commandText = command;
    item.fullText = text;
    item.shortText = text;
    return item;
}

// Builds the markup a row is expected to show. The texts have to be passed in already escaped.
QString row(const QString& time, const QString& colour, const QString& command, const QString& text)
{
    return QStringLiteral("<p><span style=\" font-size:14px; color:#a9adb3;\">%1 </span>"
                          "<span style=\" font-size:14px; color:%2;\">%3 </span>"
                          "<span style=\" font-size:14px; color:#f3f4f4;\">%4</span></p>")
        .arg(time, colour, command, text);
}
} // namespace

class TestLogsListModel : public QObject
{
    Q_OBJECT

private slots:
    void newestFirst()
    {
        LogsListModel model;
        QCOMPARE(model.rowCount(), 0);
        // The first entry is added before the spy exists, so the spy records the second insertion
        // alone.
        model.addLog(logItem(LogsListModel::File, QStringLiteral("File uploaded"), QStringLiteral("first")));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addLog(logItem(LogsListModel::File, QStringLiteral("File uploaded"), QStringLiteral("second")));
        QCOMPARE(inserted.count(), 1);
        // First and last row are both 0: a new entry goes to the top and pushes the older ones
        // down.
        QCOMPARE(inserted.front().at(1).toInt(), 0);
        QCOMPARE(inserted.front().at(2).toInt(), 0);
        // The tooltip carries the plain text without markup, which makes it a simple way to tell
        // rows apart.
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("second"));
        QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), QStringLiteral("first"));
    }

    void rows_data()
    {
        // Kept as a plain number so that a value outside the known tools, such as 7, can be tested
        // as well.
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("copy");
        const QString time = QStringLiteral("2021-03-04 05:06:07");
        // The tool number decides the colour of the command part only, here 2 for #C1C36D. Time
        // and text keep theirs.
        QTest::newRow("service") << 2 << "Service started" << "svc" << row(time, "#C1C36D", "Service started", "svc")
                                 << "2021-03-04 05:06:07 Service started svc";
        QTest::newRow("file") << 0 << "File uploaded" << "a.txt" << row(time, "#89C1FE", "File uploaded", "a.txt")
                              << "2021-03-04 05:06:07 File uploaded a.txt";
        QTest::newRow("process") << 1 << "Process killed" << "top" << row(time, "#BCBCFA", "Process killed", "top")
                                 << "2021-03-04 05:06:07 Process killed top";
        QTest::newRow("events") << 3 << "boot" << "ok" << row(time, "#6BC39A", "boot", "ok")
                                << "2021-03-04 05:06:07 boot ok";
        // An unlisted tool leaves the colour value empty, but the entry is still shown in full.
        QTest::newRow("unknown tool has no colour") << 7 << "x" << "y" << row(time, "", "x", "y")
                                                    << "2021-03-04 05:06:07 x y";
        // Command and text are escaped for display, so "&" becomes "&amp;" and a tag appears as
        // characters instead of taking effect. The copied text stays as it was entered.
        QTest::newRow("remote markup shown as typed")
            << 0 << "<i>cmd</i>" << "<img src=x>&" << row(time, "#89C1FE", "&lt;i&gt;cmd&lt;/i&gt;", "&lt;img src=x&gt;&amp;")
            << "2021-03-04 05:06:07 <i>cmd</i> <img src=x>&";
    }

    void rows()
    {
        QFETCH(int, tool);
        QFETCH(QString, command);
        QFETCH(QString, text);
        LogsListModel model;
        model.addLog(logItem(LogsListModel::RemoteTool(tool), command, text));
        const QModelIndex index = model.index(0);
        QTEST(index.data(Qt::DisplayRole).toString(), "display");
        QTEST(index.data(LogsListModel::CopyTextRole).toString(), "copy");
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), text);
        // A role the model does not know gives an invalid value instead of some default text.
        QVERIFY(!index.data(Qt::EditRole + 100).isValid());
    }

    void separator()
    {
        LogsListModel model;
        model.addSeparator();
        const QModelIndex index = model.index(0);
        // A separator is an ordinary entry with empty texts: the markup remains, with the same
        // command colour that tool 0 gets.
        QCOMPARE(index.data().toString(), row("", "#89C1FE", "", ""));
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), QString());
        // The two blanks are what joins time, command and text when all three are empty.
        QCOMPARE(index.data(LogsListModel::CopyTextRole).toString(), QStringLiteral("  "));
    }

    void invalidIndexes()
    {
        // createIndex() is protected, and the local struct opens it up so that the test can make
        // an index the model would not hand out.
        struct : LogsListModel
        {
            using LogsListModel::createIndex;
        } model;
        for (int i = 0; i < 5; ++i)
            model.addSeparator();
        QVERIFY(!model.data(model.index(4)).isNull());
        QVERIFY(!model.index(5).isValid());
        // With five rows, row 5 is one past the end. Such an index counts as valid by itself, so
        // data() has to check the row against the entries.
        QVERIFY(!model.data(model.createIndex(5, 0)).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
    }

    void clearIsAReset()
    {
        LogsListModel model;
        model.addSeparator();
        model.addSeparator();
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // Views learn of clearing through one reset, not through row removals.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(removed.count(), 0);
    }

    void passesTheModelTester()
    {
        LogsListModel model;
        // In this mode a violation is reported as a failure of this test instead of aborting the
        // program.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addLog(logItem(LogsListModel::Service, QStringLiteral("Service stopped"), QStringLiteral("cups")));
        model.addSeparator();
        model.addLog(logItem(LogsListModel::Process, QStringLiteral("Process killed"), QStringLiteral("ssh")));
        model.clear();
        // Adding after a clear shows that the model is usable again following its reset.
        model.addSeparator();
    }

    void delegateWrapsInANarrowView()
    {
        LogsListModel model;
        model.addLog(logItem(LogsListModel::File, QStringLiteral("File uploaded"),
                             QStringLiteral("a rather long file name that needs several lines in a narrow view.txt")));
        QListView view;
        // The view does not take ownership of a delegate. Declared after the view, this one is
        // destroyed first, without being deleted twice.
        RichTextDelegate delegate;
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        // Only the width of the rectangle differs between the two size requests, so a greater
        // height can come only from wrapping the text.
        option.rect = QRect(0, 0, 800, 20);
        const QSize wide = delegate.sizeHint(option, model.index(0));
        option.rect = QRect(0, 0, 120, 20);
        const QSize narrow = delegate.sizeHint(option, model.index(0));
        QVERIFY2(narrow.height() > wide.height(), qPrintable(QStringLiteral("%1 vs %2").arg(narrow.height()).arg(wide.height())));
        // Wrapping must not make the row ask for more width than it did with 800 pixels available.
        QVERIFY(narrow.width() <= wide.width());

        // Painting a selected row uses the selection colours and the HTML's own.
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Selected before the picture is taken, so that the delegate takes its path for selected
        // rows.
        view.selectionModel()->select(model.index(0), QItemSelectionModel::Select);
        // grab() renders the view at once and so runs the delegate's painting. The check asks for
        // a picture, not for certain pixels, which differ with font and style.
        const QImage picture = view.grab().toImage();
        QVERIFY(!picture.isNull());
    }
};

KV_TEST_MAIN(TestLogsListModel)
#include "tst_logslistmodel.moc"
