/*
 * Feeds JSON text from the fixtures to a DevicesListModel and checks its rows, its records and the
 * signals caught by QSignalSpy. A full load replaces the rows in reverse order, a merge updates
 * rows in place and puts new devices at the end, and a status change reaches the record at once
 * but may reach the row on a later turn of the event loop. Pages take another path: readPage()
 * parses on a worker, the test waits for its read signal, and loadPage() then replaces or merges.
 * Each test builds its own model, and where a spy is made after the set-up calls, their signals
 * are not counted.
 */
#include "signalling/devices/DevicesListModel.h"
#include "signalling/tests/DeviceFixtures.h"
#include "testsupport/TestMain.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using fixtures::device;
using fixtures::list;

class TestDevicesListModel : public QObject {
    Q_OBJECT

    static QString abcList()
    {
        return list({device("A", "alpha", 1), device("B", "bravo", 2), device("C", "charlie", 3)});
    }

    // The third argument of dataChanged is the list of roles. Qt takes an empty list to mean every
    // role, but contains() on it is false, so the tests need the roles to be named.
    static QVector<int> changedRoles(const QSignalSpy& spy, int at)
    {
        return spy.at(at).at(2).value<QVector<int>>();
    }

private slots:
    void fullLoadGivesRowsInReverseOrder()
    {
        DevicesListModel model;
        QSignalSpy present(&model, &DevicesListModel::sigDataPresent);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setListData(abcList(), 200);
        QCOMPARE(model.getTokensList(), (QStringList{"C", "B", "A"}));
        QCOMPARE(present.count(), 1);
        // Three devices arrive as one insertion of rows 0 to 2; argument 0 of rowsInserted is the
        // parent index.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QCOMPARE(model.getDeviceInfoByRow(0)->name, QString("charlie"));
        // A row outside the list gives a record with id -1, not a null pointer, so callers can
        // read fields without a check.
        QCOMPARE(model.getDeviceInfoByRow(3)->id, -1);
        QCOMPARE(model.getDeviceInfoByRow(-1)->id, -1);
    }

