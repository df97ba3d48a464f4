/*
 * Checks how settings travel between the in-memory groups, the user's store file and, for some
 * groups, JSON or variant maps. A test changes state through the Configuration singleton, through
 * a group's own write(), or by planting a raw key, and then reads back through a newly opened
 * store, so the comparison covers what reached the file. The cases fix the defaults, the keys that
 * stay out of the file, the values that are ciphered there, and the bit a change signal carries.
 * They share one store file and one singleton, so init() and cleanup() reset both around every
 * case.
 */
#include "foundation/crypt/ICrypt.h"
#include "foundation/settings/CfgStorage.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/DeviceData.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/AuditLoggerSettings.h"
#include "foundation/settings/groups/DunmereSettings.h"
#include "foundation/settings/groups/EnvSettings.h"
#include "foundation/settings/groups/MirvakSettings.h"
#include "foundation/settings/groups/NetworkSettings.h"
#include "foundation/settings/groups/PrintSettings.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/settings/groups/TelemetrySettings.h"
#include "foundation/settings/groups/VistrelSettings.h"
#include "foundation/settings/groups/XmppSettings.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QSignalSpy>

using namespace settings;

namespace {

// Asks an opened store for its file name, so the raw byte checks and the removal in init() work on
// the same file that openUserStore() uses.
QString storePath() { return openUserStore()->fileName(); }

// Gives the file as it lies on disk, before any parsing or deciphering. A file that cannot be
// opened gives an empty array, which contains no text at all, so a check that some text is absent
// means something only once the file exists.
QByteArray storeBytes()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plants a raw value without passing through a group, which lets a case store numbers or texts
// that a group would not write itself. The sync() pushes it to the file before the next store is
// opened.
void put(const QString& key, const QVariant& value)
{
    auto store = openUserStore();
    store->setValue(key, value);
    store->sync();
}

// Tells whether the key is present, whatever its value: a key holding an empty string counts as
// stored.
bool stored(const QString& key) { return openUserStore()->contains(key); }

// Reads a group over a starting state. Fields that read() leaves alone keep the value passed in,
// which is how the cases below tell "kept" from "reset to default". The group is taken by value,
// so the caller's object stays unchanged and can be the start of several reads.
template <class Group>
Group readFresh(Group group = Group())
{
    auto store = openUserStore();
    group.read(*store);
    return group;
}

// Stores a group through its own write() instead of a Configuration setter, and synchronises so
// that storeBytes() and later stores see the result.
template <class Group>
void writeFresh(const Group& group)
{
    auto store = openUserStore();
    group.write(*store);
    store->sync();
}

} // namespace

