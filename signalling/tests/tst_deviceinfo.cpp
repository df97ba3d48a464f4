/*
 * Checks how a device record turns tool states and XMPP presence into one status, an active flag
 * per tool and a line naming its user. Tests write the inputs straight into the fields and then
 * call recalculateStatuses(), which derives the status and flags from them. Further tests cover
 * what a fresh record takes over from an old one and which fields count when two records are
 * compared. Copied records share their tool infos through shared pointers, so a recalculation on
 * one shows in the other; the comparison test has to work around that.
 */
#include "signalling/devices/DeviceInfo.h"
#include "testsupport/TestMain.h"

using TS = RemoteToolStatus;
// QFETCH and addColumn() carry the columns through QVariant, which needs both enums declared as
// metatypes.
Q_DECLARE_METATYPE(RemoteToolStatus)
Q_DECLARE_METATYPE(DeviceInfoStatus)

class TestDeviceInfo : public QObject {
    Q_OBJECT

    static bool active(const DeviceInfo& d, RemoteToolType tool) { return d.toolInfos.value(tool)->active; }

private slots:
    // The rows fix an order of precedence: a Disconnected tool decides the status first, then a
    // Connecting one, then a Connected one; only when both tools are Ready does presence choose
    // between Ready and Offline. A flag needs presence and a Ready tool, and a Connecting tool
    // clears all three.
    void statusFromToolsAndPresence_data()
    {
        QTest::addColumn<RemoteToolStatus>("takeover");
        QTest::addColumn<RemoteToolStatus>("file");
        QTest::addColumn<int>("xmpp");
        QTest::addColumn<DeviceInfoStatus>("status");
        QTest::addColumn<QVector<bool>>("activeFlags"); // takeover, file, device info

        QTest::newRow("ready online") << TS::Ready << TS::Ready << 1 << DeviceInfoStatus::Ready
                                      << QVector<bool>{true, true, true};
        QTest::newRow("any non-zero presence") << TS::Ready << TS::Ready << 8 << DeviceInfoStatus::Ready
                                               << QVector<bool>{true, true, true};
        QTest::newRow("ready offline") << TS::Ready << TS::Ready << 0 << DeviceInfoStatus::Offline
                                       << QVector<bool>{false, false, false};
        QTest::newRow("connected+connecting") << TS::Connected << TS::Connecting << 1
                                              << DeviceInfoStatus::Connecting << QVector<bool>{false, false, false};
        QTest::newRow("disconnected+connecting") << TS::Disconnected << TS::Connecting << 1
                                                 << DeviceInfoStatus::Disconnected
                                                 << QVector<bool>{false, false, false};
        QTest::newRow("takeover connected") << TS::Connected << TS::Ready << 1 << DeviceInfoStatus::Connected
                                            << QVector<bool>{false, true, true};
        // A lost presence does not end a running session: the status stays Connected while every
        // flag drops.
        QTest::newRow("connected without presence") << TS::Connected << TS::Ready << 0
                                                    << DeviceInfoStatus::Connected
                                                    << QVector<bool>{false, false, false};
        QTest::newRow("disconnected+connected") << TS::Connected << TS::Disconnected << 1
                                                << DeviceInfoStatus::Disconnected
                                                << QVector<bool>{false, false, true};
    }

    void statusFromToolsAndPresence()
    {
        QFETCH(RemoteToolStatus, takeover);
        QFETCH(RemoteToolStatus, file);
        QFETCH(int, xmpp);
        QFETCH(DeviceInfoStatus, status);
        QFETCH(QVector<bool>, activeFlags);

        DeviceInfo d;
        d.toolStatuses[RemoteToolType::Takeover] = takeover;
        d.toolStatuses[RemoteToolType::RemoteFile] = file;
        // The cast lets a row use a number such as 8, as any non-zero value counts as present.
        d.xmppStatus = XmppStatus(xmpp);
        d.recalculateStatuses();
        QCOMPARE(d.status, status);
        QCOMPARE(active(d, RemoteToolType::Takeover), activeFlags[0]);
        QCOMPARE(active(d, RemoteToolType::RemoteFile), activeFlags[1]);
        QCOMPARE(active(d, RemoteToolType::RemoteDeviceInfo), activeFlags[2]);
    }

