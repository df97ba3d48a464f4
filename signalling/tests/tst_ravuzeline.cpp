// The supervisor's line protocol and the profile it builds, without a process.

#include "foundation/settings/Store.h"
#include "remote/helper/Configurator.h"
#include "signalling/hostprocess/RavuzeCommand.h"
#include "signalling/hostprocess/RavuzeProfile.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QSettings>
#include <QtTest>

using remote::host::RavuzeCommand;
namespace profile = remote::host::profile;

// Checks how a line is split at its first colon and its value at the bars, how a command is
// written out and shortened for logs, and how login data and session options become a JSON
// profile. Each _data slot fills rows for the slot of the same name, and QTEST finds the expected
// value by column name. pointInfo() supplies the login that the profile tests start from. One test
// leaves a value in the user settings store; another sets a Configurator provider and clears it
// again.
class TestRavuzeLine : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("signalling") << "SIGNALING:CONNECTED" << "SIGNALING" << "CONNECTED" << QStringList{"CONNECTED"};
        QTest::newRow("disconnected with reason") << "DISCONNECTED:j|6" << "DISCONNECTED" << "j|6"
                                                 << QStringList{"j", "6"};
        QTest::newRow("disconnected without reason") << "DISCONNECTED:j" << "DISCONNECTED" << "j" << QStringList{"j"};
        // With no colon the argument list is empty, not a list with one empty string.
        QTest::newRow("bare word") << "DISCONNECTED" << "DISCONNECTED" << "" << QStringList{};
        QTest::newRow("colon in value") << "CONNECTED:a:b" << "CONNECTED" << "a:b" << QStringList{"a:b"};
        QTest::newRow("empty name") << ":x" << "" << "x" << QStringList{"x"};
        // Three bars make four arguments; the empty ones stay, so positions in args do not shift.
        QTest::newRow("empty parts kept") << "TOKEN_LIST:|a||" << "TOKEN_LIST" << "|a||"
                                          << QStringList{"", "a", "", ""};
        QTest::newRow("lower case stays") << "version:1" << "version" << "1" << QStringList{"1"};
    }
    void parsesLines()
    {
        QFETCH(QString, line);
        const RavuzeCommand command(line);
        QTEST(command.command, "command");
        QTEST(command.value, "value");
        QTEST(command.args, "args");
    }

    void disconnectReasonReads_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("jid");
        QTest::addColumn<int>("reason");
        QTest::newRow("both") << "DISCONNECTED:j|6" << "j" << 6;
        QTest::newRow("no bar") << "DISCONNECTED:j" << "j" << 0;
        QTest::newRow("bare") << "DISCONNECTED" << "" << 0;
        QTest::newRow("not a number") << "DISCONNECTED:j|x" << "j" << 0;
    }
    void disconnectReasonReads()
    {
        QFETCH(QString, line);
        const RavuzeCommand command(line);
        // QStringList::value gives an empty string for an index past the end, and toInt gives 0
        // for text it cannot read. A reason of 0 can therefore mean absent, unreadable or a real
        // 0.
        QTEST(command.args.value(0), "jid");
        QTEST(command.args.value(1).toInt(), "reason");
    }

    void encodesAndLogs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("logged");
        QTest::newRow("stop") << "STOP" << "" << "STOP:" << "STOP:";
        // The log form keeps the first 8 characters of a token, while encode() keeps all 32.
        QTest::newRow("one long token") << "TOKEN_LIST" << "0123456789abcdefFEDCBA9876543210"
                                        << "TOKEN_LIST:0123456789abcdefFEDCBA9876543210"
                                        << "TOKEN_LIST:01234567";
        QTest::newRow("two tokens split") << "TOKEN_LIST" << "0123456789abcdef|FEDCBA9876543210"
                                          << "TOKEN_LIST:0123456789abcdef|FEDCBA9876543210"
                                          << "TOKEN_LIST:01234567|FEDCBA98";
        QTest::newRow("no tokens") << "TOKEN_LIST" << "" << "TOKEN_LIST:" << "TOKEN_LIST:";
        // For CONFIG the log form drops the password from the jid, so u:s3cret@d/r becomes u@d/r,
        // and from the proxy URL, but keeps users, hosts and port.
        QTest::newRow("config") << "CONFIG"
                                << R"({"local_jid":"u:s3cret@d/r","xmpp_proxy_url":"http://pu:pp@h:8080"})"
                                << R"(CONFIG:{"local_jid":"u:s3cret@d/r","xmpp_proxy_url":"http://pu:pp@h:8080"})"
                                << R"(CONFIG:{"local_jid":"u@d/r","xmpp_proxy_url":"http://pu@h:8080"})";
    }
    void encodesAndLogs()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        const RavuzeCommand command(name, value);
        QTEST(command.encode(), "encoded");
        QTEST(command.toDebugString(), "logged");
    }

    // A command built from a name and an empty value has one empty argument, whereas the bare word
    // parsed above has none.
    void emptyValueGivesOneArgument()
    {
        QCOMPARE(RavuzeCommand("STOP", QString()).args, QStringList{QString()});
    }

    void serverAddressKeepsDefaultPortOut_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("address");
        // 5222, the standard XMPP client port, is left out of the address; 5223 has to be spelled
        // out.
        QTest::newRow("5222") << 5222 << "h";
        QTest::newRow("5223") << 5223 << "h:5223";
    }
    void serverAddressKeepsDefaultPortOut()
    {
        QFETCH(int, port);
        QadXmppClientPointInfo point = pointInfo();
        point.port = quint16(port);
        QTEST(profile::makeBaseProfile(point, "stun.kv.test:3478").value(profile::kXmppServerAddress).toString(),
              "address");
    }

    void baseProfileHoldsTheLogin()
    {
        QadXmppClientPointInfo point = pointInfo();
        // A raw @ in the password would end the user part of the proxy URL too early, so the URL
        // must carry it as p%40ss.
        point.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.kv.test", 3128, "pu", "p@ss");
        point.directFallback = true;
        const QJsonObject base = profile::makeBaseProfile(point, "stun.kv.test:3478");
        QCOMPARE(base.value(profile::kIceServers).toArray(), QJsonArray{"stun://stun.kv.test:3478"});
        QCOMPARE(base.value(profile::kXmppTlsMode).toInt(), 2);
        // Comparing with QJsonValue(false) also fails when the key is missing, which toBool()
        // would hide.
        QCOMPARE(base.value(profile::kEnableVp9), QJsonValue(false));
        QCOMPARE(base.value(profile::kEnableCurtain), QJsonValue(false));
        const QString jid = base.value(profile::kLocalJid).toString();
        // The password stands in the jid unescaped, its own colon included.
        QVERIFY2(jid.contains(":pw:x@kv.test/"), qPrintable(jid));
        QVERIFY(base.value(profile::kXmppProxyUrl).toString().contains("p%40ss"));
        QCOMPARE(base.value(profile::kXmppProxyFallback), QJsonValue(true));

        const QString logged = profile::profileTextForLog(base, QJsonDocument::Indented);
        // Both passwords must be gone from the log text, the proxy's in its encoded form, while
        // the proxy host and port stay readable.
        QVERIFY2(!logged.contains("pw:x") && !logged.contains("p%40ss"), qPrintable(logged));
        QVERIFY2(logged.contains("proxy.kv.test:3128"), qPrintable(logged));
        QVERIFY(!profile::makeBaseProfile(pointInfo(), "s:1").contains(profile::kXmppProxyUrl));
    }

    void stunServerIsASetting()
    {
        // The default is read before the key is written, so this needs a store that does not hold
        // the key yet.
        QCOMPARE(profile::stunServerSetting(), QStringLiteral("stun.l.google.com:19302"));
        settings::openUserStore()->setValue("Network/PellorStunServer", "127.0.0.1:3478");
        QCOMPARE(profile::stunServerSetting(), QStringLiteral("127.0.0.1:3478"));
    }

    void sessionOptionsLayOver_data()
    {
        QTest::addColumn<QJsonObject>("options");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonArray baseIce{"stun://b:1"};
        // Both port keys are written even when no option asks for them.
        QTest::newRow("nothing") << QJsonObject{}
                                 << QJsonObject{{"ice_servers", baseIce}, {"udp_port_min", 0}, {"udp_port_max", 0}};
        // One end alone is ignored: the fallback pair, here 0 and 0, replaces both ends and the 9
        // is lost.
        QTest::newRow("max alone takes the range")
            << QJsonObject{{"udp_port_max", 9}} << QJsonObject{{"udp_port_min", 0}, {"udp_port_max", 0}};
        QTest::newRow("both ends") << QJsonObject{{"udp_port_min", 5}, {"udp_port_max", 9}}
                                   << QJsonObject{{"udp_port_min", 5}, {"udp_port_max", 9}};
        // A string is not a list, so the option is dropped and the base servers remain.
        QTest::newRow("ice as string keeps the base")
            << QJsonObject{{"ice_servers", "stun://x:1"}} << QJsonObject{{"ice_servers", baseIce}};
        QTest::newRow("ice as list") << QJsonObject{{"ice_servers", QJsonArray{"stun://x:1"}}}
                                     << QJsonObject{{"ice_servers", QJsonArray{"stun://x:1"}}};
        // A value of the wrong type counts as false here, and as 0 in the integer row below.
        QTest::newRow("booleans") << QJsonObject{{"enable_vp9", true}, {"enable_curtain", "yes"}}
                                  << QJsonObject{{"enable_vp9", true}, {"enable_curtain", false}};
        QTest::newRow("integers") << QJsonObject{{"verbose_level", 3}, {"forced_restart", "x"}, {"network_settings_flags", 6}}
                                  << QJsonObject{{"verbose_level", 3}, {"forced_restart", 0}, {"network_settings_flags", 6}};
    }
    void sessionOptionsLayOver()
    {
        QFETCH(QJsonObject, options);
        QFETCH(QJsonObject, expected);
        const QJsonObject base{{"ice_servers", QJsonArray{"stun://b:1"}}, {"enable_vp9", false}};
        const QJsonObject merged = profile::mergeSessionOptions(base, options, {0, 0});
        // Walks expected, not merged, so a row names just the keys it cares about and further keys
        // in merged pass unnoticed.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(merged.value(it.key()), it.value());
        QVERIFY(!merged.contains("verbose_level") || options.contains("verbose_level"));
    }

    void portRangeComesFromTheConfigurator()
    {
        remote::helper::Configurator::instance()->setTakeoverUdpPortRange([] { return std::make_pair(40000, 40100); });
        // The lone udp_port_min of 1 loses to the configured range, as in the row with max alone.
        const QJsonObject merged = profile::mergeSessionOptions(
            {}, {{"udp_port_min", 1}}, remote::helper::Configurator::instance()->takeoverUdpPortRange());
        QCOMPARE(merged.value("udp_port_min").toInt(), 40000);
        QCOMPARE(merged.value("udp_port_max").toInt(), 40100);
        // The Configurator instance outlives this test, so the provider is taken out again for
        // later ones.
        remote::helper::Configurator::instance()->setTakeoverUdpPortRange({});
    }

private:
    // Leaves port and proxy unset for the tests to fill in. The colon in the password makes the
    // jid test cover a password that contains the separator.
    static QadXmppClientPointInfo pointInfo()
    {
        QadXmppClientPointInfo point;
        point.id = "dev1";
        point.domain = "kv.test";
        point.host = "h";
        point.password = "pw:x";
        point.resource = "r";
        return point;
    }
};

KV_TEST_MAIN_CORE(TestRavuzeLine)
#include "tst_ravuzeline.moc"
