// Portal server events in the console's own application object with its
// QML shell: each notification becomes calls of the QML portal services'
// server functions, which the shell's event manager reports, JID updates
// and the bridge's client-settings notice.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"

#include "portal/bridge/JsTransport.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "testsupport/LogCapture.h"

using namespace devicelisttest;
using consoletest::WAIT_MS;

namespace {

// Text that is not JSON, or whose top level is not an object, gives an empty object and no error.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// "function {argument}" per call.
QStringList callsOf(const ServerCalls& calls)
{
    // QJsonObject keeps its keys sorted, so expected texts must be compact and have their keys in
    // alphabetical order, whatever order the notification came in.
    QStringList texts;
    for (int i = 0; i < calls.count(); ++i)
        texts.append(calls.names().at(i) + ' ' +
                     QString::fromUtf8(QJsonDocument(calls.argument(i)).toJson(QJsonDocument::Compact)));
    return texts;
}

// Builds a message carrying two different bodies, to pin down which one the handler reads.
// "ignored" is no JSON and would be handled as {}, so the "server event" row passes only if the
// body of the QXmpp base class, set by the qualified call, is used.
QadMessage serverMessage(const QString& command, const QString& body)
{
    QadMessage message;
    message.setCommand(command);
    message.setBody(QStringLiteral("ignored"));
    message.QXmppMessage::setBody(body);
    return message;
}

} // namespace

