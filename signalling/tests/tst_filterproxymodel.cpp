/*
 * Checks which devices FilterProxyModel shows, in what order, and which signals tell views about a
 * change. A DevicesListModel holds the records and takes lists, presence and session changes; the
 * proxy built on it shows the accepted rows, online devices before offline ones and then by name.
 * Test slots build a model and proxy of their own, so nothing carries over from one to the next.
 * Where exact rows or signal counts follow a burst of changes, flushPendingChanges() comes first,
 * so that the proxy has seen the burst before it is read.
 */
#include "signalling/devices/DeviceJsonParser.h"
#include "signalling/devices/FilterProxyModel.h"
#include "signalling/tests/DeviceFixtures.h"
#include "testsupport/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThreadPool>

using fixtures::device;
using fixtures::list;

// QtTest runs the private slots as tests. The static helpers stand outside that section so that
// they are not run, and companyFilter_data() only supplies the rows for companyFilter().
class TestFilterProxyModel : public QObject {
    Q_OBJECT

    static QStringList shown(const FilterProxyModel& proxy)
    {
        // Reads row by row through the proxy, so comparing the result with a literal list checks
        // both which devices are accepted and their order. An empty view gives an empty list.
        QStringList tokens;
        for (int row = 0; row < proxy.rowCount(); ++row)
            tokens << proxy.data(proxy.index(row, 0), DevicesListModel::MdmTokenRole).toString();
        return tokens;
    }

    static bool onlineFirst(const FilterProxyModel& proxy)
    {
        // Status 0 counts as offline. One pass is enough: after the first offline row no online
        // row may follow. Online, online, offline passes; online, offline, online returns false at
        // the third row. An empty view passes too, so the result says nothing about the number of
        // rows.
        bool offlineSeen = false;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const bool offline = proxy.data(proxy.index(row, 0), DevicesListModel::DeviceStatusRole).toInt() == 0;
            if (!offline && offlineSeen)
                return false;
            offlineSeen |= offline;
        }
        return true;
    }

    // Devices a..e; b and d online, c in a session.
    static void load(DevicesListModel& model)
    {
        // The records hold edge cases for the filters: company id 120 begins with 12, b and e
        // share a user but only b comes online, and d has a friendly name unlike its own. Upper
        // and lower case initials are mixed, so a case-sensitive sort would put Charlie before
        // bravo.
        model.setListData(list({
            device("a", "Alpha", 1, {{"company", QJsonObject{{"id", 12}, {"name", "Acme"}}}}),
            device("b", "bravo", 2, {{"logged_in_user", "ops-admin"}, {"current_engaged_user", true}}),
            device("c", "Charlie", 3, {{"company", QJsonObject{{"id", 120}, {"name", "Other"}}}}),
            device("d", "delta", 4, {{"friendly_name", "Ops desk"}}),
            device("e", "echo", 5, {{"logged_in_user", "ops-admin"}, {"current_engaged_user", true}}),
        }));
        // b and d leave the offline state by presence, c by its session alone. The flush delivers
        // these changes before load() returns, so callers can compare rows or start spies without
        // leftovers from here.
        model.setDeviceXmppStatus("b", XmppStatusAvailable);
        model.setDeviceXmppStatus("d", XmppStatusAvailable);
        model.setDeviceSessionStatus("c", RemoteToolType::Takeover, RemoteToolStatus::Connected);
        model.flushPendingChanges();
    }

    // Devices t<first> on, their names scattered against tokens and ids.
    static QString scatteredPage(int first, int count)
    {
        // 10007 is prime and does not divide 7919, so names repeat only after 10007 indexes. Index
        // 0 gives n00000, 1 gives n07919 and 2 gives n05831 (15838 - 10007). Padding to five
        // digits makes text order equal number order. Pages with separate ranges bring new
        // devices, overlapping ranges name the same ones again.
        QJsonArray data;
        for (int i = first; i < first + count; ++i)
            data.append(device(QString("t%1").arg(i), QString("n%1").arg((i * 7919) % 10007, 5, 10, QChar('0')), i + 1));
        return list(data);
    }

