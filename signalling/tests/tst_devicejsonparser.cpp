/*
 * Checks how the portal's JSON becomes DeviceInfo records, owner and company data, and lists of
 * device-group tokens. Most cases go through parse(), which takes text to a JSON object and the
 * object to a device, so both steps are covered together. The rule behind many cases is that a bad
 * value costs its own field and nothing else: a wrong type or an impossible number gives the
 * default while the rest is still read. Values are not converted between JSON types, except that a
 * logon time may also be a string of digits.
 */
#include "signalling/devices/DeviceJsonParser.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>

class TestDeviceJsonParser : public QObject {
    Q_OBJECT

    static DeviceInfo parse(const QByteArray& json)
    {
        return DeviceJsonParser::parseDeviceInfo(DeviceJsonParser::strToQJsonObject(QString::fromUtf8(json)));
    }
    static std::shared_ptr<DeviceInfo::TakeoverToolInfo> takeover(const DeviceInfo& d)
    {
        return std::dynamic_pointer_cast<DeviceInfo::TakeoverToolInfo>(d.toolInfos.value(RemoteToolType::Takeover));
    }

private slots:
    void readsEveryField()
    {
        const DeviceInfo d = parse(R"({"id": 41, "id_owner": 3, "name": "mac-41", "os_type": 4,
            "mdm_token": "tok", "lock_type": 2, "friendly_name": "Front desk", "agent_version": "5.1",
            "login_on_xmpp": "tok@x", "http_online": 1, "xmpp_online": 2, "extra": [1, 2],
            "owner": {"id": 9, "username": "ann", "email": "a@x"},
            "company": {"id": 12, "name": "Acme", "email": "c@x", "subdomain": "acme"}})");
        QCOMPARE(d.id, 41);
        QCOMPARE(d.idOwner, 3);
        QCOMPARE(d.name, QString("mac-41"));
        QCOMPARE(d.osType, 4);
        QCOMPARE(d.mdmToken, QString("tok"));
        QCOMPARE(d.lockType, 2);
        QCOMPARE(d.friendlyName, QString("Front desk"));
        QCOMPARE(d.agentVersion, QString("5.1"));
        QCOMPARE(d.jid, QString("tok@x"));
        QCOMPARE(d.ownerId, 9);
        QCOMPARE(d.ownerUsername, QString("ann"));
        QCOMPARE(d.ownerEmail, QString("a@x"));
        QCOMPARE(d.companyId, 12);
        QCOMPARE(d.companyName, QString("Acme"));
        QCOMPARE(d.companyEmail, QString("c@x"));
        QCOMPARE(d.companySubdomain, QString("acme"));
        QVERIFY(d.httpOnline);
        QVERIFY(d.xmppOnline);
        // The hint "xmpp_online" sets xmppOnline alone. Presence stays at none, and so the status
        // is Offline even for a device the portal calls online.
        QCOMPARE(d.xmppStatus, XmppStatusNone);
        QCOMPARE(d.status, DeviceInfoStatus::Offline);
        const QJsonObject json = QJsonDocument::fromJson(d.deviceJson().toUtf8()).object();
        // "extra" has no field of its own, yet survives in the text kept with the device.
        QCOMPARE(json.value("extra").toArray().size(), 2); // the whole object, compact
        QVERIFY(!d.deviceJson().contains('\n'));
    }

    // Bit 0 of "tools" enables remote control and bit 1 enables qad: 3 is 1 + 2 and sets both,
    // while 4 sets neither. The string "3" is not a number and counts as 0.
    void toolsBits_data()
    {
        QTest::addColumn<QByteArray>("tools");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("qad");
        QTest::newRow("3") << QByteArray("3") << true << true;
        QTest::newRow("2") << QByteArray("2") << false << true;
        QTest::newRow("1") << QByteArray("1") << true << false;
        QTest::newRow("high bits ignored") << QByteArray("4") << false << false;
        QTest::newRow("string") << QByteArray("\"3\"") << false << false;
    }

    void toolsBits()
    {
        QFETCH(QByteArray, tools);
        QFETCH(bool, enabled);
        QFETCH(bool, qad);
        const DeviceInfo d = parse("{\"tools\": " + tools + "}");
        QCOMPARE(takeover(d)->enabled, enabled);
        QCOMPARE(takeover(d)->enabledQad, qad);
        // There is no separate JSON key for this in the input; it follows bit 1 as well.
        QCOMPARE(takeover(d)->isSupportNewHuxTakeover, qad);
        QCOMPARE(d.toolInfos.value(RemoteToolType::RemoteFile)->enabled, enabled); // follows remote control
        QVERIFY(!d.toolInfos.value(RemoteToolType::RemoteDeviceInfo)->enabled);
    }

    // A hint is on for a number above zero, so -1 is off, and true is off because it is a boolean.
    void onlineHints_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("online");
        QTest::newRow("true is not a number") << QByteArray("true") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("-1") << QByteArray("-1") << false;
        QTest::newRow("string") << QByteArray("\"1\"") << false;
    }

    void onlineHints()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, online);
        const DeviceInfo d = parse("{\"xmpp_online\": " + value + ", \"http_online\": " + value + "}");
        QCOMPARE(d.xmppOnline, online);
        QCOMPARE(d.httpOnline, online);
    }

    // The name is looked up in order: a console session, then the last active session, then
    // "logged_in_user", which counts only when "current_engaged_user" is true.
    void loggedInUser_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("user");
        QTest::newRow("console wins") << QByteArray(R"({"sessions": [{"user_name": "a", "is_active": true},
            {"user_name": "b", "is_active": true, "is_console": true}], "logged_in_user": "z",
            "current_engaged_user": true})") << "b";
        // a and c are active and the later one wins; d has no "is_active" and is passed over.
        QTest::newRow("last active") << QByteArray(R"({"sessions": [{"user_name": "a", "is_active": true},
            {"user_name": "c", "is_active": true}, {"user_name": "d"}]})") << "c";
        // The number 1 does not count as true, so this session is inactive and no name is found.
        QTest::newRow("booleans only") << QByteArray(R"({"sessions": [{"user_name": "a", "is_active": 1}]})")
                                       << "";
        QTest::newRow("engaged user") << QByteArray(R"({"logged_in_user": "z", "current_engaged_user": true})")
                                      << "z";
        QTest::newRow("not engaged") << QByteArray(R"({"logged_in_user": "z"})") << "";
    }

    void loggedInUser()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, user);
        QCOMPARE(parse(json).loggedInUser, user);
    }

    void logonTimeAsNumberOrDigits()
    {
        const DeviceInfo number = parse(R"({"sessions": [{"user_name": "a", "logon_time": 1700000000}]})");
        const DeviceInfo digits = parse(R"({"sessions": [{"user_name": "a", "logon_time": "1700000000"}]})");
        const DeviceInfo other = parse(R"({"sessions": [{"user_name": "a", "logon_time": {"x": 1}}]})");
        QCOMPARE(number.sessions.at(0).logonTime, QDateTime::fromSecsSinceEpoch(1700000000));
        // Checked apart from the value, because QDateTime compares moments in time: a UTC time for
        // the same second would pass the line above.
        QCOMPARE(number.sessions.at(0).logonTime.timeSpec(), Qt::LocalTime);
        QCOMPARE(digits.sessions.at(0).logonTime, number.sessions.at(0).logonTime);
        // A value that is neither a number nor digits gives second 0, not an invalid time.
        QCOMPARE(other.sessions.at(0).logonTime, QDateTime::fromSecsSinceEpoch(0));
    }

    void textThatIsNotAnObject()
    {
        // The expected message must match exactly and must appear, or QtTest fails the test; the
        // line has to come before the call that logs it.
        QTest::ignoreMessage(QtDebugMsg, "Document is not an object");
        const QJsonObject object = DeviceJsonParser::strToQJsonObject("[1, 2, 3]");
        QVERIFY(object.isEmpty());
        const DeviceInfo d = DeviceJsonParser::parseDeviceInfo(object);
        // Parsing an empty object overwrites the -1 defaults of a new DeviceInfo with 0.
        QCOMPARE(d.id, 0);
        QCOMPARE(d.ownerId, 0);
        QCOMPARE(d.companyId, 0);
        QCOMPARE(d.deviceJson(), QString("{}"));

        QTest::ignoreMessage(QtDebugMsg, "Invalid JSON...\n");
        QVERIFY(DeviceJsonParser::strToQJsonObject("{\"id\": ").isEmpty());
    }

    void wrongTypesAndExtremesDegradeToDefaults()
    {
        // Each field is wrong in its own way: 1e300 does not fit an int, 1.5 is not a whole number
        // and so sets no tool bit, and the string "true" is not a boolean, so the engaged user is
        // ignored.
        const DeviceInfo d = parse(R"({"id": "5", "id_owner": [1], "name": 7, "os_type": 1e300,
            "mdm_token": {"a": 1}, "lock_type": -1e300, "tools": 1.5, "friendly_name": null,
            "owner": "ann", "company": [1, 2], "sessions": {"user_name": "a"},
            "logged_in_user": 5, "current_engaged_user": "true", "xmpp_online": "1"})");
        QCOMPARE(d.id, 0);
        QCOMPARE(d.idOwner, 0);
        QVERIFY(d.name.isEmpty());
        QCOMPARE(d.osType, 0);
        QVERIFY(d.mdmToken.isEmpty());
        QCOMPARE(d.lockType, 0);
        QVERIFY(!takeover(d)->enabled);
        QCOMPARE(d.ownerId, 0);
        QCOMPARE(d.companyId, 0);
        QVERIFY(d.sessions.empty());
        QVERIFY(d.loggedInUser.isEmpty());
        QVERIFY(!d.xmppOnline);

        // Seconds must still fit 64 bits once turned into milliseconds. -9.2e18 fits as it stands
        // but not times 1000, and the 17-digit string would reach about 1e20; both fall back to 0.
        const DeviceInfo times = parse(R"({"sessions": [{"logon_time": 1e300}, {"logon_time": "99999999999999999"},
            {"logon_time": -9.2e18}, "not an object", 5]})");
        // The string and the number 5 are no session objects, but they keep their places as empty
        // sessions, so the count stays at five.
        QCOMPARE(times.sessions.size(), size_t(5));
        for (const SessionInfo& s : times.sessions)
            QCOMPARE(s.logonTime, QDateTime::fromSecsSinceEpoch(0));
    }

    void hugeSessionArray()
    {
        QJsonArray sessions;
        for (int i = 0; i < 50000; ++i)
            sessions.append(QJsonObject{{"user_name", QString::number(i)}, {"is_active", true}});
        const DeviceInfo d = DeviceJsonParser::parseDeviceInfo(QJsonObject{{"sessions", sessions}});
        QCOMPARE(d.sessions.size(), size_t(50000));
        // All sessions are active and none is a console, so the last one gives the name; counting
        // from 0, that is 49999.
        QCOMPARE(d.loggedInUser, QString("49999"));
    }

    void ownerAndCompanyAlone()
    {
        QCOMPARE(DeviceJsonParser::parseOwnerInfo({}).id, 0);
        const auto company = DeviceJsonParser::parseCompanyInfo(QJsonObject{{"id", 3}, {"subdomain", "s"}});
        QCOMPARE(company.id, 3);
        QCOMPARE(company.subdomain, QString("s"));
        // A record that was never parsed holds -1, while parsing an empty object above gave 0, so
        // the two can be told apart.
        QCOMPARE(DeviceJsonParser::OwnerInfo().id, -1);
        QCOMPARE(DeviceJsonParser::CompanyInfo().id, -1);
    }

    void deviceGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("tokens in order") << R"({"tokens": ["b", "a"]})" << QStringList{"b", "a"};
        // An element that is no string keeps its position as an empty token, so the list is as
        // long as the array.
        QTest::newRow("non-string element") << R"({"tokens": ["a", 5, null]})" << QStringList{"a", "", ""};
        QTest::newRow("no tokens") << R"({"ids": [1]})" << QStringList{};
        QTest::newRow("tokens not an array") << R"({"tokens": "a"})" << QStringList{};
        QTest::newRow("empty array") << R"({"tokens": []})" << QStringList{};
    }

    void deviceGroups()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(DeviceJsonParser::parseDeviceGroup(text), tokens);
    }
};

KV_TEST_MAIN_CORE(TestDeviceJsonParser)
#include "tst_devicejsonparser.moc"