// The slots drive one application's controller directly, without a server: a notification or
// message goes in, and ServerCalls and the log show what came out. Each check takes a new
// ServerCalls, and clears the log first where it reads it, so that earlier rows do not count.
// jidEntries() is the one slot that signs in, and it signs out again before it ends.
class TestConsoleServerEvents : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    // Created in initTestCase() just before init(), so that it also captures what the application
    // logs while starting.
    std::unique_ptr<testsupport::LogCapture> m_log;

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(application().init(QString()));
        // The event manager comes with the QML shell, and
        // groupLinksReachThePortalServiceWithTheirIds() listens to its signal, so going on without
        // it would be pointless.
        QVERIFY(appEventManager());
    }

    // The calls column is the complete list in order, so an extra call fails a row as much as a
    // missing one. An empty warning means that no complaint about 'users' may be logged.
    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("warning");
        const QString whole = "{\"deviceChanges\":1,\"groupsChanges\":[]}";
        // Ids arrive as numbers and are handed on as text: 3 and 7 become "3" and "7".
        QTest::newRow("groups") << "{\"groups\":[3,7]}" << QStringList{"updateGroupsInfoByIds {\"ids\":[\"3\",\"7\"]}"}
                                << "";
        // A bare number counts as a list of one.
        QTest::newRow("one group") << "{\"groups\":5}" << QStringList{"updateGroupsInfoByIds {\"ids\":[\"5\"]}"} << "";
        // Without ids no call is made. An empty "users" list differs: it is still passed on.
        QTest::newRow("no group") << "{\"groups\":[]}" << QStringList() << "";
        // Text is not taken for an id, even when it spells a number, so this list ends up empty as
        // well.
        QTest::newRow("group as text") << "{\"groups\":[\"5\"]}" << QStringList() << "";
        // 2.5 is a number but not a whole one, so converting it to an integer gives 0, and that 0
        // stays in the list. The object is no number and is dropped, which leaves 0 and 8.
        QTest::newRow("fraction") << "{\"groups\":[2.5,{},8]}"
                                  << QStringList{"updateGroupsInfoByIds {\"ids\":[\"0\",\"8\"]}"} << "";
        QTest::newRow("users") << "{\"users\":[]}" << QStringList{"updateUsersInfoByUsers {\"users\":[]}"} << "";
        QTest::newRow("users listed") << "{\"users\":[{\"id\":4}]}"
                                      << QStringList{"updateUsersInfoByUsers {\"users\":[{\"id\":4}]}"} << "";
        // Anything but a list is refused with a warning and no call. The warning shows {} for the
        // text "x" in the next row too, not the value received.
        QTest::newRow("users object") << "{\"users\":{}}" << QStringList() << "invalid 'users' data: {}";
        QTest::newRow("users text") << "{\"users\":\"x\"}" << QStringList() << "invalid 'users' data: {}";
        QTest::newRow("group links") << "{\"group_links\":[3]}"
                                     << QStringList{"updateGroupLinksInfoByIds {\"ids\":[\"3\"]}"} << "";
        QTest::newRow("group link") << "{\"group_links\":9}"
                                    << QStringList{"updateGroupLinksInfoByIds {\"ids\":[\"9\"]}"} << "";
        // A change key hands on the whole notification, not its own value, so both functions get
        // the same argument. Groups go first, although deviceChanges stands first in the text.
        QTest::newRow("groups and devices changes")
            << whole << QStringList{"eventGroupsChanges " + whole, "eventDevicesChanges " + whole} << "";
        const QString both = "{\"groups\":[1],\"groupsChanges\":true}";
        // The ids under "groups" are dealt with before the change keys.
        QTest::newRow("groups and their changes")
            << both << QStringList{"updateGroupsInfoByIds {\"ids\":[\"1\"]}", "eventGroupsChanges " + both} << "";
        // The values are all 0, which shows that the presence of a key is enough. The calls follow
        // the handler's own order, groups first and devices last, not the alphabetical order of
        // the keys.
        const QString every = "{\"accessScopeChanges\":0,\"companiesChanges\":0,\"deviceChanges\":0,"
                              "\"deviceGroupsLinksChanges\":0,\"groupsChanges\":0,\"userRolesChanges\":0}";
        QTest::newRow("every change in order")
            << every
            << QStringList{"eventGroupsChanges " + every, "eventCompaniesChanges " + every,
                           "eventAccessScopeChanges " + every, "eventDeviceGroupsLinksChanges " + every,
                           "eventUserRolesChanges " + every, "eventDevicesChanges " + every}
            << "";
        // Keys are matched with their letter case, so "Groups" is as unknown as "something".
        QTest::newRow("other keys") << "{\"Groups\":[2],\"something\":[1]}" << QStringList() << "";
        QTest::newRow("empty") << "{}" << QStringList() << "";
    }
    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QStringList, calls);
        QFETCH(QString, warning);
        ServerCalls made;
        QVERIFY(made.isValid());
        m_log->clear();
        controller().processServerNotification(parsed(notification));
        QCOMPARE(callsOf(made), calls);
        // The log writes the notification back as compact JSON, so a row's text must be written
        // that way, with sorted keys. It also catches a row with a typing error, which would have
        // been parsed to {}.
        QVERIFY(m_log->contains("processServerNotification: " + notification));
        if (!warning.isEmpty())
            QVERIFY(m_log->contains(warning));
        // Checked in both directions: the complaint must appear in rows with a warning and must be
        // absent from the others.
        QCOMPARE(m_log->contains("invalid 'users' data"), !warning.isEmpty());
    }

    // The portal service's function declares the one argument and hands the
    // ids on.
    void groupLinksReachThePortalServiceWithTheirIds()
    {
        // The signal is named by text because the event manager comes from QML and has no C++
        // member to point to.
        QSignalSpy linked(appEventManager(), SIGNAL(groupsLinksChanged(QVariant)));
        controller().processServerNotification(parsed("{\"group_links\":[3,7]}"));
        QCOMPARE(linked.count(), 1);
        QVariant ids = linked.first().at(0);
        // A QML value can arrive wrapped as a QJSValue, which toStringList() would turn into an
        // empty list, so it is unwrapped first.
        if (ids.userType() == qMetaTypeId<QJSValue>())
            ids = ids.value<QJSValue>().toVariant();
        QCOMPARE(ids.toStringList(), (QStringList{"3", "7"}));
    }

    // A value of false still gives a notice, while the similar key "clientSettings" gives none.
    void clientSettingsNoticeCountsOnlyThePresenceOfTheKey_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<int>("notices");
        QTest::newRow("false") << "{\"clientSettingsChanges\":false}" << 1;
        QTest::newRow("object") << "{\"clientSettingsChanges\":{\"a\":1}}" << 1;
        QTest::newRow("absent") << "{\"clientSettings\":true}" << 0;
    }
    void clientSettingsNoticeCountsOnlyThePresenceOfTheKey()
    {
        QFETCH(QString, notification);
        QFETCH(int, notices);
        QSignalSpy notified(controller().jsTransport().get(), &JsTransport::clientSettingsChanged);
        ServerCalls made;
        controller().processServerNotification(parsed(notification));
        QCOMPARE(notified.count(), notices);
        // The notice goes out through the bridge's signal alone; no server function is called for
        // it.
        QCOMPARE(made.count(), 0);
    }

    // Only objects with both keys, and only JIDs of the observers' domain.
    void jidEntries()
    {
        // The observers find nobody listening.
        signIn("acme", xmppConfiguration("127.0.0.1", testsupport::freeLoopbackPort()));
        // JID updates need a device to apply to; this one is found by its token "t".
        loadDevices({device("t", 1, "acme")});
        m_log->clear();
        controller().processServerNotification(
            parsed("{\"jids\":[{\"token\":\"t\",\"jid\":\"j.acme@" + DOMAIN + "\"},5,{\"jid\":\"x\"},{\"token\":\"t\"}]}"));
        // Of the four entries only the first has both keys. The number 5, the JID without a token
        // and the token without a JID are passed over, without the log line that a foreign domain
        // gets.
        QCOMPARE(controller().getDeviceInfo("t")->jid, "j.acme@" + DOMAIN);
        QVERIFY(!m_log->contains("skipped for device"));
        controller().processServerNotification(parsed("{\"jids\":[{\"token\":\"t\",\"jid\":\"j.acme@elsewhere.example\"}]}"));
        // The address from the other domain is refused and the earlier one stays, rather than
        // being cleared.
        QCOMPARE(controller().getDeviceInfo("t")->jid, "j.acme@" + DOMAIN);
        QVERIFY(m_log->contains("JID of another domain than " + DOMAIN + " skipped for device: t"));
        // Not a list: nothing at all.
        controller().processServerNotification(parsed("{\"jids\":{\"token\":\"t\",\"jid\":\"k.acme@" + DOMAIN + "\"}}"));
        // The single object carries a valid token and a JID of the right domain, yet k.acme is not
        // taken over, because "jids" has to be a list.
        QCOMPARE(controller().getDeviceInfo("t")->jid, "j.acme@" + DOMAIN);
        signOut();
    }

    // An empty "logged" column means the message must not reach processServerNotification at all,
    // which is stricter than making no calls.
    void messages_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("logged");
        QTest::newRow("server event") << "server_event" << "{\"deviceChanges\":[\"a\"]}"
                                      << QStringList{"eventDevicesChanges {\"deviceChanges\":[\"a\"]}"}
                                      << "processServerNotification: {\"deviceChanges\":[\"a\"]}";
        // The command is compared with its letter case, so this one is dropped before its body is
        // looked at.
        QTest::newRow("other case") << "Server_Event" << "{\"deviceChanges\":[\"a\"]}" << QStringList() << "";
        QTest::newRow("other command") << "sonar_ping" << "{\"deviceChanges\":[\"a\"]}" << QStringList() << "";
        // Once the command matches, an unreadable body is still processed, as an empty
        // notification.
        QTest::newRow("no json") << "server_event" << "deviceChanges" << QStringList() << "processServerNotification: {}";
        // A list at the top level counts as empty too, even though the object inside it holds a
        // known key.
        QTest::newRow("an array") << "server_event" << "[{\"deviceChanges\":1}]" << QStringList()
                                  << "processServerNotification: {}";
    }
    void messages()
    {
        QFETCH(QString, command);
        QFETCH(QString, body);
        QFETCH(QStringList, calls);
        QFETCH(QString, logged);
        ServerCalls made;
        m_log->clear();
        controller().onQadMessage(serverMessage(command, body));
        QCOMPARE(callsOf(made), calls);
        if (logged.isEmpty())
            QVERIFY(!m_log->contains("processServerNotification"));
        else
            QVERIFY(m_log->contains(logged));
    }

    // The lists the main window may hand over itself.
    void listsOfTheMainWindow()
    {
        ServerCalls made;
        controller().onChangeDevicesEvent({"d1", "d2"});
        // The list is wrapped in an object under the key given last: {"x"} with "ids" becomes
        // {"ids":["x"]}.
        controller().sendListToJs({"x"}, "updateGroupsInfoByIds", "ids");
        QCOMPARE(callsOf(made), (QStringList{"updateDevicesInfoByTokens {\"tokens\":[\"d1\",\"d2\"]}",
                                            "updateGroupsInfoByIds {\"ids\":[\"x\"]}"}));
        // The portal services have no such function: Qt says so, nothing else happens.
        controller().onDevicesWereInsertedOrRemoved();
        QCOMPARE(made.count(), 2);
    }

    void valueLists_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("texts");
        // 2.5 turns into 0 in the number list, and "4" goes to the text list alone. null and the
        // nested list land in neither.
        QTest::newRow("numbers") << "[1,2.5,-3,\"4\",null,[5]]" << "1,0,-3" << "4";
        QTest::newRow("one number") << "7" << "7" << "";
        QTest::newRow("one text") << "\"t\"" << "" << "t";
        QTest::newRow("object") << "{\"a\":1}" << "" << "";
        QTest::newRow("null") << "null" << "" << "";
    }
    void valueLists()
    {
        QFETCH(QString, value);
        QFETCH(QString, numbers);
        QFETCH(QString, texts);
        // The value is parsed inside a list and taken out again, since a lone 7 or "t" may not be
        // accepted as a whole JSON document.
        const QJsonValue json = QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().at(0);
        // The 99 shows that values are appended: for 7 the list must become 99, 7, and mid(1)
        // leaves "7". Were the list emptied first, mid(1) would cut off the 7 and the row would
        // fail. "kept" does the same for the texts.
        QList<int> ints{99};
        valToIntList(json, ints);
        QStringList intTexts;
        for (int number : ints.mid(1))
            intTexts.append(QString::number(number));
        QCOMPARE(intTexts.join(','), numbers);
        QStringList strings{"kept"};
        valToStrList(json, strings);
        QCOMPARE(strings.mid(1).join(','), texts);
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleServerEvents>(argc, argv);
}

#include "tst_console_serverevents.moc"
