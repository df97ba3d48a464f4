/*
 * Checks two pure-looking functions and a type that stand behind a takeover: version parsing and
 * ordering, the decision whether both sides can relay, and the JSON settings built for a session.
 * The settings depend on three inputs: the link, a flag for both-sides relay and the user's
 * settings store. The tests therefore write switches with put(), build a link with or without
 * servers, and compare the resulting object. The store is a real file shared by the tests, so it
 * is deleted before each one.
 */
#include "foundation/settings/Store.h"
#include "foundation/takeover/RelaySupport.h"
#include "foundation/takeover/TakeoverSettings.h"
#include "jobs/link/LumovLink.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The expected output form of the two servers that linkWithIceServers() puts into its link. There
// the schemes have no slashes and the TURN login trails as `+[u|p]`; in the settings it has moved
// in front of the host as `u:p@`.
const QString kStun = QStringLiteral("stun://stun.example.net:3478");
const QString kTurn = QStringLiteral("turn://u:p@relay.example.net:3478");

LumovLink linkWithIceServers(bool withServers)
{
    // The server list is percent-encoded so that its own commas, plus and brackets stay inside the
    // one turnParams value. The whole query is then Base64url-encoded, because it is itself the
    // value of `params` in the outer link.
    const QString query = withServers
        ? QStringLiteral("token=t&turnParams=%1")
              .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                  QStringLiteral("stun:stun.example.net:3478,turn:relay.example.net:3478+[u|p]"))))
        : QStringLiteral("token=t");
    return LumovLink(QStringLiteral("hux://dev.c@h?params=")
                     + QString::fromLatin1(query.toUtf8().toBase64(QByteArray::Base64UrlEncoding)));
}

// Writes through a store of its own and syncs before returning, so the value is in place when the
// settings are built next.
void put(const QString& key, const QVariant& value)
{
    auto store = settings::openUserStore();
    store->setValue(key, value);
    store->sync();
}

// Malformed text gives an empty object and no error, so a typo in an expected value shows up only
// as a failed comparison.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

class TestTakeoverSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a switch stored by one row cannot
    // leak into the next.
    void init() { QFile::remove(settings::openUserStore()->fileName()); }

    void parseVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("normal");
        QTest::newRow("four parts") << "1.2.3.4" << true << "1.2.3.4";
        // Missing parts are filled with zeros up to four, so "10.15" prints as 10.15.0.0.
        QTest::newRow("two parts") << "10.15" << true << "10.15.0.0";
        QTest::newRow("blanks around") << " 3 " << true << "3.0.0.0";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("empty part") << "1..2" << false << "";
        QTest::newRow("five parts") << "1.2.3.4.5" << false << "";
        QTest::newRow("letters") << "1.2b" << false << "";
        QTest::newRow("sign") << "-1.0" << false << "";
        // 99999999999 does not fit a 32-bit integer; such a part makes the whole version invalid,
        // with no wrapping or clamping.
        QTest::newRow("too large") << "99999999999.1" << false << "";
    }
    void parseVersion()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, normal);
        const common::Version version = common::Version::parseVersion(text);
        QCOMPARE(version.isValid(), valid);
        if (valid)
            QCOMPARE(version.toString(), normal);
    }

    void versionOrder()
    {
        using common::Version;
        QVERIFY(Version::parseVersion("10.15") < Version::parseVersion("10.15.0.1"));
        QVERIFY(Version::parseVersion("2") >= Version::parseVersion("1.99.99.99"));
        // A text comparison would put "10.9" after "10.10"; as numbers, 9 is below 10.
        QVERIFY(Version::parseVersion("10.9") < Version::parseVersion("10.10"));
        QVERIFY(Version::parseVersion("1.0") == Version(1, 0));
    }

    void bothSidesRelay_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("withMinimums");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no minimums, valid") << int(MacOs) << "10.14" << false << true;
        QTest::newRow("no minimums, invalid") << int(MacOs) << "x" << false << false;
        QTest::newRow("below minimum") << int(Windows) << "10.0.17000" << true << false;
        QTest::newRow("at minimum") << int(Windows) << "10.0.17763" << true << true;
        QTest::newRow("above minimum") << int(Windows) << "11" << true << true;
        // The stored macOS minimum does not parse, and an invalid minimum refuses even a device
        // whose own version is fine.
        QTest::newRow("minimum not valid") << int(MacOs) << "12.0" << true << false;
        // 7 has no entry among the minimums inserted below, so a valid version is enough.
        QTest::newRow("no minimum for the system") << 7 << "1.0" << true << true;
    }
    void bothSidesRelay()
    {
        QFETCH(int, os);
        QFETCH(QString, version);
        QFETCH(bool, withMinimums);
        QFETCH(bool, expected);
        common::OsVersionSet minimums;
        if (withMinimums) {
            minimums.insert({Windows, common::Version::parseVersion(QStringLiteral("10.0.17763"))});
            minimums.insert({MacOs, common::Version::parseVersion(QStringLiteral("not a version"))});
        }
        const common::OsVersion device{RemoteOsType(os), common::Version::parseVersion(version)};
        QCOMPARE(common::supportsBothSidesRelay(device, minimums), expected);
    }

    void emptySettings()
    {
        // With an empty store the switches still appear with their defaults, while `ice_servers`
        // is present only if there is something to list. The link also carries a TURN server,
        // which is left out here because neither the store nor the flag asks for relaying.
        const QJsonObject withStun = json("{\"enable_curtain\":false,\"enable_vp9\":false,\"forced_restart\":0,"
                                          "\"verbose_level\":0,\"ice_servers\":[\"stun://stun.example.net:3478\"]}");
        const QJsonObject plain = json("{\"enable_curtain\":false,\"enable_vp9\":false,\"forced_restart\":0,"
                                       "\"verbose_level\":0}");
        QCOMPARE(common::constructTakeoverSettings(linkWithIceServers(true), false), withStun);
        QCOMPARE(common::constructTakeoverSettings(linkWithIceServers(false), false), plain);
    }

    void storedSwitches()
    {
        put(QStringLiteral("Debug/PellorVerboseLevel"), 3);
        // A text is accepted for this switch and reaches the JSON unchanged; the second round
        // below stores a number, which stays a number.
        put(QStringLiteral("Debug/PellorForcedRestart"), QStringLiteral("later"));
        put(QStringLiteral("Pellor/EnableVp9"), true);
        put(QStringLiteral("Pellor/EnableCurtain"), true);
        // 0x107 is 263 in the expected JSON. The second round stores 0x108, one higher, and the
        // key is then left out.
        put(QStringLiteral("Network/PellorNatTraversal"), 0x107);
        put(QStringLiteral("Network/PellorUdpPortMin"), 40000);
        put(QStringLiteral("Network/PellorUdpPortMax"), 40100);
        const QJsonObject result = common::constructTakeoverSettings(linkWithIceServers(false), false);
        const QJsonObject expected = json("{\"enable_curtain\":true,\"enable_vp9\":true,\"forced_restart\":\"later\","
                                          "\"verbose_level\":3,\"network_settings_flags\":263,"
                                          "\"udp_port_min\":40000,\"udp_port_max\":40100}");
        QCOMPARE(result, expected);

        // Second round on the same store: unusable values replace some of the good ones. A level
        // that is not a number falls back to 0.
        put(QStringLiteral("Debug/PellorVerboseLevel"), QStringLiteral("loud"));
        put(QStringLiteral("Debug/PellorForcedRestart"), 1);
        put(QStringLiteral("Network/PellorNatTraversal"), 0x108);
        // Only the upper port is spoiled; the lower one is still 40000 in the store, yet it is
        // dropped too, because the range counts only as a pair.
        put(QStringLiteral("Network/PellorUdpPortMax"), -1);
        const QJsonObject second = common::constructTakeoverSettings(linkWithIceServers(false), false);
        // The default of -1 tells a missing key from a real 0.
        QCOMPARE(second.value(QStringLiteral("verbose_level")).toInt(-1), 0);
        QCOMPARE(second.value(QStringLiteral("forced_restart")), QJsonValue(1));
        QVERIFY(!second.contains(QStringLiteral("network_settings_flags")));
        QVERIFY(!second.contains(QStringLiteral("udp_port_min")));
    }

    void serverListByRelaySide_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("bothSides");
        QTest::addColumn<QStringList>("servers");
        // Side 0 leaves the choice to the flag. Side 1 drops TURN although the flag is true, and
        // sides 2 and 3 keep it although the flag is false.
        QTest::newRow("default, host side cannot relay") << 0 << false << QStringList{kStun};
        QTest::newRow("default, both sides relay") << 0 << true << QStringList{kStun, kTurn};
        QTest::newRow("viewer") << 1 << true << QStringList{kStun};
        QTest::newRow("host") << 2 << false << QStringList{kStun, kTurn};
        QTest::newRow("both") << 3 << false << QStringList{kStun, kTurn};
    }
    void serverListByRelaySide()
    {
        QFETCH(int, side);
        QFETCH(bool, bothSides);
        QFETCH(QStringList, servers);
        put(QStringLiteral("Network/RelaySide"), side);
        const QJsonObject result = common::constructTakeoverSettings(linkWithIceServers(true), bothSides);
        // Arrays compare in order, so STUN has to come before TURN.
        QCOMPARE(result.value(QStringLiteral("ice_servers")).toArray(), QJsonArray::fromStringList(servers));
    }

    void bothSidesWithoutServers()
    {
        // Side 3 and a true flag both ask for TURN, but a link without servers must leave the key
        // out altogether, not add an empty array. The same holds for a link that has no parameters
        // at all.
        put(QStringLiteral("Network/RelaySide"), 3);
        QVERIFY(!common::constructTakeoverSettings(linkWithIceServers(false), true).contains(QStringLiteral("ice_servers")));
        QVERIFY(!common::constructTakeoverSettings(LumovLink(QStringLiteral("jorv://x")), true)
                     .contains(QStringLiteral("ice_servers")));
    }
};

KV_TEST_MAIN_CORE(TestTakeoverSettings)
#include "tst_takeoversettings.moc"