class TestSettingsGroups : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function, and again before every row of a data-driven
    // one.
    void init()
    {
        // The file has to go before initialize(), otherwise the singleton could start from values
        // left by the previous case.
        QFile::remove(storePath());
        Configuration::instance()->initialize();
    }
    void cleanup() { Configuration::instance()->shutdown(); }

    void emptyStoreGivesDefaults()
    {
        auto* config = Configuration::instance();
        XmppSettings xmpp;
        QVERIFY(config->getXmpp(xmpp));
        QCOMPARE(xmpp.host, QString());
        QCOMPARE(xmpp.port, quint16(0));
        QCOMPARE(xmpp.serviceAddress, QString());
        VistrelSettings vistrel;
        config->getVistrel(vistrel);
        QCOMPARE(vistrel.useCopyRect, true);
        QCOMPARE(vistrel.use256Colors, false);
        QCOMPARE(vistrel.imageQualityLevel, 7);
        QCOMPARE(vistrel.imageCompLevel, 9);
        DunmereSettings dunmere;
        config->getDunmere(dunmere);
        QCOMPARE(dunmere.losslessQuality, false);
        AuditLoggerSettings audit;
        config->getAuditLogger(audit);
        QCOMPARE(audit.enabled, true);
        QCOMPARE(audit.url, QString());
        PrintSettings print;
        config->getPrintSettings(print);
        QCOMPARE(print.transferMethod, 1);
        QCOMPARE(print.showDialog, false);
        QCOMPARE(print.printFileType, QString());

        // These groups are read directly from the empty store, starting from a default-constructed
        // object.
        const NetworkSettings network = readFresh<NetworkSettings>();
        QCOMPARE(network.udpPortMin, -1);
        QCOMPARE(network.udpPortMax, -1);
        // No stored flags give 0, which differs from the -1 that rejected flags leave behind (see
        // natTraversalFlags).
        QCOMPARE(network.hostNatTraversal.value(), 0);
        QCOMPARE(network.relaySide, NetworkOptions::Default);
        QCOMPARE(network.pellorStunServer, QStringLiteral("stun.l.google.com:19302"));
        const TelemetrySettings telemetry = readFresh<TelemetrySettings>();
        QCOMPARE(telemetry.proxyEnabled, false);
        QCOMPARE(telemetry.proxyPassword, QString());

        QCOMPARE(ConfigData().getAuthData(), QJsonObject());
        QCOMPARE(ConfigData().getAppActivated(), false);
        QCOMPARE(DeviceData().getFavouritesPaths(QStringLiteral("dev")), QJsonObject());
        // Reading defaults must not write them back: either there is no file yet, or the key is
        // missing from it.
        QVERIFY(!QFile::exists(storePath()) || !stored(QStringLiteral("Vistrel/Encoding/UseCopyRect")));
    }

    void defaultsThatAreNotWritten()
    {
        // The timeout equals the default here, so the group is stored without that key. The 300000
        // read back below therefore comes from the default and not from the file.
        ProxySettings proxy;
        proxy.directFallbackTimeout = ProxySettings::DEFAULT_FALLBACK_TIMEOUT;
        Configuration::instance()->setProxy(proxy);
        QVERIFY(stored(QStringLiteral("Network/Proxy/Enabled")));
        QVERIFY(!stored(QStringLiteral("Network/Proxy/DirectFallbackTimeout")));
        QCOMPARE(readFresh<ProxySettings>().directFallbackTimeout, 300000);
        // 60000 differs from the default, so this time the key is written and can be read raw.
        proxy.directFallbackTimeout = 60000;
        Configuration::instance()->setProxy(proxy);
        QCOMPARE(openUserStore()->value(QStringLiteral("Network/Proxy/DirectFallbackTimeout")).toInt(), 60000);

        // A group written again with what the store already holds leaves
        // the file as it was.
        VistrelSettings vistrel;
        Configuration::instance()->setVistrel(vistrel);
        // Taken after the first write, so the second write is compared with a file that already
        // holds the group.
        const QByteArray before = storeBytes();
        Configuration::instance()->setVistrel(vistrel);
        QCOMPARE(storeBytes(), before);

        // The network group and "DefaultLocation" are never written.
        writeFresh(readFresh<NetworkSettings>());
        QVERIFY(!stored(QStringLiteral("Network/PellorNatTraversal")));
        // Name and location are both filled in, so the missing DefaultLocation key cannot be
        // explained by an empty group. That key is an input for read() alone, as
        // environmentLocation shows.
        EnvSettings env;
        env.name = QStringLiteral("TEST");
        env.location = QStringLiteral("EUC1");
        writeFresh(env);
        QVERIFY(stored(QStringLiteral("Environment/Name")));
        QVERIFY(!stored(QStringLiteral("Environment/DefaultLocation")));
    }

    // The switches and the transfer method below get the opposite of the defaults checked in
    // emptyStoreGivesDefaults, for example transferMethod 0 against 1. A read that ignored the
    // store would return the default and fail.
    void nonDefaultValuesReachTheStore()
    {
        VistrelSettings vistrel;
        vistrel.useCopyRect = false;
        Configuration::instance()->setVistrel(vistrel);
        QVERIFY(stored(QStringLiteral("Vistrel/Encoding/UseCopyRect")));
        QCOMPARE(readFresh<VistrelSettings>().useCopyRect, false);

        PrintSettings print;
        print.transferMethod = 0;
        Configuration::instance()->setPrintSettings(print);
        QCOMPARE(readFresh<PrintSettings>().transferMethod, 0);

        AuditLoggerSettings audit;
        audit.enabled = false;
        Configuration::instance()->setAuditLogger(audit);
        QVERIFY(stored(QStringLiteral("Telemetry/Audit/Enabled")));
        QCOMPARE(readFresh<AuditLoggerSettings>().enabled, false);

        DunmereSettings dunmere;
        dunmere.losslessQuality = true;
        Configuration::instance()->setDunmere(dunmere);
        QCOMPARE(readFresh<DunmereSettings>().losslessQuality, true);

        XmppSettings xmpp;
        xmpp.host = QStringLiteral("xmpp.example.net");
        xmpp.port = 5222;
        xmpp.resource = QStringLiteral("observer");
        xmpp.serviceAddress = QStringLiteral("portal.example.net");
        // A text that is easy to search for: the other fields must come back, while this one must
        // not appear anywhere in the file.
        xmpp.password = QStringLiteral("never stored");
        Configuration::instance()->setXmpp(xmpp);
        const XmppSettings back = readFresh<XmppSettings>();
        QCOMPARE(back.host, xmpp.host);
        QCOMPARE(back.port, quint16(5222));
        QCOMPARE(back.resource, xmpp.resource);
        QCOMPARE(back.serviceAddress, xmpp.serviceAddress);
        QVERIFY(!storeBytes().contains("never stored"));
    }

    // The group column is the index used by the switch in the test, with print reaching its
    // default branch. Each expected value is a single bit: 4096 is 1 << 12, 32768 is 1 << 15,
    // 65536 is 1 << 16, 16384 is 1 << 14 and 64 is 1 << 6.
    void groupWritesEmitTheirBit_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<quint64>("bit");
        QTest::newRow("xmpp") << 0 << quint64(4096);
        QTest::newRow("vistrel") << 1 << quint64(32768);
        QTest::newRow("dunmere") << 2 << quint64(65536);
        QTest::newRow("audit") << 3 << quint64(16384);
        QTest::newRow("print") << 4 << quint64(64);
    }
    void groupWritesEmitTheirBit()
    {
        QFETCH(int, group);
        QFETCH(quint64, bit);
        auto* config = Configuration::instance();
        // The spy must be connected before the setter runs. The count is checked right after the
        // call without running an event loop, so the signal has to be emitted during the setter
        // itself.
        QSignalSpy spy(config, &ConfigurationBase::sig_onConfigChanged);
        switch (group) {
        // The groups are default-constructed: even a write that brings no special values has to
        // announce itself once.
        case 0: config->setXmpp(XmppSettings()); break;
        case 1: config->setVistrel(VistrelSettings()); break;
        case 2: config->setDunmere(DunmereSettings()); break;
        case 3: config->setAuditLogger(AuditLoggerSettings()); break;
        default: config->setPrintSettings(PrintSettings()); break;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<quint64>(), bit);
    }

    // 0x107 is 0x100 + 0x4 + 0x2 + 0x1 and passes whole. 0x108 contains 0x8, which is not defined,
    // so the entire value becomes -1 instead of being trimmed to 0x100. For the side, 2 gives Host
    // and 3 gives Both, while 0 and 7 leave the starting side in place.
    void networkFlagsAndRelaySide_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("expectedFlags");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("expectedSide");
        QTest::newRow("all defined bits, host side") << 0x107 << 0x107 << 2 << int(NetworkOptions::Host);
        QTest::newRow("undefined bit, side 0 keeps") << 0x108 << -1 << 0 << int(NetworkOptions::Viewer);
        QTest::newRow("zero, side 7 keeps") << 0 << 0 << 7 << int(NetworkOptions::Viewer);
        QTest::newRow("both") << 0x1 << 0x1 << 3 << int(NetworkOptions::Both);
    }
    void networkFlagsAndRelaySide()
    {
        QFETCH(int, flags);
        QFETCH(int, expectedFlags);
        QFETCH(int, side);
        QFETCH(int, expectedSide);
        // The same number goes under both flag keys, so both flag fields are expected to come out
        // alike.
        put(QStringLiteral("Network/PellorNatTraversal"), flags);
        put(QStringLiteral("Network/NatTraversal"), flags);
        put(QStringLiteral("Network/RelaySide"), side);
        put(QStringLiteral("Network/PellorUdpPortMin"), 40000);
        // Viewer is neither the default side nor a side that a row asks for, so finding it
        // afterwards proves that the stored number was ignored.
        NetworkSettings start;
        start.relaySide = NetworkOptions::Viewer;
        const NetworkSettings network = readFresh(start);
        QCOMPARE(network.hostNatTraversal.value(), expectedFlags);
        QCOMPARE(network.natTraversal.value(), expectedFlags);
        QCOMPARE(int(network.relaySide), expectedSide);
        // The lower port alone was planted. The upper one stays at -1, so one bound can be set
        // without the other.
        QCOMPARE(network.udpPortMin, 40000);
        QCOMPARE(network.udpPortMax, -1);
    }

    void natTraversalFlags()
    {
        NatTraversalFlags flags;
        // Zero does not pass validation, yet setFlags(0) below succeeds and gives 0: having no
        // flags is an allowed state although it is not a valid combination of them.
        QVERIFY(!NatTraversalFlags::validateNetworkFlags(0));
        QVERIFY(NatTraversalFlags::validateNetworkFlags(0x100));
        QVERIFY(!NatTraversalFlags::validateNetworkFlags(0x8));
        QVERIFY(flags.setFlags(0));
        QCOMPARE(flags.value(), 0);
        // A refused value does not keep the previous 0; it turns the flags into -1.
        QVERIFY(!flags.setFlags(0x10));
        QCOMPARE(flags.value(), -1);
        QCOMPARE(NetworkOptions::relaySideName(NetworkOptions::Both), QStringLiteral("Both"));
        QCOMPARE(NetworkOptions::relaySideName(NetworkOptions::RelaySide(9)), QStringLiteral("Unknown"));
    }

    // The location is looked up in order: a non-empty Location, then DefaultLocation, then the
    // value already held. With nothing stored EUC1 stays; with an empty Location and US1 as
    // default the result is US1; once Location is ONPREMISE it wins although US1 is still stored.
    void environmentLocation()
    {
        EnvSettings current;
        current.location = QStringLiteral("EUC1");
        current.name = QStringLiteral("STAGING");
        QCOMPARE(readFresh(current).location, QStringLiteral("EUC1"));
        QCOMPARE(readFresh(current).name, QStringLiteral("STAGING"));
        put(QStringLiteral("Environment/Location"), QString());
        put(QStringLiteral("Environment/DefaultLocation"), QStringLiteral("US1"));
        QCOMPARE(readFresh(current).location, QStringLiteral("US1"));
        put(QStringLiteral("Environment/Location"), QStringLiteral("ONPREMISE"));
        QCOMPARE(readFresh(current).location, QStringLiteral("ONPREMISE"));
    }

    void logCollectorGroup()
    {
        MirvakSettings current;
        current.enabled = true;
        current.host = QStringLiteral("https://collector.example.net");
        current.token = QStringLiteral("0123456789abcdef0123456789abcdef");
        // Empty stored texts count as not set, so host and token keep their current values.
        put(QStringLiteral("telemetry/Mirvak/Host"), QString());
        put(QStringLiteral("telemetry/Mirvak/Token"), QString());
        MirvakSettings read = readFresh(current);
        QCOMPARE(read.host, current.host);
        QCOMPARE(read.token, current.token);
        // The url is not stored but built from the host, here the kept one, plus a fixed path.
        QCOMPARE(read.url, QStringLiteral("https://collector.example.net/eventlogcollector/insert"));

        MirvakSettings changed = current;
        changed.host = QStringLiteral("https://other.example.net");
        changed.token = QStringLiteral("ffffeeeeddddccccbbbbaaaa99998888");
        changed.enabled = false;
        writeFresh(changed);
        // The start of the token is enough to search for; the file must hold the token in ciphered
        // form.
        QVERIFY(!storeBytes().contains("ffffeeee"));
        read = readFresh(current);
        QCOMPARE(read.host, changed.host);
        QCOMPARE(read.token, changed.token);
        // A stored false replaces the current true, so an explicit "off" is not mistaken for a
        // missing key.
        QCOMPARE(read.enabled, false);

        // A token that does not decipher keeps the current one.
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        // This text is not a ciphertext, so the read below raises the warning announced above.
        // QtTest would fail the case if the announced warning did not come.
        put(QStringLiteral("telemetry/Mirvak/Token"), QStringLiteral("clear text"));
        QCOMPARE(readFresh(current).token, current.token);

        QJsonObject json;
        QVERIFY(changed.write(json));
        const QJsonObject group = json.value(QStringLiteral("telemetry/Mirvak")).toObject();
        QCOMPARE(group.value(QStringLiteral("Host")).toString(), changed.host);
        QCOMPARE(group.value(QStringLiteral("Enabled")).toBool(), false);
        MirvakSettings fromJson = current;
        // In JSON the token is taken as plain text, without deciphering. The empty Host keeps the
        // current host, and the missing Enabled keeps true.
        QVERIFY(fromJson.read(QJsonObject{{"telemetry/Mirvak", QJsonObject{{"Token", "t2"}, {"Host", ""}}}}));
        QCOMPARE(fromJson.token, QStringLiteral("t2"));
        QCOMPARE(fromJson.host, current.host);
        QCOMPARE(fromJson.enabled, true);
    }

    // Secrets written by three routes are searched for in one file and then read back, which shows
    // that they are unreadable on disk but still recoverable.
    void secretsAreStoredCiphered()
    {
        ConfigData().setAuthData(QJsonObject{{"a", 1}});
        QCOMPARE(ConfigData().getAuthData(), (QJsonObject{{"a", 1}}));
        ProxySettings proxy;
        proxy.password = QStringLiteral("proxy-pass-42");
        Configuration::instance()->setProxy(proxy);
        TelemetrySettings telemetry;
        telemetry.proxyPassword = QStringLiteral("telemetry-pass-43");
        writeFresh(telemetry);

        const QByteArray bytes = storeBytes();
        // Without this check an unreadable file would pass the searches below, since storeBytes()
        // then returns an empty array.
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("\"a\""));
        // QSettings escapes quotes in an INI file, so JSON left in clear would show up as a\":1.
        // The line above looks for the unescaped form.
        QVERIFY(!bytes.contains("a\\\":1"));
        QVERIFY(!bytes.contains("proxy-pass-42"));
        QVERIFY(!bytes.contains("telemetry-pass-43"));
        QCOMPARE(readFresh<ProxySettings>().password, proxy.password);
        QCOMPARE(readFresh<TelemetrySettings>().proxyPassword, telemetry.proxyPassword);

        // The map form follows the same rules as the store: the default timeout is left out and
        // the password is ciphered.
        QVariantMap map;
        QVERIFY(proxy.write(map));
        QVERIFY(!map.contains(QStringLiteral("DirectFallbackTimeout")));
        QCOMPARE(Orm::Ifaces::ICrypt::decrypt(map.value(QStringLiteral("AuthPassword")).toString()), proxy.password);
        // The map holds what the proxy already has, and read() returns false for it.
        QVERIFY(!proxy.read(map));
    }

    // The stored text is valid JSON but an array, so it cannot become the login object and an
    // empty object is returned. The raw value stays available through getDataValue(), and an
    // absent key gives an invalid QVariant.
    void unreadableLoginIsEmpty()
    {
        ConfigData().setDataValue(QStringLiteral("AuthData"), QStringLiteral("[1,2]"));
        QCOMPARE(ConfigData().getAuthData(), QJsonObject());
        QCOMPARE(ConfigData().getDataValue(QStringLiteral("AuthData")).toString(), QStringLiteral("[1,2]"));
        QVERIFY(!ConfigData().getDataValue(QStringLiteral("absent")).isValid());
    }

    void encryptedStorage()
    {
        {
            // The inner scope matters: the storage has to be destroyed before the checks below
            // look at the file through other stores.
            CfgStorageEncrypted storage(std::shared_ptr<QSettings>(openUserStore()), QStringLiteral("g"));
            // The default comes back untouched as an int, whereas the stored 42 comes back as the
            // string "42": a value that has been through the cipher loses its type.
            QCOMPARE(storage.value(QStringLiteral("k"), QVariant(42)), QVariant(42));
            storage.setValue(QStringLiteral("k"), 42);
            QCOMPARE(storage.value(QStringLiteral("k"), QVariant()), QVariant(QStringLiteral("42")));
        }
        // The storage closed its group and synchronised.
        QVERIFY(stored(QStringLiteral("g/k")));
        // A plain store sees the ciphered text under the same key.
        QVERIFY(openUserStore()->value(QStringLiteral("g/k")).toString() != QStringLiteral("42"));
    }

    void appActivated()
    {
        // Every call uses a new ConfigData, so the answer cannot come from a field of the object.
        // True is set first because false is also the default.
        ConfigData().setAppActivated(true);
        QVERIFY(ConfigData().getAppActivated());
        ConfigData().setAppActivated(false);
        QVERIFY(!ConfigData().getAppActivated());
    }

    // Saved under "ABC" and found under "abc": the case of the device id does not matter. The id
    // itself does not appear as a key; the single key is 40 lowercase hex digits.
    void favourites()
    {
        DeviceData().setFavouritesPaths(QStringLiteral("ABC"), QJsonObject{{"home", "/Users/a"}});
        QCOMPARE(DeviceData().getFavouritesPaths(QStringLiteral("abc")), (QJsonObject{{"home", "/Users/a"}}));
        auto store = openUserStore();
        store->beginGroup(QStringLiteral("Devices/FavouritesPaths"));
        const QStringList keys = store->childKeys();
        QCOMPARE(keys.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(keys.first()).hasMatch());
        QVERIFY(!storeBytes().contains("/Users/a"));

        DeviceData().setLocalFavouritesPaths(QJsonObject{{"x", 1}});
        QCOMPARE(DeviceData().getLocalFavouritesPaths(), (QJsonObject{{"x", 1}}));
        // The suffix brings its own slash, and the result must not contain a second one.
        QCOMPARE(DeviceData::groupKey(QStringLiteral("/FavouritesPaths")), QStringLiteral("Devices/FavouritesPaths"));
    }

    void printFileTypes()
    {
        PrintOptions print;
        print.printFileType = QStringLiteral("PDF");
        QVERIFY(print.isPdfFileType());
        // The trailing blank is not trimmed, so this does not count as XPS until the setter
        // replaces the text.
        print.printFileType = QStringLiteral("xps ");
        QVERIFY(!print.isXpsFileType());
        print.setXpsFileType();
        QCOMPARE(print.printFileType, QStringLiteral("xps"));
        QVERIFY(print.isXpsFileType());
    }

    // The enabled switch decides first: while it is off there is no proxy, even with useSystem
    // set. Credentials depend on a second switch, so the user stays empty until authEnabled is
    // true, although user and password are already filled in.
    void networkProxy()
    {
        ProxySettings proxy;
        proxy.useSystem = true;
        QCOMPARE(proxy.networkProxy().type(), QNetworkProxy::NoProxy);
        proxy.enabled = true;
        proxy.host = QStringLiteral("proxy.lan");
        proxy.port = 3128;
        proxy.user = QStringLiteral("u");
        proxy.password = QStringLiteral("p");
        QCOMPARE(proxy.networkProxy().type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.networkProxy().user(), QString());
        proxy.authEnabled = true;
        QCOMPARE(proxy.networkProxy().password(), QStringLiteral("p"));
        QCOMPARE(proxy.networkProxy().port(), quint16(3128));
    }
};

KV_TEST_MAIN_CORE(TestSettingsGroups)
#include "tst_settingsgroups.moc"