    void reloadRestoresStateAndClosesSessionsOfDroppedDevices()
    {
        DevicesListModel model;
        model.setListData(abcList());
        QVERIFY(model.setDeviceXmppStatus("A", XmppStatusAvailable));
        // B has a session when the next load leaves it out, so that load has something to close.
        QVERIFY(model.setDeviceSessionStatus("B", RemoteToolType::Takeover, RemoteToolStatus::Connected));
        QVERIFY(model.setDeviceSessionStatus("A", RemoteToolType::RemoteFile, RemoteToolStatus::Connected));
        model.setSelectedDevice("A");

        QSignalSpy closing(&model, &DevicesListModel::sigClosingSession);
        model.setListData(list({device("A", "alpha", 1), device("C", "charlie", 3)}));
        // A also has a connected session but is in the new list, so B alone is told as closing.
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), QString("B"));
        // The selection is cleared by a reload even though the selected device A is still listed.
        QVERIFY(model.getSelectedDevice().isEmpty());

        const auto a = model.getDeviceInfo("A");
        QCOMPARE(a->xmppStatus, XmppStatusAvailable);
        // Presence alone would give Ready; the connected RemoteFile session carried over from
        // before the reload makes it Connected.
        QCOMPARE(a->status, DeviceInfoStatus::Connected);
        QCOMPARE(a->toolStatuses.value(RemoteToolType::RemoteFile), RemoteToolStatus::Connected);
        // After the reload active is worked out anew for each tool: true for the idle Takeover,
        // false for RemoteFile, which has a session.
        QVERIFY(a->toolInfos.value(RemoteToolType::Takeover)->active);
        QVERIFY(!a->toolInfos.value(RemoteToolType::RemoteFile)->active);
        QCOMPARE(model.getDeviceInfo("B")->id, -1);
    }

    void mergeReportsAddsUpdatesAndRemovals()
    {
        DevicesListModel model;
        model.setListData(list({device("A", "alpha", 1), device("B", "bravo", 2), device("C", "charlie", 3),
                                device("D", "delta", 4)}));
        model.setDeviceXmppStatus("A", XmppStatusAvailable);
        model.setDeviceXmppStatus("C", XmppStatusAvailable);
        model.setDeviceSessionStatus("D", RemoteToolType::Takeover, RemoteToolStatus::Connected);

        QSignalSpy updated(&model, &DevicesListModel::sigDataUpdated);
        QSignalSpy closing(&model, &DevicesListModel::sigClosingSession);
        // The second argument of list() names the removals. B stands in both lists and must stay,
        // "nobody" is unknown and 17 is not a string, so D is the one device removed.
        model.updateListData(list(
            {
                device("A", "alpha", 1, {{"login_on_xmpp", "moved@x"}}), // JID changed while online
                device("B", "bravo", 2),                                  // unchanged, tools inactive
                device("C", "charlie", 3),                                // unchanged, but active tools
                device("E", "echo", 5),                                   // new
            },
            {"B", "D", "nobody", 17}));

        QCOMPARE(updated.count(), 1);
        const auto report = updated.at(0).at(0).value<ChangedDeviceInfoListPtr>();
        QVERIFY(report);
        QStringList lines;
        for (const ChangedDeviceInfo& c : *report)
            lines << QString("%1 %2 %3").arg(c.token, c.jid).arg(c.change);
        // The last number is the kind of change: 0 updated, 1 added, 2 removed. Updates and
        // additions follow the order of the page, and removals come after them. B is missing
        // because neither its data nor its tools give anything to report.
        QCOMPARE(lines, (QStringList{"A moved@x 0", "C C@devices.example 0", "E E@devices.example 1",
                                     "D D@devices.example 2"}));
        // D had a connected session, so its removal also asks for that session to be closed.
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), QString("D"));

        const auto a = model.getDeviceInfo("A");
        QCOMPARE(a->jid, QString("moved@x"));
        // A presence belongs to the JID it was reported for, so the new JID resets it and A falls
        // back to Offline. C keeps its JID and stays Ready.
        QCOMPARE(a->xmppStatus, XmppStatusNone);
        QCOMPARE(a->status, DeviceInfoStatus::Offline);
        QCOMPARE(model.getDeviceInfo("C")->status, DeviceInfoStatus::Ready);
        QVERIFY(model.contains("B"));
        QVERIFY(!model.contains("D"));
        QCOMPARE(model.getDeviceInfo("D")->id, -1);
        // New devices of a merge go to the end, unlike a full load, where the last device comes
        // first.
        QCOMPARE(model.getTokensList().last(), QString("E"));
        // Four devices, less D, plus E.
        QCOMPARE(model.rowCount(), 4);
    }

    void unchangedMergeReportsNothing()
    {
        DevicesListModel model;
        model.setListData(abcList());
        QSignalSpy updated(&model, &DevicesListModel::sigDataUpdated);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.updateListData(abcList());
        // The signal comes even when nothing changed, with an empty report and not a null one, so
        // a listener can count on one answer for each merge.
        QCOMPARE(updated.count(), 1);
        QVERIFY(updated.at(0).at(0).value<ChangedDeviceInfoListPtr>()->isEmpty());
        QCOMPARE(changed.count(), 0);

        model.updateListData("[1]"); // not an object: nothing changes
        QCOMPARE(updated.count(), 2);
        QVERIFY(updated.at(1).at(0).value<ChangedDeviceInfoListPtr>()->isEmpty());
        QCOMPARE(model.rowCount(), 3);
    }

    void selectedDeviceChangesInPlaceAtOnce()
    {
        DevicesListModel model;
        model.setListData(abcList());
        // The selection decides the timing here: a presence for the selected device is announced
        // inside the call, with no turn of the event loop.
        model.setSelectedDevice("B");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        QVERIFY(model.setDeviceXmppStatus("B", XmppStatusAvailable));
        QCOMPARE(changed.count(), 1);
        // The rows are C, B, A, so B is row 1.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        // Role 0 is Qt::DisplayRole.
        QVERIFY(changedRoles(changed, 0).contains(0));
        QVERIFY(changedRoles(changed, 0).contains(276));
        // The row changes where it stands; it is not taken out and put back, which would disturb a
        // view that shows it as selected.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.getTokensList(), (QStringList{"C", "B", "A"}));
        QCOMPARE(model.data(model.index(1), DevicesListModel::DeviceStatusRole).toInt(),
                 int(DeviceInfoStatus::Ready));
    }

    void presenceOfOtherDevicesIsAnnouncedOncePerBurst()
    {
        DevicesListModel model;
        model.setListData(abcList());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

        QVERIFY(model.setDeviceXmppStatus("A", XmppStatusAvailable));
        // The result tells whether the device is known, not whether its status changed, so a
        // repeat returns true. An unknown token further down returns false.
        QVERIFY(model.setDeviceXmppStatus("A", XmppStatusAvailable)); // no change
        QVERIFY(model.setDeviceXmppStatus("C", XmppStatusAvailable));
        QCOMPARE(model.getDeviceInfo("A")->status, DeviceInfoStatus::Ready); // the record at once
        QCOMPARE(changed.count(), 0);
        // Three calls leave two signals, since the repeat for A adds none. QTRY_COMPARE runs the
        // event loop until the count is reached.
        QTRY_COMPARE(changed.count(), 2); // the rows on the next turn of the event loop
        // Signals follow the order in which the devices changed, not the row order: A at row 2
        // comes before C at row 0.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 0);
        QVERIFY(changedRoles(changed, 0).contains(276));
        QCOMPARE(model.getTokensList(), (QStringList{"C", "B", "A"}));

        QVERIFY(!model.setDeviceXmppStatus("nobody", XmppStatusAvailable));

        // A large burst is one layout change.
        QJsonArray many;
        // Three times the limit, so that flushing the burst row by row is out of the question.
        for (int i = 0; i < 3 * DevicesListModel::kRowByRowChangeLimit; ++i)
            many.append(device(QString("t%1").arg(i), "n", i + 1));
        model.setListData(list(many));
        // The layout spy is not cleared, so its count of 1 below also shows that neither the small
        // burst nor the reload changed the layout.
        changed.clear();
        for (int i = 0; i < many.size(); ++i)
            model.setDeviceXmppStatus(QString("t%1").arg(i), XmppStatusAvailable);
        // Announces what is pending at once, so the test need not wait for the event loop.
        model.flushPendingChanges();
        QCOMPARE(layout.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void portalUpdatesAnnounceEveryRole()
    {
        DevicesListModel model;
        model.setListData(abcList());
        model.setSelectedDevice("A");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // A is selected and B is not, yet both rows are announced inside the call: the delay for
        // presence does not hold for portal data. C is left out of this page and keeps its row,
        // since a merge removes just what the removal list names.
        model.updateListData(list({device("A", "alpha 2", 1), device("B", "bravo 2", 2)}));
        QCOMPARE(changed.count(), 2);
        for (int i = 0; i < changed.count(); ++i) {
            QVERIFY(changedRoles(changed, i).contains(DevicesListModel::NameRole));
            QVERIFY(changedRoles(changed, i).contains(DevicesListModel::CompanyNameRole));
            QVERIFY(changedRoles(changed, i).contains(DevicesListModel::DeviceStatusRole));
        }
        QCOMPARE(model.getTokensList(), (QStringList{"C", "B", "A"}));

        changed.clear();
        // A session status is announced at once for an unselected device too, and it names the
        // roles it touches, leaving out the name.
        model.setDeviceSessionStatus("B", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        QCOMPARE(changed.count(), 1);
        QVERIFY(changedRoles(changed, 0).contains(DevicesListModel::DeviceStatusRole));
        QVERIFY(!changedRoles(changed, 0).contains(DevicesListModel::NameRole));
    }

    void sessionStatusOfUnknownDeviceChangesNothing()
    {
        DevicesListModel model;
        model.setListData(abcList());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVERIFY(!model.setDeviceSessionStatus("nobody", RemoteToolType::Takeover, RemoteToolStatus::Connected));
        // QML passes plain integers, so values outside the enums can arrive: here tool 9, and
        // status -4 on the next line.
        model.updateSessionStatus("A", 9, 1); // unknown tool from QML: ignored
        model.updateSessionStatus("A", 0, -4);
        // Still three tools: the unknown number must not have added an entry to the map.
        QCOMPARE(model.getDeviceInfo("A")->toolStatuses.size(), 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(inserted.count(), 0);

        model.updateSessionStatus("A", int(RemoteToolType::RemoteFile), int(RemoteToolStatus::Connecting));
        QCOMPARE(model.getDeviceInfo("A")->status, DeviceInfoStatus::Connecting);
        QCOMPARE(changed.count(), 1);
    }

    void rolesAndGet()
    {
        DevicesListModel model;
        model.setListData(list({device("A", "alpha", 1, {{"friendly_name", "Desk"}})}));
        const QVariantMap row = model.get(0);
        // The map has one entry for each role name, so a role added to roleNames() changes both
        // counts.
        QCOMPARE(row.size(), 21);
        QCOMPARE(model.roleNames().size(), 21);
        // The friendly name wins for display_name, while name still gives the portal's own.
        QCOMPARE(row.value("display_name").toString(), QString("Desk"));
        QCOMPARE(row.value("name").toString(), QString("alpha"));
        QCOMPARE(row.value("id").toInt(), 1);
        QCOMPARE(row.value("company_id").toInt(), 12);
        QCOMPARE(row.value("owner_username").toString(), QString("owner"));
        QCOMPARE(row.value("device_status").toInt(), 0);
        QVERIFY(row.value("takeover_tool_info").toMap().value("enabledQad").toBool());
        QCOMPARE(row.value("users_summary").toString(), QString("owner"));
        QVERIFY(row.value("os_version").toString().isEmpty());

        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, 262), QVariant(QString()));
        QCOMPARE(model.data(first, 274), QVariant(QString()));
        QVERIFY(model.data(first, 279).toMap().contains("active"));
        QVERIFY(!model.data(model.index(1), 0).isValid());
        QVERIFY(!model.data(model.index(-1), 0).isValid());
        // A row past the end still gives a map with every key, but no value behind name, so a
        // script finds the shape it expects.
        const QVariantMap outside = model.get(1);
        QCOMPARE(outside.size(), 21);
        QVERIFY(!outside.value("name").isValid());

        model.setListData(list({device("B", "", 2)}));
        // With an empty name and no friendly name given, the display role falls back to the
        // literal text "{name}".
        QCOMPARE(model.data(model.index(0), 0).toString(), QString("{name}"));
    }

    void badRowsProduceNoBlankRow()
    {
        DevicesListModel model;
        QJsonObject noToken = device("X", "no token", 9);
        noToken.remove("mdm_token");
        // Seven entries, of which two devices come out: the object without a token, the number,
        // the string and the object with a numeric token are skipped, and the second A falls
        // together with the first.
        model.setListData(list({device("A", "first", 1), noToken, device("A", "second", 1), 5, "text",
                                device("B", "bravo", 2), QJsonObject{{"mdm_token", 17}}}));
        QCOMPARE(model.getTokensList(), (QStringList{"B", "A"}));
        QCOMPARE(model.getDeviceInfo("A")->name, QString("second")); // later duplicates overwrite
        // The entries without a usable token must not have left a record under the empty one.
        QCOMPARE(model.getDeviceInfo("")->id, -1);

        // C comes twice in a single merge and must give one row. The removals "" and 4 match no
        // device and are passed over.
        model.updateListData(list({noToken, device("C", "charlie", 3), device("C", "again", 3)}, {"", 4}));
        QCOMPARE(model.getTokensList(), (QStringList{"B", "A", "C"}));
        // addDevice() has the same rule as the lists: no token or no JSON object, no row.
        model.addDevice(fixtures::text(noToken));
        model.addDevice("not json");
        QCOMPARE(model.rowCount(), 3);
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(!model.data(model.index(row), DevicesListModel::MdmTokenRole).toString().isEmpty());
    }

    void textThatIsNotAnObjectEmptiesTheList()
    {
        DevicesListModel model;
        model.setListData(abcList());
        // Connecting is enough for a session to be closed when its device goes; it need not be
        // Connected.
        model.setDeviceSessionStatus("C", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        QSignalSpy closing(&model, &DevicesListModel::sigClosingSession);
        QSignalSpy present(&model, &DevicesListModel::sigDataPresent);
        // Valid JSON but not an object. A full load takes it as a list with no devices, whereas a
        // merge given such text leaves the rows alone.
        model.setListData("[]");
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), QString("C"));
        // An empty result is still announced, so whoever waits for the load is not left waiting.
        QCOMPARE(present.count(), 1);
    }

    void hiddenRecordsAndSimpleSetters()
    {
        DevicesListModel model;
        model.setListData(abcList());
        // With false the device loses its row but its record stays, marked hidden. contains() goes
        // by the row and getDeviceInfo() by the record, so they differ here.
        model.removeDevice("B", false);
        QVERIFY(!model.contains("B"));
        QCOMPARE(model.getDeviceInfo("B")->name, QString("bravo"));
        QVERIFY(model.getDeviceInfo("B")->hidden);
        // The JID of a hidden record can be set, and doing so does not bring its row back.
        QVERIFY(model.setDeviceJid("B", "b2@x"));
        QVERIFY(!model.setDeviceJid("nobody", "x"));
        QCOMPARE(model.getDeviceInfo("B")->jid, QString("b2@x"));

        // A presence for a hidden record gives it its row back at the top.
        QVERIFY(model.setDeviceXmppStatus("B", XmppStatusAvailable));
        QCOMPARE(model.getTokensList(), (QStringList{"B", "C", "A"}));
        QVERIFY(!model.getDeviceInfo("B")->hidden);

        // Starts from a value other than the expected one, so the check below proves that the call
        // wrote to it.
        DeviceInfoStatus status = DeviceInfoStatus::Connected;
        QVERIFY(model.getDeviceInfoStatus("B", status));
        QCOMPARE(status, DeviceInfoStatus::Ready);
        XmppStatus xmpp = XmppStatusNone;
        QVERIFY(!model.getDeviceXmppStatus("nobody", xmpp));
        QVERIFY(model.getDeviceXmppStatus("B", xmpp));
        QCOMPARE(xmpp, XmppStatusAvailable);

        int seen = 0;
        // The callback gets the records by reference, so what it writes shows in the rows without
        // another call.
        model.forEach([&seen](DeviceInfo& d) {
            ++seen;
            d.friendlyName = "renamed";
        });
        QCOMPARE(seen, 3);
        QCOMPARE(model.data(model.index(0), 0).toString(), QString("renamed"));

        model.removeDevice(QStringList{"A", "C"}, true);
        QCOMPARE(model.getTokensList(), QStringList{"B"});
        model.clearDevices();
        QCOMPARE(model.rowCount(), 0);
        // clearDevices() drops the records together with the rows, unlike a removal with false.
        QCOMPARE(model.getDeviceInfo("B")->id, -1);

        QSignalSpy refresh(&model, &DevicesListModel::sigRefresh);
        model.onRefresh();
        QCOMPARE(refresh.count(), 1);
    }

    void immediateUpdateAddsUnknownDevices()
    {
        DevicesListModel model;
        model.setListData(abcList());
        // The token is read from the JSON, not from the first argument, which matches no device
        // here. An unknown device is inserted at the top, while a merge would put it last.
        model.updateDeviceInfo("ignored", fixtures::text(device("Z", "zulu", 26)));
        QCOMPARE(model.getTokensList().first(), QString("Z"));
        model.updateDeviceInfo("", fixtures::text(device("A", "alpha renamed", 1)));
        QCOMPARE(model.getDeviceInfo("A")->name, QString("alpha renamed"));
        QCOMPARE(model.rowCount(), 4);

        // The message must be announced before the call that logs it; QTest also fails the test if
        // it never comes. updateDeviceItem() warns about an unknown device instead of adding it.
        QTest::ignoreMessage(QtWarningMsg, "Unexpected update operation. Device not found. token: nobody");
        DeviceInfo ghost;
        ghost.mdmToken = "nobody";
        model.updateDeviceItem(ghost);
    }

    // A page is read once, on a worker, for the paging and then for the
    // list: reading tells its tokens and pagination and loads nothing; a
    // body that is no page reads as none.
    void readPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isPage");
        QTest::addColumn<QJsonArray>("tokens");
        QTest::addColumn<QJsonValue>("pagination");
        // itemCount is 7 although the page holds four entries: the object is handed on as it
        // stands and not checked against the list.
        const QJsonObject counted{{"itemCount", 7}, {"currentPage", 0}};
        const QJsonArray devices{device("D", "delta", 4), QJsonObject{{"id", 5}}, device("F", "fox", 6),
                                 QJsonObject{{"mdm_token", 8}}};
        // Entries without a token, or with one that is not a string, give null, so position i in
        // the tokens still belongs to device i of the page.
        QTest::newRow("a page") << fixtures::text({{"data", devices}, {"pagination", counted}}) << true
                                << QJsonArray{"D", QJsonValue::Null, "F", QJsonValue::Null} << QJsonValue(counted);
        QTest::newRow("no pagination") << list({device("D", "delta", 4)}) << true << QJsonArray{"D"}
                                       << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("an empty page") << list({}) << true << QJsonArray() << QJsonValue(QJsonValue::Undefined);
        // The last two columns are fillers in the rows that are no page: readPage() returns before
        // it compares them.
        QTest::newRow("no data list") << QString(R"({"data": {"D": 1}})") << false << QJsonArray() << QJsonValue();
        QTest::newRow("not an object") << QString("[1, 2]") << false << QJsonArray() << QJsonValue();
        QTest::newRow("not JSON") << QString(R"({"data": [)") << false << QJsonArray() << QJsonValue();
        QTest::newRow("empty") << QString() << false << QJsonArray() << QJsonValue();
    }

    void readPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, isPage);
        DevicesListModel model;
        model.setListData(abcList());
        QSignalSpy updated(&model, &DevicesListModel::sigDataUpdated);
        // The caller owns the page. Its result is delivered through the event loop, so isRead is
        // still false here and the spies below are connected in time.
        const std::unique_ptr<QObject> page(model.readPage(text));
        QVERIFY(page);
        QVERIFY(!page->property("isRead").toBool());
        // The page is known here as a plain QObject, so its signals are named as strings and its
        // state is read through properties.
        QSignalSpy scanned(page.get(), SIGNAL(scanned()));
        QSignalSpy read(page.get(), SIGNAL(read()));
        QVERIFY(read.wait());
        QVERIFY(page->property("isRead").toBool());
        // What the paging needs is told first.
        QCOMPARE(scanned.count(), 1);
        QVERIFY(page->property("isScanned").toBool());
        QCOMPARE(page->property("isPage").toBool(), isPage);
        // Reading must not touch the list: the three devices of abcList() are still there and no
        // update was reported.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(updated.count(), 0);
        if (!isPage)
            return;
        QTEST(page->property("tokens").toJsonArray(), "tokens");
        QTEST(page->property("pagination").toJsonValue(), "pagination");
    }

    // Waits for a page to be read and hands it over. It takes arguments, so QTest does not run it
    // as a test although it stands among the slots.
    static std::unique_ptr<QObject> readPage(DevicesListModel& model, const QString& text)
    {
        std::unique_ptr<QObject> page(model.readPage(text));
        // The spy is connected before isRead is looked at, and wait() is skipped for a page
        // already read, since its signal would not come again.
        QSignalSpy read(page.get(), SIGNAL(read()));
        if (!page->property("isRead").toBool())
            read.wait();
        return page;
    }

    // Each row gives back its device's whole portal object, whichever way
    // its page came: read on the worker or handed over as text.
    void everyRowGivesBackItsWholeObject()
    {
        QJsonArray devices;
        for (int i = 0; i < 60; ++i) {
            // The names hold a non-ASCII letter, quotes and braces, and extra nests an array and
            // an object, so finding where a device ends takes more than counting brackets.
            devices.append(device(QString("t%1").arg(i), QString("n\u00e9 %1 \"q\" {x}").arg(i), i + 1,
                                  {{"extra", QJsonArray{i, QString("v%1").arg(i), QJsonObject{{"k", i % 2 == 0}}}},
                                   {"xmpp_online", i % 3}}));
        }
        // Compact, and as a portal may write it: spaced out, keys unsorted,
        // a second list member before "data".
        QString spaced = QString::fromUtf8(QJsonDocument(QJsonObject{{"data", devices}}).toJson(QJsonDocument::Indented));
        // Relies on the single space that indented output puts after a colon. The added member
        // holds a "]" inside a string, which must not be taken for the end of a list.
        spaced.replace("\"mdm_token\": ", "\"zz\": [1, {\"a\": \"]\"}], \"mdm_token\": ");
        // Position 1 is right behind the opening brace, so "info" comes before "data".
        spaced.insert(1, "\"info\": [\"x\"], ");
        // Two texts, each loaded in two ways: four runs over the same 60 devices.
        for (const QString& text : {list(devices), spaced})
        for (const bool onWorker : {true, false}) {
            DevicesListModel model;
            if (onWorker)
                model.loadPage(readPage(model, text).get(), true);
            else
                model.setListData(text);
            QCOMPARE(model.rowCount(), 60);
            for (int row = 0; row < model.rowCount(); ++row) {
                // Rows are in reverse, so row 0 is device 59 and row 59 is device 0.
                QJsonObject given = devices.at(59 - row).toObject();
                if (text != list(devices))
                    given.insert("zz", QJsonArray{1, QJsonObject{{"a", "]"}}});
                const QString json = model.data(model.index(row), DevicesListModel::DeviceInfoJsonRole).toString();
                QCOMPARE(QJsonDocument::fromJson(json.toUtf8()).object(), given);
                // Beyond equal content the text itself must match fixtures::text(), so the spacing
                // and key order of the portal's text do not show through.
                QCOMPARE(json, fixtures::text(given));
            }
        }
    }

    void loadPageReplacesOrMerges()
    {
        DevicesListModel model;
        model.setListData(abcList());
        model.setDeviceSessionStatus("C", RemoteToolType::Takeover, RemoteToolStatus::Connecting);
        QSignalSpy updated(&model, &DevicesListModel::sigDataUpdated);
        QSignalSpy present(&model, &DevicesListModel::sigDataPresent);
        QSignalSpy closing(&model, &DevicesListModel::sigClosingSession);

        // B is updated, D is added and A is removed: 3 + 1 - 1 leaves three rows.
        const auto merged = readPage(model, list({device("B", "bravo 2", 2), device("D", "delta", 4)}, {"A"}));
        model.loadPage(merged.get(), false);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.getDeviceInfo("B")->name, QString("bravo 2"));
        QCOMPARE(model.getTokensList().last(), QString("D"));
        QVERIFY(!model.contains("A"));

        // A page loads once; what is not a page, or not read yet, loads nothing.
        const char* refused = "loadPage: the page is not read, no page, or was loaded before";
        // Each ignoreMessage() covers one message, so it is repeated before every refused call.
        QTest::ignoreMessage(QtWarningMsg, refused);
        model.loadPage(merged.get(), false);
        QTest::ignoreMessage(QtWarningMsg, refused);
        model.loadPage(readPage(model, "[]").get(), false);
        // No event loop runs between readPage() and loadPage(), so this page is certain to be
        // unread.
        const std::unique_ptr<QObject> unread(model.readPage(list({device("Z", "zulu", 26)})));
        QTest::ignoreMessage(QtWarningMsg, refused);
        model.loadPage(unread.get(), false);
        QTest::ignoreMessage(QtWarningMsg, "loadPage: not a device page");
        QObject other;
        model.loadPage(&other, true);
        QTest::ignoreMessage(QtWarningMsg, "loadPage: not a device page");
        model.loadPage(nullptr, true);
        // The counts still stand at the one merge from above: a refused page reports neither an
        // update nor a load.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(present.count(), 0);
        QCOMPARE(model.rowCount(), 3);

        const auto replacing = readPage(model, list({device("E", "echo", 5)}));
        model.loadPage(replacing.get(), true);
        QCOMPARE(present.count(), 1);
        QCOMPARE(model.getTokensList(), QStringList{"E"});
        // The merge left C and its session alone, and A had no session to close, so the one signal
        // comes from this replacing load.
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toString(), QString("C"));
    }

    // A page the script owns goes with the script's last hold on it, though
    // a function connected to it names it: after its last signal the page
    // lets its listeners go, and with them the body text in their scope.
    void aReadPageGoesWithTheScriptsLastHold()
    {
        DevicesListModel model;
        QJSEngine engine;
        // A QPointer turns null when the object is deleted, so the test can watch the page without
        // holding it.
        const QPointer<QObject> page = model.readPage(list({device("A", "alpha", 1)}));
        // The function refers to the page and is connected to the page's own signal, so the two
        // hold each other until the connection is let go.
        QJSValue listen = engine.evaluate(
            "(function (page, seen) { page.read.connect(function () { seen.read = page.isRead; }); })");
        QJSValue seen = engine.newObject();
        listen.call({engine.newQObject(page), seen});
        QTRY_VERIFY(seen.property("read").toBool());
        // A QJSValue held in C++ keeps its object from being collected, so both must be dropped
        // before collecting.
        listen = QJSValue();
        seen = QJSValue();
        // Each try collects, delivers the deferred deletes that plain event processing may leave
        // queued, and then looks whether the page is gone.
        QTRY_VERIFY((engine.collectGarbage(), QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
                     page.isNull()));
    }

    // A page still being read when its list goes away is dropped quietly.
    void aPageOutlivesNoModel()
    {
        // Declared outside the block so that it outlives the model. The test deletes the page, so
        // the model must not do so in its destructor.
        std::unique_ptr<QObject> page;
        {
            DevicesListModel model;
            page.reset(model.readPage(list({device("A", "alpha", 1)})));
        }
        // Gives a late result from the worker time to arrive; isRead must stay false even then.
        QTest::qWait(20);
        QVERIFY(!page->property("isRead").toBool());
    }

    void passesTheModelTester()
    {
        DevicesListModel model;
        // The tester follows the model's signals and checks its consistency at each, so most steps
        // below need no checks of their own.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setListData(abcList());
        model.setSelectedDevice("A");
        model.setDeviceXmppStatus("A", XmppStatusAvailable);
        model.setDeviceXmppStatus("B", XmppStatusAvailable);
        model.flushPendingChanges();
        QJsonArray many;
        for (int i = 0; i < 60; ++i)
            many.append(device(QString("m%1").arg(i), QString("m%1").arg(i), 100 + i));
        // Leaves 62 rows: A and B, plus the 60 new devices.
        model.updateListData(list(many, {"C"}));
        for (int i = 0; i < 60; ++i)
            model.setDeviceXmppStatus(QString("m%1").arg(i), XmppStatusAvailable);
        model.flushPendingChanges();
        model.setDeviceSessionStatus("B", RemoteToolType::Takeover, RemoteToolStatus::Connected);

        // A large page among existing rows is one insertion at the end; the
        // rows still come in reverse.
        QJsonArray page;
        // Twice the limit, so this page is too large to be handled row by row.
        for (int i = 0; i < 2 * DevicesListModel::kRowByRowChangeLimit; ++i)
            page.append(device(QString("p%1").arg(i), QString("p%1").arg(i), 1000 + i));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const int before = model.rowCount();
        model.updateListData(list(page));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // The insertion starts at the old row count, 62, and covers the whole page, so existing
        // rows keep their numbers.
        QCOMPARE(inserted.at(0).at(1).toInt(), before);
        QCOMPARE(inserted.at(0).at(2).toInt(), before + page.size() - 1);
        QCOMPARE(model.rowCount(), before + page.size());
        // p0 is the first device of the page and ends up last, so the page is reversed within its
        // own block.
        QCOMPARE(model.getTokensList().last(), QString("p0"));

        model.removeDevice("m3", false);
        // m3 is hidden at this point, and its own record is passed in to give it a row again, now
        // at row 1.
        model.insertDevice(1, *model.getDeviceInfo("m3"));
        model.updateDeviceItemFast({*model.getDeviceInfo("m4"), *model.getDeviceInfo("m5")});
        model.setListData(list({device("A", "alpha", 1)}));
        model.clearDevices();
        // The tester records a failure without leaving this function, so the result is asked for
        // at the end.
        QVERIFY(!QTest::currentTestFailed());
    }
};

KV_TEST_MAIN_CORE(TestDevicesListModel)
#include "tst_deviceslistmodel.moc"