    void defaultsHoldThreeToolsAndPortalDefaults()
    {
        const DeviceInfo d;
        // -1 marks a record that was never filled; the JSON parser gives 0 for a missing id
        // instead.
        QCOMPARE(d.id, -1);
        QCOMPARE(d.companyId, -1);
        QCOMPARE(d.status, DeviceInfoStatus::Offline);
        QCOMPARE(d.toolStatuses.size(), 3);
        QCOMPARE(d.toolInfos.size(), 3);
        QVERIFY(std::dynamic_pointer_cast<DeviceInfo::TakeoverToolInfo>(d.toolInfos.value(RemoteToolType::Takeover)));
        const QVariantMap takeover = d.toolInfos.value(RemoteToolType::Takeover)->toVariant();
        // QVariantMap returns its keys sorted, so the expected names are in alphabetical order.
        QCOMPARE(takeover.keys(), (QStringList{"active", "enabled", "enabledQad", "is_support_new_hux_takeover",
                                               "lumov_version"}));
        QCOMPARE(d.toolInfos.value(RemoteToolType::RemoteFile)->toVariant().keys(),
                 (QStringList{"active", "enabled"}));
    }

    void statusNames()
    {
        QCOMPARE(DeviceInfoStatusToString(DeviceInfoStatus::Offline), "Offline");
        QCOMPARE(DeviceInfoStatusToString(DeviceInfoStatus::Online), "Online");
        QCOMPARE(DeviceInfoStatusToString(DeviceInfoStatus::Disconnected), "Disconnected");
        // Numbers outside the enum give an empty name.
        QCOMPARE(DeviceInfoStatusToString(DeviceInfoStatus(6)), "");
        QCOMPARE(DeviceInfoStatusToString(DeviceInfoStatus(-1)), "");
    }

    // The fresh record stands for a reload of the same device. It takes status, presence and tool
    // states from the old one, but keeps its own jid and enabled flag, which come from the portal.
    void takeOverRunTimeStateKeepsPortalData()
    {
        DeviceInfo old;
        old.mdmToken = "t";
        old.jid = "old@x";
        old.xmppStatus = XmppStatusAvailable;
        old.toolStatuses[RemoteToolType::Takeover] = TS::Connected;
        old.recalculateStatuses();

        DeviceInfo fresh;
        fresh.mdmToken = "t";
        fresh.jid = "new@x";
        fresh.name = "fresh";
        fresh.toolInfos.value(RemoteToolType::Takeover)->enabled = true;
        fresh.applyStatesFromDevice(old);

        QCOMPARE(fresh.status, DeviceInfoStatus::Connected);
        QCOMPARE(fresh.xmppStatus, XmppStatusAvailable);
        QCOMPARE(fresh.toolStatuses.value(RemoteToolType::Takeover), TS::Connected);
        // The flags fit the state taken over: the file tool is Ready on a present device and so
        // active, while the takeover tool is Connected and so not.
        QVERIFY(active(fresh, RemoteToolType::RemoteFile));
        QVERIFY(!active(fresh, RemoteToolType::Takeover));
        QCOMPARE(fresh.jid, QString("new@x"));
        QVERIFY(fresh.toolInfos.value(RemoteToolType::Takeover)->enabled);

        fresh.applyStatesFromDevice(fresh); // itself: nothing happens
        QCOMPARE(fresh.status, DeviceInfoStatus::Connected);
    }

