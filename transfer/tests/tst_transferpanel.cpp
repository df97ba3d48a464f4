// The transfer pane's widgets on their own: action buttons, filter buttons,
// search field and the check box header, as a user clicks and types.

#include "testsupport/TestMain.h"
#include "transfer/pane/CheckBoxHeader.h"
#include "transfer/pane/FilterButton.h"
#include "transfer/pane/TransferManagerPanel.h"
#include "transfer/pane/TransferSearchPanel.h"
#include "transfer/table/QueuedTabModel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// The name must match an object name set in the pane: findChild returns null for an unknown one,
// and the tests here dereference the result straight away. The search is recursive, so nested
// layouts do not matter.
QToolButton* button(const TransferManagerPanel& panel, const char* name)
{
    return panel.findChild<QToolButton*>(QString::fromLatin1(name));
}

// Style sheet warnings of the widgets built inside `build`.
template <typename Build>
QStringList styleWarnings(Build build)
{
    // Static because a message handler is a plain function pointer, so the lambda below cannot
    // capture a local list. It outlives the call, hence the clear before each use.
    static QStringList seen;
    seen.clear();
    // While this handler is installed it replaces the previous one without forwarding, so messages
    // that mention no style sheet are dropped for the duration of the build.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains("stylesheet", Qt::CaseInsensitive) || text.contains("style sheet", Qt::CaseInsensitive))
            seen << text;
    });
    // A QVERIFY that fails inside the build returns from that lambda alone, so the previous
    // handler is still put back afterwards.
    build();
    qInstallMessageHandler(previous);
    return seen;
}

} // namespace

class TestTransferPanel : public QObject
{
    Q_OBJECT

private slots:
    void initialPane()
    {
        TransferManagerPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(button(panel, "clearLogsButton")->isEnabled());
        for (const char* name : {"stopButton", "restartButton", "pauseButton"})
            QVERIFY(!button(panel, name)->isEnabled());
        QVERIFY(!panel.searchPanel()->isVisible());
        const auto filters = panel.findChildren<FilterButton*>();
        QCOMPARE(filters.size(), 3);
        for (const FilterButton* filter : filters) {
            QVERIFY(filter->getChecked());
            QCOMPARE(filter->count(), 0);
        }
        // findChildren follows the order of the child lists, so index 0 means the queued filter
        // just as long as the pane adds that button first.
        QCOMPARE(filters[0]->text(), QString("Queued"));
        QCOMPARE(filters[0]->toolTip(), QString("Queued entries"));
        panel.onPendingItemsChanged(3);
        // The qualified call reads the base class text, which carries the count between markup
        // tags. The filter's own text() gives the bare caption, as checked above, and could not
        // show the 3.
        QVERIFY(filters[0]->LatchingButton::text().contains(">3<"));
    }