private slots:
    void modesAndCounts()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        load(model);
        proxy.sort();

        proxy.setFilterMode(1);
        QCOMPARE(shown(proxy), (QStringList{"b", "c", "d"}));
        proxy.setFilterMode(2);
        QCOMPARE(shown(proxy), (QStringList{"a", "e"}));
        proxy.setFilterMode(3);
        QCOMPARE(proxy.rowCount(), 0);
        // Counts follow the status of the records, not the rows on show: mode 3 is active and its
        // view is empty, yet it counts 3 like mode 1. The other modes can be asked without
        // switching to them, and 3 online plus 2 offline make the 5 of mode 0.
        QCOMPARE(proxy.getFilterModeCount(3), 3);
        QCOMPARE(proxy.getFilterModeCount(1), 3);
        QCOMPARE(proxy.getFilterModeCount(2), 2);
        QCOMPARE(proxy.getFilterModeCount(0), 5);
        proxy.setFilterMode(0);
        QCOMPARE(proxy.rowCount(), 5);
    }

    void companyFilter_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("tokens");
        // b, d and e are loaded without a company of their own and still pass for 12, so c alone
        // drops out. The text has to be the plain decimal form of the id: a lenient number parser
        // would read 12 from the next three rows as well, but they match nothing. 120 must not be
        // found by its first two digits.
        QTest::newRow("12") << "12" << QStringList{"b", "d", "a", "e"};
        QTest::newRow("leading space") << " 12" << QStringList{};
        QTest::newRow("leading zero") << "012" << QStringList{};
        QTest::newRow("plus sign") << "+12" << QStringList{};
        QTest::newRow("120") << "120" << QStringList{"c"};
        QTest::newRow("not a number") << "acme" << QStringList{};
        QTest::newRow("off") << "" << QStringList{"b", "c", "d", "a", "e"};
    }

    void companyFilter()
    {
        QFETCH(QString, company);
        QFETCH(QStringList, tokens);
        // No sort() call here: the rows are expected online first and by name without it.
        DevicesListModel model;
        FilterProxyModel proxy(model);
        load(model);
        proxy.setCompanyFilter(company);
        QCOMPARE(shown(proxy), tokens);
    }

    void groupFilter()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        load(model);
        // The order inside the tokens array has no effect on the view: e is named before a, and a
        // is still shown first.
        proxy.setDeviceGroupFilter(R"({"tokens": ["e", "a", "B"]})");
        QCOMPARE(shown(proxy), (QStringList{"a", "e"})); // exact, case-sensitive
        // An empty array and text that is no JSON both hide all rows. Clearing the text is what
        // turns the filter off.
        proxy.setDeviceGroupFilter(R"({"tokens": []})");
        QCOMPARE(proxy.rowCount(), 0);
        proxy.setDeviceGroupFilter("not json");
        QCOMPARE(proxy.rowCount(), 0);
        proxy.setDeviceGroupFilter("");
        QCOMPARE(proxy.rowCount(), 5);
    }

    void searchMatchesNameOrTheUserOfOnlineDevices()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        load(model);
        proxy.setNameFilter("OPS");
        // b: online with user ops-admin; d: display name "Ops desk"; e: offline, user only.
        QCOMPARE(shown(proxy), (QStringList{"b", "d"}));
        // The text may stand anywhere in the name, as in Alpha and Charlie. c leads because its
        // session puts it among the online devices.
        proxy.setNameFilter("ha");
        QCOMPARE(shown(proxy), (QStringList{"c", "a"}));
        proxy.setNameFilter("delta"); // the display name is the friendly name
        QCOMPARE(proxy.rowCount(), 0);
        // The second argument decides whether the rows are filtered at once. With false, as
        // further down, the text is only stored until filter() is called.
        proxy.setNameFilter("ECHO", true, false);
        QCOMPARE(shown(proxy), QStringList{"e"});
        proxy.setNameFilter("");
        QCOMPARE(proxy.rowCount(), 5);
        // Without a search text the user check passes even the offline e. Once admin is stored it
        // refuses e and accepts b, though both have the user ops-admin: the check reads the new
        // text immediately, while the rows still follow the old one.
        QVERIFY(proxy.acceptByLoggedInUser(*model.getDeviceInfo("e")));
        proxy.setNameFilter("admin", false, false); // stored, not applied yet
        QCOMPARE(proxy.rowCount(), 5);
        QVERIFY(!proxy.acceptByLoggedInUser(*model.getDeviceInfo("e")));
        QVERIFY(proxy.acceptByLoggedInUser(*model.getDeviceInfo("b")));
        proxy.filter();
        QCOMPARE(shown(proxy), QStringList{"b"});
    }

    void onlineFirstThenByName()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        model.setListData(list({
            device("t1", "C", 1), device("t2", "b", 2), device("t3", "A", 3),
            device("t4", "z-off", 4), device("t5", "y-off", 5),
        }));
        for (const char* token : {"t1", "t2", "t3"})
            model.setDeviceXmppStatus(token, XmppStatusAvailable);
        QSignalSpy sorted(&proxy, &QAbstractItemModel::layoutChanged);
        // Has to be registered before the call that logs. QtTest also fails the test if the
        // message does not arrive, so sort() must go on printing exactly this text.
        QTest::ignoreMessage(QtDebugMsg, "call FilterProxyModel::sort");
        proxy.sort();
        QCOMPARE(shown(proxy), (QStringList{"t3", "t2", "t1", "t5", "t4"}));
        // Descending order turns the names around within the two groups, while online devices stay
        // on top: A, b, C becomes C, b, A, and y-off, z-off becomes z-off, y-off.
        proxy.setSortOrder(false);
        QCOMPARE(shown(proxy), (QStringList{"t1", "t2", "t3", "t4", "t5"}));
        proxy.setSortOrder(true);

        // Dynamic re-sort after presence changes, small and large bursts alike.
        model.setDeviceXmppStatus("t4", XmppStatusAvailable);
        model.setDeviceXmppStatus("t3", XmppStatusNone);
        // Nothing is flushed here, so the comparison is repeated while events are processed until
        // the re-sort has arrived. t4 comes last of the online names b, C, z-off; t3 drops to the
        // offline ones, where A precedes y-off.
        QTRY_COMPARE(shown(proxy), (QStringList{"t2", "t1", "t4", "t3", "t5"}));
        QVERIFY(sorted.count() > 0);
    }

    void tiesSortByCompanyIdAndToken()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        model.setListData(list({
            device("k2", "same", 7, {{"company", QJsonObject{{"id", 1}, {"name", "b"}}}}),
            device("k1", "SAME", 7, {{"company", QJsonObject{{"id", 1}, {"name", "b"}}}}),
            device("k3", "same", 6, {{"company", QJsonObject{{"id", 1}, {"name", "b"}}}}),
            device("k4", "Same", 9, {{"company", QJsonObject{{"id", 1}, {"name", "B"}}}}),
        }));
        proxy.sort();
        // The four names are equal when case is ignored, so the company decides next, this time
        // with case: B sorts before b, which puts k4 first despite its highest id. Then id 6 goes
        // before 7, and k1 and k2, equal in all of that, are settled by token.
        QCOMPARE(shown(proxy), (QStringList{"k4", "k3", "k1", "k2"}));
    }

    void renamedDevicesAreSortedAnew()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        model.setListData(list({device("a", "a", 1), device("b", "b", 2), device("c", "c", 3)}));
        proxy.sort();
        QCOMPARE(shown(proxy), (QStringList{"a", "b", "c"}));

        model.updateListData(list({device("a", "d", 1)})); // a renamed past c
        QCOMPARE(shown(proxy), (QStringList{"b", "c", "a"}));

        model.updateDeviceInfo("", fixtures::text(device("c", "b", 3, {{"company", QJsonObject{{"name", "A"}}}})));
        QCOMPARE(shown(proxy), (QStringList{"c", "b", "a"})); // same name as b, smaller company

        // Written straight into the record, without a setter. The new company 0 sorts before A, so
        // b has to pass c, which has the same name.
        model.forEach([](DeviceInfo& d) {
            if (d.mdmToken == "b")
                d.companyName = "0";
        });
        model.updateSessionStatus("a", 0, 0); // any announced change re-sorts with the new order
        proxy.invalidate();
        QCOMPARE(shown(proxy), (QStringList{"b", "c", "a"}));

        // With false, b is hidden but its record stays in the model, so the presence change below
        // can bring it back. It then leads as the only online device, ahead of e, whose name a
        // would otherwise come first.
        model.removeDevice("b", false);
        model.addDevice(fixtures::text(device("e", "a", 5)));
        QCOMPARE(shown(proxy), (QStringList{"e", "c", "a"}));
        model.setDeviceXmppStatus("b", XmppStatusAvailable); // back from hidden, now online
        QCOMPARE(shown(proxy), (QStringList{"b", "e", "c", "a"}));
    }

    void largeAccountsLoadClearAndReload()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        // The tester listens to the proxy's signals and reports wrong row changes through QtTest.
        // It does so from its own slots, which cannot leave this function, hence the
        // currentTestFailed() check at the end.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.sort();
        proxy.setListData(scatteredPage(0, 3000));
        proxy.updateListData(scatteredPage(3000, 3000)); // a large page among existing rows
        QCOMPARE(proxy.rowCount(), 6000);
        // Indexes 0, 3, up to 5997 come online, 2000 of the 6000.
        for (int i = 0; i < 6000; i += 3)
            model.setDeviceXmppStatus(QString("t%1").arg(i), XmppStatusAvailable);
        model.flushPendingChanges();
        QVERIFY(onlineFirst(proxy));
        QCOMPARE(proxy.getFilterModeCount(1), 2000);

        // Records shared with others outlive the list; the rest go in the background.
        const auto kept = model.getDeviceInfo("t3");
        proxy.setListData(scatteredPage(5000, 100));
        QCOMPARE(proxy.rowCount(), 100);
        // t3 is not in the new page, yet the pointer taken before still reads its record. For
        // devices listed again the presence survives the replacement: 5004 is divisible by 3 and
        // was set online, 5002 is not.
        QCOMPARE(kept->status, DeviceInfoStatus::Ready);
        QCOMPARE(model.getDeviceInfo("t5002")->xmppStatus, XmppStatusNone);
        QCOMPARE(model.getDeviceInfo("t5004")->xmppStatus, XmppStatusAvailable);
        model.updateListData(scatteredPage(0, 6000));
        model.clearDevices();
        QCOMPARE(proxy.rowCount(), 0);
        // Lets the background work end first, so that reading kept afterwards shows that the
        // record outlived the clean-up and was not merely still waiting for it.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(kept->mdmToken, QString("t3"));
        QVERIFY(!QTest::currentTestFailed());
    }

    void selectedDeviceAndForwarding()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QSignalSpy selected(&proxy, &FilterProxyModel::sig_selectedDeviceChanged);
        proxy.setSelectedDevice("a");
        // Selecting the same token again must not signal a second time.
        proxy.setSelectedDevice("a");
        QCOMPARE(selected.count(), 1);
        QCOMPARE(model.getSelectedDevice(), QString("a"));
        QCOMPARE(proxy.property("selectedDevice").toString(), QString("a"));

        QSignalSpy again(&proxy, &FilterProxyModel::sigDevicesWereInsertedOrRemoved);
        emit model.sigDevicesWereInsertedOrRemoved();
        QCOMPARE(again.count(), 1);

        proxy.setListData(list({device("a", "Alpha", 1)}));
        proxy.addDevice(fixtures::text(device("b", "Bravo", 2)));
        // The second argument of list() names the devices to remove: c is added, a goes, and b,
        // mentioned in neither, stays.
        proxy.updateListData(list({device("c", "Charlie", 3)}, {"a"}));
        QCOMPARE(model.getTokensList(), (QStringList{"b", "c"}));
        proxy.updateSessionStatus("b", 0, 2);
        QCOMPARE(model.getDeviceInfo("b")->status, DeviceInfoStatus::Connected);
        QSignalSpy refresh(&model, &DevicesListModel::sigRefresh);
        proxy.onReload();
        QCOMPARE(refresh.count(), 1);
    }

    // Only the devices really gone leave, each announced once, and only
    // their sessions close: a device kept with a session keeps its status.
    void retainOnlyRemovesTheUnlistedDevices()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        load(model); // a..e, c in a session
        // Gives a device that is about to go a session to close. b goes as well but has none, so
        // one closing signal is expected for two removals.
        QVERIFY(model.setDeviceSessionStatus("e", RemoteToolType::RemoteFile, RemoteToolStatus::Connected));
        proxy.sort();
        QSignalSpy closing(&model, &DevicesListModel::sigClosingSession);
        QSignalSpy updated(&model, &DevicesListModel::sigDataUpdated);

        proxy.retainOnly({"a", "c", "d", "unknown"});
        QCOMPARE(shown(proxy), (QStringList{"c", "d", "a"}));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), QString("e"));
        QCOMPARE(model.getDeviceInfo("c")->status, DeviceInfoStatus::Connected);
        // Looking up a token that is gone still yields a record to read, marked by the id -1.
        QCOMPARE(model.getDeviceInfo("e")->id, -1); // erased, not hidden
        QCOMPARE(updated.count(), 1);
        const auto report = updated.at(0).at(0).value<ChangedDeviceInfoListPtr>();
        QStringList removed;
        for (const ChangedDeviceInfo& change : *report) {
            QCOMPARE(change.change, int(ChangedDeviceInfo::Removed));
            removed << change.token;
        }
        // The order of the removals within the report is not part of the check.
        removed.sort();
        QCOMPARE(removed, (QStringList{"b", "e"}));

        proxy.retainOnly({"a", "c", "d"}); // nothing to remove: no announcement
        QCOMPARE(updated.count(), 1);
        // An empty list keeps nothing. Of the remaining a, c and d only c has a session, so the
        // closing signals go from 1 to 2.
        proxy.retainOnly({});
        QCOMPARE(proxy.rowCount(), 0);
        QCOMPARE(closing.count(), 2);
        QVERIFY(!QTest::currentTestFailed());
    }

    void selectedRowIsReSortedInPlace()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        model.setListData(list({device("a", "a", 1), device("b", "b", 2), device("c", "c", 3)}));
        proxy.sort();
        proxy.setSelectedDevice("c");
        // The selected row is the one that moves: coming online takes c from the last place to the
        // first, and a and b keep their order.
        QVERIFY(model.setDeviceXmppStatus("c", XmppStatusAvailable));
        QCOMPARE(shown(proxy), (QStringList{"c", "a", "b"}));
    }

    void filterPassesOverManyRows()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QJsonArray many;
        for (int i = 0; i < 500; ++i)
            many.append(device(QString("t%1").arg(i, 3, 10, QChar('0')), QString("dev-%1").arg(i), i + 1));
        model.setListData(list(many));
        proxy.sort();
        proxy.setNameFilter("dev-4"); // dev-4, dev-40..49, dev-400..499
        QCOMPARE(proxy.rowCount(), 111);
        proxy.setNameFilter("dev-49"); // few leave: moved one by one
        QCOMPARE(proxy.rowCount(), 11);
        proxy.setNameFilter("");
        // The 489 rows hidden by the last filter return to their sorted places. Names are not
        // padded, but as text dev-0 and dev-1 still precede dev-10, which puts t000 and t001 on
        // top.
        QCOMPARE(proxy.rowCount(), 500);
        QCOMPARE(shown(proxy).first(), QString("t000"));
        QCOMPARE(shown(proxy).at(1), QString("t001"));
    }

    // A later page goes to its places in the sorted view: scattered rows as
    // one block and one re-sort of the rows shown, a few as insertions at
    // their places; never a reset, which would rebuild every row's delegate.
    void laterPagesAreInsertedAtTheirPlaces()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setListData(scatteredPage(0, 300));
        proxy.sort();
        // Created after the first page is loaded and sorted, so that the spies count the signals
        // of the later pages alone.
        QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
        proxy.updateListData(scatteredPage(300, 300));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(proxy.rowCount(), 600);
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.data(proxy.index(row, 0), DevicesListModel::NameRole).toString();
        QStringList sortedNames = names;
        sortedNames.sort();
        QCOMPARE(names, sortedNames);

        // Two new devices, each told at its own place.
        inserted.clear();
        proxy.updateListData(list({device("x1", "a-first", 9001), device("x2", "z-last", 9002)}));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        // x1 went in at row 0 and made 601 rows, 0 to 600, so the end of the list is now row 601.
        QCOMPARE(inserted.at(1).at(1).toInt(), 601);
        QCOMPARE(shown(proxy).first(), QString("x1"));
        QCOMPARE(shown(proxy).last(), QString("x2"));
        QVERIFY(!QTest::currentTestFailed());
    }

    // A later page takes free ranks between the devices already listed:
    // the rows that were there keep their sort words, so that a page costs
    // the same whatever the list holds.
    void laterPagesKeepTheRanksOfTheListedRows()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        proxy.setListData(scatteredPage(0, 1000));
        proxy.sort();
        // Taken by model row, not by view row. The comparison below relies on new devices being
        // appended to the model, so that rows 0 to 999 still mean the same devices after the
        // second page.
        std::vector<quint32> words;
        for (int row = 0; row < model.rowCount(); ++row)
            words.push_back(model.sortWord(row));
        const quint64 generation = model.orderGeneration();
        proxy.updateListData(scatteredPage(1000, 300));
        QCOMPARE(model.rowCount(), 1300);
        // The same generation means that the page was fitted in without starting a new order for
        // the whole list.
        QCOMPARE(model.orderGeneration(), generation);
        int kept = 0;
        for (int row = 0; row < 1000; ++row)
            kept += model.sortWord(row) == words[size_t(row)] ? 1 : 0;
        // Up to 100 of the 1000 old rows may get a new word where the free ranks around them run
        // out.
        QVERIFY2(kept >= 900, qPrintable(QString::number(kept)));
    }

    // Names that crowd into one place (each new one sorting right before the
    // last), pages of them in turns with scattered ones, devices renamed and
    // removed: the view always shows the accepted rows in order, and the
    // model tester sees every change told correctly.
    void crowdedNamesStayInOrder()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setListData(scatteredPage(0, 200));
        proxy.sort();
        QString crowded = "m";
        int next = 10000;
        for (int round = 0; round < 12; ++round) {
            QJsonArray data;
            for (int i = 0; i < 40; ++i) {
                // Adds one letter to the previous name, so the new one sorts directly behind it:
                // m, ma, maa and so on. After twelve rounds the longest has 481 letters, and no
                // scattered or renamed device falls between them.
                crowded += QChar('a' + (round % 3));
                data.append(device(QString("c%1").arg(next), crowded, next));
                ++next;
            }
            proxy.updateListData(list(data));
            proxy.updateListData(scatteredPage(200 + round * 50, 50));
            // The id round * 7 + 1 is the one scatteredPage() gave this token, so only the name
            // changes.
            model.updateDeviceInfo(QString(), DeviceJsonParser::parseDeviceInfo(
                device(QString("t%1").arg(round * 7), QString("renamed %1").arg(round), round * 7 + 1)));
            // next is already one past the last token, so this is the third last device of the
            // round, c10037 in the first. With true the record is erased; a hidden one would still
            // count in model.rowCount() and upset the row comparison below.
            model.removeDevice(QString("c%1").arg(next - 3), true);
            model.setDeviceXmppStatus(QString("t%1").arg(round * 11), XmppStatusAvailable);
            model.flushPendingChanges();

            // A leading 0 for online or 1 for offline, followed by the case-folded name, turns the
            // two-level order into a single string comparison, so a plain sort gives the expected
            // sequence.
            QStringList keys;
            for (int row = 0; row < proxy.rowCount(); ++row) {
                const QModelIndex at = proxy.index(row, 0);
                const bool offline = proxy.data(at, DevicesListModel::DeviceStatusRole).toInt() == 0;
                keys << QString::number(offline ? 1 : 0) + proxy.data(at).toString().toCaseFolded();
            }
            QStringList sortedKeys = keys;
            sortedKeys.sort();
            QCOMPARE(keys, sortedKeys);
            QCOMPARE(proxy.rowCount(), model.rowCount());
        }
        QVERIFY(!QTest::currentTestFailed());
    }

    // A device coming online moves to its place among the online devices:
    // one move of one row, the others stay where they are.
    void aPresenceChangeMovesOneRow()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QJsonArray devices;
        for (int i = 0; i < 50; ++i)
            devices.append(device(QString("t%1").arg(i, 2, 10, QChar('0')), QString("n%1").arg(i, 2, 10, QChar('0')),
                                  i + 1));
        model.setListData(list(devices));
        model.setDeviceXmppStatus("t10", XmppStatusAvailable);
        model.setDeviceXmppStatus("t30", XmppStatusAvailable);
        model.flushPendingChanges();
        proxy.sort();
        // rowsMoved carries the parent, first and last row, the target parent and the target row,
        // so the positions 1 and 4 read below are source and target. Before the move t10 and t30
        // hold rows 0 and 1, and the offline devices t00 to t19 without t10 fill rows 2 to 20.
        QSignalSpy moved(&proxy, &QAbstractItemModel::rowsMoved);
        QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);

        model.setDeviceXmppStatus("t20", XmppStatusAvailable);
        model.flushPendingChanges();
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(1).toInt(), 21); // after t10, t30 and the 19 offline ones before it
        QCOMPARE(moved.at(0).at(4).toInt(), 1);  // between t10 and t30
        QCOMPARE(layout.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(shown(proxy).mid(0, 4), (QStringList{"t10", "t20", "t30", "t00"}));

        // Back offline: back to its place among the offline devices.
        model.setDeviceXmppStatus("t20", XmppStatusNone);
        model.flushPendingChanges();
        QCOMPARE(moved.count(), 2);
        // t10 is missing from the offline run, so t18 stands at row 2 + 18 - 1 = 19 and t20 is at
        // row 21 again, where it started.
        QCOMPARE(shown(proxy).mid(19, 4), (QStringList{"t18", "t19", "t20", "t21"}));
        QCOMPARE(layout.count(), 0);
        QVERIFY(!QTest::currentTestFailed());
    }

    // The per-mode counts are those of every record, hidden ones included,
    // through every way a status or the list changes.
    void countsFollowEveryChange()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        // Recounts from the records and compares with the proxy's counts. qAsConst picks the const
        // forEach, so the recount cannot itself alter a record. A failed QCOMPARE leaves only the
        // lambda and the steps go on, which is why the test ends with currentTestFailed().
        auto check = [&] {
            int online = 0;
            int all = 0;
            qAsConst(model).forEach([&](const DeviceInfo& d) {
                ++all;
                online += d.status != DeviceInfoStatus::Offline;
            });
            QCOMPARE(proxy.getFilterModeCount(1), online);
            QCOMPARE(proxy.getFilterModeCount(3), online);
            QCOMPARE(proxy.getFilterModeCount(2), all - online);
            QCOMPARE(proxy.getFilterModeCount(0), model.rowCount());
        };
        load(model); // b, d online, c in a session
        check();
        model.removeDevice("b", false); // hidden records count
        check();
        model.setDeviceXmppStatus("b", XmppStatusNone);
        check();
        model.forEach([](DeviceInfo& d) {
            if (d.mdmToken == "a") {
                // The presence is written past the model's setters, so the status that the counts
                // go by has to be derived again by hand.
                d.xmppStatus = XmppStatusAvailable;
                d.recalculateStatuses();
            }
        });
        check();
        model.updateListData(list({device("d", "delta", 4), device("f", "fox", 6)}, {"a", "c"}));
        check();
        model.setDeviceSessionStatus("f", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        check();
        model.setListData(list({device("d", "delta", 4), device("g", "golf", 7)}));
        check();
        model.clearDevices();
        check();
        QVERIFY(!QTest::currentTestFailed());
    }

    void passesTheModelTester()
    {
        DevicesListModel model;
        FilterProxyModel proxy(model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        load(model);
        proxy.sort();
        // Three filters are active at once while the list below is changed, so that rows enter and
        // leave the model without all of them reaching the view.
        proxy.setNameFilter("o");
        proxy.setFilterMode(1);
        proxy.setCompanyFilter("12");
        QJsonArray many;
        // Names repeat after seven devices, so many rows tie on the name and are told apart by the
        // later sort keys.
        for (int i = 0; i < 80; ++i)
            many.append(device(QString("m%1").arg(i), QString("m%1").arg(i % 7), 100 + i));
        model.updateListData(list(many, {"a"}));
        for (int i = 0; i < 80; i += 2)
            model.setDeviceXmppStatus(QString("m%1").arg(i), XmppStatusAvailable);
        emit proxy.modelChanged();
        proxy.setFilterMode(0);
        proxy.setCompanyFilter("");
        proxy.setNameFilter("");
        proxy.setSortOrder(false);
        model.setDeviceXmppStatus("m1", XmppStatusAvailable);
        QTRY_VERIFY(onlineFirst(proxy));
        // With the filters off and online rows on top, the online devices fill the first
        // getFilterModeCount(1) rows. A smaller row number therefore shows that m1 has moved up
        // among them.
        QVERIFY(proxy.mapFromSource(model.index(model.getTokensList().indexOf("m1"))).row()
                < proxy.getFilterModeCount(1));
        model.setListData(list({device("a", "Alpha", 1)}));
        model.clearDevices();
        QVERIFY(!QTest::currentTestFailed());
    }
};

// The class has Q_OBJECT but lives in a .cpp, so the moc output is included below, after the class
// it refers to.
KV_TEST_MAIN_CORE(TestFilterProxyModel)
#include "tst_filterproxymodel.moc"