    void dataEqualityIgnoresRunTimeStateButNotToolFlags()
    {
        DeviceInfo a;
        a.mdmToken = "t";
        a.sessions.push_back({"u", true, false, QDateTime::fromSecsSinceEpoch(100)});
        DeviceInfo b = a;
        // The copy above still points to a's tool infos. Without its own set, b would change along
        // with a at the later recalculation, and the two would still compare equal.
        b.toolInfos = DeviceInfo().toolInfos; // own tool infos, same flags
        QVERIFY(a.isEqualData(b));

        // None of these four fields takes part in the comparison. The tool state is changed
        // without a recalculation, so the active flags, which do take part, stay as they were.
        b.xmppOnline = true;
        b.portalJson = PortalJson::of("{}");
        b.toolStatuses[RemoteToolType::Takeover] = TS::Connected;
        b.hidden = true;
        QVERIFY(a.isEqualData(b));

        b.sessions[0].logonTime = QDateTime::fromSecsSinceEpoch(101);
        QVERIFY(!a.isEqualData(b));
        // Puts the sessions back, so that the next difference can come from the tool flags alone.
        b.sessions = a.sessions;

        a.xmppStatus = XmppStatusAvailable;
        a.recalculateStatuses(); // a's tools become active
        QVERIFY(!a.isEqualData(b));

        // Starts again from two equal records that differ in nothing but the takeover version set
        // next.
        a = DeviceInfo();
        b = DeviceInfo();
        std::static_pointer_cast<DeviceInfo::TakeoverToolInfo>(b.toolInfos.value(RemoteToolType::Takeover))
            ->lumovVersion = "2";
        QVERIFY(!a.isEqualData(b));
    }

    void copiesShareToolInfos()
    {
        DeviceInfo a;
        DeviceInfo copy = a;
        copy.xmppStatus = XmppStatusAvailable;
        copy.recalculateStatuses();
        // Only the copy was recalculated, yet the original's flag is set, because both hold the
        // same tool info object.
        QVERIFY(active(a, RemoteToolType::Takeover));
    }

    void usersSummary_data()
    {
        QTest::addColumn<int>("xmpp");
        QTest::addColumn<QVariantList>("sessions"); // name, active, console triples
        QTest::addColumn<QString>("loggedIn");
        QTest::addColumn<QString>("summary");

        // B is the console user and is named; A and C are the other active users, hence (+2).
        // Offline, the same sessions and the logged-in name are left out and the owner stands
        // alone.
        const QVariantList abc{"A", true, false, "B", true, true, "C", true, false};
        QTest::newRow("offline keeps owner only") << 0 << abc << "x" << "own";
        QTest::newRow("console user wins, two more active") << 1 << abc << "" << QString::fromUtf8("own » B (+2)");
        QTest::newRow("active user") << 1 << QVariantList{"A", false, false, "D", true, false} << ""
                                     << QString::fromUtf8("own › D");
        // A and E are both console sessions, and the last one is named even though it is not
        // active. The mark » goes with a console or logged-in user, › with a merely active one.
        QTest::newRow("later console wins") << 1 << QVariantList{"A", false, true, "E", false, true} << ""
                                            << QString::fromUtf8("own » E");
        QTest::newRow("logged-in user") << 1 << QVariantList{} << "lu" << QString::fromUtf8("own » lu");
        QTest::newRow("nobody") << 1 << QVariantList{} << "" << QString::fromUtf8("own ‹› No active users");
        // With no console session the last active user, F, is named and A is counted as (+1).
        QTest::newRow("two active, none named console") << 1 << QVariantList{"A", true, false, "F", true, false}
                                                        << "" << QString::fromUtf8("own › F (+1)");
    }

    void usersSummary()
    {
        QFETCH(int, xmpp);
        QFETCH(QVariantList, sessions);
        QFETCH(QString, loggedIn);
        QFETCH(QString, summary);

        DeviceInfo d;
        d.ownerUsername = "own";
        d.loggedInUser = loggedIn;
        // Reads whole triples only; the empty braces leave the logon time unset.
        for (int i = 0; i + 2 < sessions.size(); i += 3)
            d.sessions.push_back({sessions[i].toString(), sessions[i + 1].toBool(), sessions[i + 2].toBool(), {}});
        d.xmppStatus = XmppStatus(xmpp);
        d.recalculateStatuses();
        QCOMPARE(d.usersSummary(), summary);
    }

    void separatorsAreTheExactCharacters()
    {
        DeviceInfo d;
        d.xmppStatus = XmppStatusAvailable;
        d.recalculateStatuses();
        // The owner name is empty here, so the text begins with the space that would follow it.
        // The escapes pin the code points whatever encoding the source is read in.
        QCOMPARE(d.usersSummary(), QString(QStringLiteral(" \u2039\u203A No active users")));
        d.loggedInUser = "u";
        QCOMPARE(d.usersSummary(), QString(QStringLiteral(" \u00BB u")));
    }
};

KV_TEST_MAIN_CORE(TestDeviceInfo)
#include "tst_deviceinfo.moc"