    void styleSheetsParse()
    {
        const QStringList warnings = styleWarnings([] {
            TransferManagerPanel panel;
            panel.resize(932, 228);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            for (FilterButton* filter : panel.findChildren<FilterButton*>()) {
                QTest::mouseMove(filter); // hovered styles too
                // Filters start checked, so the hover before the switch covers the checked look
                // and the one after it covers the unchecked look.
                filter->doSwitch();
                QTest::mouseMove(filter);
                QCoreApplication::processEvents();
            }
            QTest::mouseClick(button(panel, "searchButton"), Qt::LeftButton);
            panel.searchPanel()->findChild<QLineEdit*>()->setFocus();
            // Grabbing renders the whole pane into a pixmap, so style sheets get applied and
            // painted here, with the search field open and asked to take the focus.
            panel.grab();
        });
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void actionAvailability_data()
    {
        // The flags are handed over by position: connected, stop, restart, pause, and whether
        // there are items. In "restart only", {true, false, true, false, true} leaves the middle
        // button alone enabled, and the other two explain that the action can't be performed. With
        // the last flag false, the three action flags no longer count.
        QTest::addColumn<QList<bool>>("input");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QStringList>("tips");
        const QString none = "No files in queue";
        const QString cannot = "This action can't be performed";
        QTest::newRow("no items") << QList<bool>{true, true, true, true, false} << QList<bool>{false, false, false}
                                  << QStringList{none, none, none};
        QTest::newRow("all") << QList<bool>{true, true, true, true, true} << QList<bool>{true, true, true}
                             << QStringList{"Stop Transfer", "Start Transfer", "Pause Transfer"};
        QTest::newRow("restart only") << QList<bool>{true, false, true, false, true} << QList<bool>{false, true, false}
                                      << QStringList{cannot, "Start Transfer", cannot};
    }

    void actionAvailability()
    {
        QFETCH(QList<bool>, input);
        QFETCH(QList<bool>, enabled);
        QFETCH(QStringList, tips);
        TransferManagerPanel panel;
        panel.onActionsAvailabilityChanged(input[0], input[1], input[2], input[3], input[4]);
        const char* names[] = {"stopButton", "restartButton", "pauseButton"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(button(panel, names[i])->isEnabled(), enabled[i]);
            QCOMPARE(button(panel, names[i])->toolTip(), tips[i]);
        }
        // Not connected: all off, the tips stay.
        panel.onActionsAvailabilityChanged(false, true, true, true, true);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!button(panel, names[i])->isEnabled());
            QCOMPARE(button(panel, names[i])->toolTip(), tips[i]);
        }
    }

    void filterButtonRadiusIsHalfItsHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("radius");
        // The halving drops the remainder: 30 gives 15 and 31 also gives 15, while 40 gives 20.
        QTest::newRow("30") << 30 << "border-radius: 15px;";
        QTest::newRow("31") << 31 << "border-radius: 15px;";
        QTest::newRow("40") << 40 << "border-radius: 20px;";
    }

    void filterButtonRadiusIsHalfItsHeight()
    {
        QFETCH(int, height);
        QFETCH(QString, radius);
        // The button is resized before it is shown, and the four style sheets are read once it is
        // exposed, so they have to reflect the actual height and not a size hint.
        FilterButton filter("Failed", 2);
        filter.resize(120, height);
        filter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&filter));
        for (const QString& qss : {filter.onStateQss(), filter.offStateQss(), filter.onHoveredStateQss(),
                                   filter.offHoveredStateQss()})
            QVERIFY2(qss.contains(radius), qPrintable(qss));
    }

    void collapseButtonHidesTheTable()
    {
        TransferManagerPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy collapsed(&panel, &TransferManagerPanel::sigCollapseButtonToggled);
        QTest::mouseClick(button(panel, "resizeButton"), Qt::LeftButton);
        QCOMPARE(collapsed.size(), 1);
        // The first argument is false when the table has just been hidden; the second is the
        // height reported along with it.
        QCOMPARE(collapsed[0][0].toBool(), false);
        QCOMPARE(collapsed[0][1].toInt(), 36);
        QVERIFY(!panel.fileTransferTable()->isVisible());
        QCOMPARE(button(panel, "resizeButton")->toolTip(), QString("Expand pane"));
    }

    void searchToggleAndEscape()
    {
        TransferManagerPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        TransferSearchPanel* search = panel.searchPanel();
        auto* edit = search->findChild<QLineEdit*>("filterEdit");
        // The button names the search it opens and closes.
        QCOMPARE(button(panel, "searchButton")->toolTip(), QString("Search Transfers"));
        QTest::mouseClick(button(panel, "searchButton"), Qt::LeftButton);
        QVERIFY(search->isVisible());
        QCOMPARE(button(panel, "searchButton")->toolTip(), QString("Close Search"));
        // Focus arrives through the window system's events, so it is waited for. Typing before
        // that could lose the keys.
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "abc");
        QCOMPARE(search->filterText(), QString("abc"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!search->isVisible());
        QCOMPARE(button(panel, "searchButton")->toolTip(), QString("Search Transfers"));
        // Closing the search hides the field but keeps its text, so the filter is still "abc" and
        // setting "abc" again below is no change and emits nothing.
        QCOMPARE(search->filterText(), QString("abc"));
        QSignalSpy changed(search, &TransferSearchPanel::filterTextChanged);
        search->setFilterText("abc");
        QCOMPARE(changed.size(), 0);
        search->setFilterText("abd");
        QCOMPARE(changed.size(), 1);
        // The search is hidden at this point, so the first click opens it and the second closes it
        // by the button instead of by Escape.
        QTest::mouseClick(button(panel, "searchButton"), Qt::LeftButton);
        QTest::mouseClick(button(panel, "searchButton"), Qt::LeftButton);
        QVERIFY(!search->isVisible());
    }

    void headerSortsOnlySortableColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("sorts");
        QTest::newRow("speed") << int(QueuedTabModel::Speed) << false;
        QTest::newRow("progress") << int(QueuedTabModel::Progress) << false;
        QTest::newRow("time") << int(QueuedTabModel::Time) << true;
        QTest::newRow("source") << int(QueuedTabModel::Source) << true;
    }

    void headerSortsOnlySortableColumns()
    {
        QFETCH(int, column);
        QFETCH(bool, sorts);
        QStandardItemModel model(2, 10);
        QTableView table;
        auto* header = new CheckBoxHeader(Qt::Horizontal, &table);
        table.setModel(&model);
        table.setHorizontalHeader(header);
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(true);
        table.setSortingEnabled(true);
        // Sorting starts on a column that is not among the tested ones. Otherwise the indicator
        // could already sit on the clicked column and the comparison would hold without a click.
        table.sortByColumn(QueuedTabModel::Status, Qt::AscendingOrder);
        for (int c = 0; c < 10; ++c)
            table.setColumnWidth(c, 60);
        table.resize(800, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Columns are 60 wide, so 30 past the left edge is the middle of the section, away from
        // the resize handles. Ten of them take 600 of the 800 pixels, so none is scrolled out of
        // view.
        const QPoint at(header->sectionViewportPosition(column) + 30, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(header->sortIndicatorSection() == column, sorts);
    }

    void headerCheckBoxPostsItsState()
    {
        QStandardItemModel model(1, 10);
        QTableView table;
        auto* header = new CheckBoxHeader(Qt::Horizontal, &table);
        table.setModel(&model);
        table.setHorizontalHeader(header);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy checked(header, &CheckBoxHeader::sigChecked);
        header->setChecked(false);
        // The signal comes through the event loop, so right after setChecked the count is still 0;
        // the waiting comparison below lets it arrive.
        QCOMPARE(checked.size(), 0); // posted
        QTRY_COMPARE(checked.size(), 1);
        QCOMPARE(checked[0][0].toBool(), false);
        // Five pixels from the left edge hits the check box in the first section. It was unchecked
        // above, so this click has to report true.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, header->height() / 2));
        QTRY_COMPARE(checked.size(), 2);
        QCOMPARE(checked[1][0].toBool(), true);
        QVERIFY(header->checked());
    }
};

KV_TEST_MAIN(TestTransferPanel)
#include "tst_transferpanel.moc"
