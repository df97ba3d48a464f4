/*
 * Checks how JIDs are split into id, company, domain and resource and put together again, and how
 * passwords and keys are read from enciphered settings and used to encipher text. The JID tests
 * feed fixed strings and field values to the connection info classes and compare the results field
 * by field. The settings tests write a secret first and only then run the code that reads it,
 * since the stored value outlives a single test. The cipher tests pass their key and, where bytes
 * are compared, their IV explicitly, so they do not depend on what is stored.
 */
#include "foundation/common/Version.h"
#include "foundation/crypt/QAESEncryption.h"
#include "foundation/settings/GSettings.h"
#include "signalling/jid/CryptHelper.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/jid/SignallingSecrets.h"
#include "signalling/jid/XmppConnectionInfo.h"
#include "testsupport/TestMain.h"

#include <QSettings>

using QadXmppUtils::CryptHelper;
using namespace signalling::secrets;

namespace {

// Gives the bytes 1 to 32 in order. No two are equal, so a key that was shifted, cut or reordered
// on its way would fail a comparison.
QByteArray sequentialKey()
{
    QByteArray key(32, '\0');
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(i + 1);
    return key;
}

// Writes through the enciphering settings object. Callers also pass a null QString to return a key
// to its unset state.
void storeSecret(const QString& key, const QString& value)
{
    GSettings::enc_settings.init();
    GSettings::enc_settings->setValue(key, value);
}

// Reads the same store through plain QSettings, bypassing the deciphering, so the caller sees what
// was really written. The company and product names must match those the enciphering settings use,
// or the lookup comes back empty.
QString rawStoredValue(const QString& key)
{
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, common::ver::COMPANY_NAME,
                  common::ver::PRODUCT_NAME_SHORT);
    return raw.value(key).toString();
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data fills a
// table, and the slot of the same name then runs once per row.
class TestQadJid : public QObject
{
    Q_OBJECT

private slots:
    void parseJid_data()
    {
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("clientType");
        QTest::addColumn<int>("osType");
        QTest::newRow("mac device") << "d41f.acme@x.example/osx-client" << "d41f" << "acme" << "x.example"
                                    << "osx-client" << 1 << 4;
        QTest::newRow("windows device") << "d41f.acme@x.example/windows-7" << "d41f" << "acme" << "x.example"
                                        << "windows-7" << 1 << 1;
        QTest::newRow("bare device") << "d41f.acme@x.example" << "d41f" << "acme" << "x.example" << "" << 0 << 0;
        // The company starts after the last dot of the user part, so "a.b.acme" gives id "a.b" and
        // company "acme".
        QTest::newRow("dotted id") << "a.b.acme@x.example" << "a.b" << "acme" << "x.example" << "" << 0 << 0;
        QTest::newRow("viewer") << "lumoviewer-7.acme@x.example" << "lumoviewer-7" << "acme" << "x.example" << ""
                                << 2 << 0;
        QTest::newRow("observer") << "vwywblafavBCFXGQVQQGSYYOVJ334172.acme@x.example/console-1"
                                  << "vwywblafavBCFXGQVQQGSYYOVJ334172" << "acme" << "x.example" << "console-1" << 4
                                  << 0;
        // The client type follows from how the resource begins: "qad-remoting-2" still gives 8
        // despite its numeric suffix.
        QTest::newRow("remoting") << "d.acme@x/qad-remoting-2" << "d" << "acme" << "x" << "qad-remoting-2" << 8 << 0;
        QTest::newRow("vnc remoting") << "d.acme@x/vnc-remoting" << "d" << "acme" << "x" << "vnc-remoting" << 16 << 0;
        // Without a dot the whole user part serves as both id and company.
        QTest::newRow("solo") << "solo@x.example" << "solo" << "solo" << "x.example" << "" << 0 << 0;
        QTest::newRow("slash before at") << "d41f.acme/res@x.example" << "d41f" << "acme" << "" << "res@x.example"
                                         << 0 << 0;
        QTest::newRow("trailing dot") << "abc.@x.example" << "abc." << "" << "x.example" << "" << 0 << 0;
        QTest::newRow("no user part") << "@x.example" << "" << "" << "x.example" << "" << 0 << 0;
        QTest::newRow("empty") << "" << "" << "" << "" << "" << 0 << 0;
        QTest::newRow("prefix is case-sensitive") << "LUMOVIEWER-7.acme@x" << "LUMOVIEWER-7" << "acme" << "x" << ""
                                                  << 0 << 0;
    }

    void parseJid()
    {
        QFETCH(QString, jid);
        const QadXmppClientPointInfo point = QadXmppConnectionInfo::parseJid(jid);
        QTEST(point.id, "id");
        QTEST(point.company, "company");
        QTEST(point.domain, "domain");
        // A JID carries no separate host, port, TLS mode or password, so the checks outside the
        // table pin the defaults: the host copies the domain, even an empty one.
        QCOMPARE(point.host, point.domain);
        QTEST(point.resource, "resource");
        QTEST(int(point.clientType), "clientType");
        QTEST(int(point.osType), "osType");
        QCOMPARE(point.port, quint16(5222));
        QCOMPARE(point.tlsMode, 2);
        QVERIFY(point.password.isEmpty());
    }

    void initConnectionInfo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("fullJid");
        QTest::newRow("agent with resource") << 1 << "acme" << "windows" << "d41f.acme@x.example/windows";
        // An agent without a given resource gets "osx-client"; the row above shows that a given
        // one wins.
        QTest::newRow("agent default resource") << 1 << "acme" << "" << "d41f.acme@x.example/osx-client";
        // A viewer has its prefix put before the id and gets no resource, so the full JID ends
        // without a slash.
        QTest::newRow("viewer") << 2 << "acme" << "" << "lumoviewer-d41f.acme@x.example";
        QTest::newRow("observer") << 4 << "acme" << "" << "d41f.acme@x.example";
        QTest::newRow("remoting") << 8 << "acme" << "" << "d41f.acme@x.example/qad-remoting";
        QTest::newRow("vnc") << 16 << "acme" << "" << "d41f.acme@x.example/vnc-remoting";
        // An empty company drops the dot as well, leaving "d41f" rather than "d41f." before the
        // "@".
        QTest::newRow("no company") << 4 << "" << "r" << "d41f@x.example/r";
    }

    void initConnectionInfo()
    {
        QFETCH(int, type);
        QFETCH(QString, company);
        QFETCH(QString, resource);
        QadXmppConnectionInfo info;
        // The third argument is left empty, and the host is then expected to equal the domain.
        // Port 5223 differs from the default 5222, so the check below proves the passed value is
        // kept.
        info.initConnectionInfo(QStringLiteral("d41f"), QStringLiteral("x.example"), QString(), company, 5223, resource,
                                XmppClientTypes(type), QStringLiteral("pw"), QNetworkProxy(QNetworkProxy::NoProxy),
                                true);
        QTEST(info.fullJid, "fullJid");
        QCOMPARE(info.host, QStringLiteral("x.example"));
        QCOMPARE(info.port, quint16(5223));
        QCOMPARE(info.password, QStringLiteral("pw"));
        QVERIFY(info.directFallback);
        QCOMPARE(info.tlsMode, 2);
    }

    // Converting to connection info and back is not an identity for a viewer: the prefix is added
    // even to an id that already has it and is not stripped again, and the OS type comes back as
    // 0. Host and TLS mode are set to values other than the defaults to show that they do survive.
    void createAndConvertBack()
    {
        QadXmppClientPointInfo point;
        point.id = QStringLiteral("lumoviewer-7");
        point.company = QStringLiteral("acme");
        point.domain = QStringLiteral("x.example");
        point.host = QStringLiteral("h.example");
        point.clientType = XmppClientViewer;
        point.osType = AgentOsMac;
        point.tlsMode = 1;
        point.password = QStringLiteral("pw");
        const QadXmppConnectionInfo info = QadXmppConnectionInfo::create(point);
        QCOMPARE(info.jidUser, QStringLiteral("lumoviewer-lumoviewer-7.acme"));
        QCOMPARE(info.host, QStringLiteral("h.example"));
        QCOMPARE(info.tlsMode, 1);
        const QadXmppClientPointInfo back = info.convertToPointInfo();
        QCOMPARE(back.id, QStringLiteral("lumoviewer-lumoviewer-7"));
        QCOMPARE(int(back.osType), 0);
        QCOMPARE(back.tlsMode, 1);
        QCOMPARE(back.host, QStringLiteral("h.example"));

        // The observer JID takes only company and domain from the point; its own id is fixed.
        QCOMPARE(QadXmppConnectionInfo::getHUXCompanyObserverBareJid(point),
                 QStringLiteral("vwywblafavBCFXGQVQQGSYYOVJ334172.acme@x.example"));
        // The client type is still viewer here, yet the device JID gets no prefix.
        point.id = QStringLiteral("d41f");
        QCOMPARE(QadXmppConnectionInfo::getDeviceBareJid(point), QStringLiteral("d41f.acme@x.example"));
    }

    // An unknown OS, 0, maps to "windows" here, whereas XmppConnectionInfo::getResourceName gives
    // "osx-client" for an agent with that value.
    void deviceResourceNames()
    {
        QCOMPARE(QadXmppConnectionInfo::getDeviceResourceName(0), QStringLiteral("windows"));
        QCOMPARE(QadXmppConnectionInfo::getDeviceResourceName(1), QStringLiteral("windows"));
        QCOMPARE(QadXmppConnectionInfo::getDeviceResourceName(4), QStringLiteral("osx-client"));
    }

    void defaultPasswordIsACipheredSetting()
    {
        QadXmppConnectionInfo info;
        // An empty password argument makes initConnectionInfo look up the default, and each call
        // looks again, so one info object can show every change of the setting.
        const auto fill = [&info] {
            info.initConnectionInfo(QStringLiteral("u"), QStringLiteral("x"), QString(), QString(), 5222, QString(),
                                    XmppClientConsoleObserver, QString(), QNetworkProxy(QNetworkProxy::NoProxy), false);
        };
        fill();
        // Taken before anything is stored, because the last step compares against it.
        const QString builtIn = info.password;
        QCOMPARE(builtIn.size(), 8);

        storeSecret(KEY_XMPP_DEFAULT_PASSWORD, QStringLiteral("deployment-pw"));
        fill();
        QCOMPARE(info.password, QStringLiteral("deployment-pw"));
        // The value must exist under its plain key name but must not contain the readable
        // password.
        const QString stored = rawStoredValue(KEY_XMPP_DEFAULT_PASSWORD);
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QLatin1String("deployment-pw")));

        // An empty stored value counts as unset and brings the built-in password back. It also
        // leaves no deployment password behind for later tests.
        storeSecret(KEY_XMPP_DEFAULT_PASSWORD, QString());
        fill();
        QCOMPARE(info.password, builtIn);
    }

    void cryptHelperRefusesWithoutKey()
    {
        storeSecret(KEY_XMPP_OTP_KEY, QString());
        // The default constructor takes its key from the settings, so the store above has to come
        // first. Without a usable key, encrypt returns an empty string instead of passing the text
        // through.
        const CryptHelper unset;
        QVERIFY(!unset.isUsable());
        QVERIFY(unset.encrypt(QStringLiteral("text")).isEmpty());
        QVERIFY(unset.generateXmppOtpPassword(QStringLiteral("a"), 60, QStringLiteral("b")).isEmpty());
        const CryptHelper zero(QByteArray(32, '\0'));
        QVERIFY(!zero.isUsable());
        QVERIFY(zero.decrypt(QStringLiteral("AAAA:AAAA")).isEmpty());

        // The key is stored as Base64 text, and getGlobalSecretKey is expected to return the 32
        // decoded bytes.
        storeSecret(KEY_XMPP_OTP_KEY, QString::fromLatin1(sequentialKey().toBase64()));
        const CryptHelper configured;
        QVERIFY(configured.isUsable());
        QCOMPARE(CryptHelper::getGlobalSecretKey(), sequentialKey());
    }

    void secretKeyIsPaddedOrCut()
    {
        // "AQID" is Base64 for the bytes 1, 2, 3, so 29 zero bytes fill the key up to 32. The
        // 40-byte key below loses its last 8 bytes.
        QCOMPARE(CryptHelper::makeSecretKey(QStringLiteral("AQID")), QByteArray("\x01\x02\x03", 3) + QByteArray(29, '\0'));
        const QByteArray longKey(40, 'k');
        QCOMPARE(CryptHelper::makeSecretKey(QString::fromLatin1(longKey.toBase64())), QByteArray(32, 'k'));
    }

    void encryptKeepsTheFormat()
    {
        const CryptHelper helper(sequentialKey());
        // A fixed IV makes the output repeatable, so it can be compared byte for byte with a
        // direct AES call.
        const QByteArray iv(16, '\x7f');
        const QString cipher = helper.encrypt(iv, QStringLiteral("otp:100:first:second"));
        // The format is the Base64 IV, a colon, then the Base64 cipher text. Base64 never contains
        // a colon, so there are exactly two pieces even though the plain text has colons of its
        // own.
        const QStringList pieces = cipher.split(QLatin1Char(':'));
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(QByteArray::fromBase64(pieces.at(0).toLatin1()), iv);
        // PKCS7 pads the 20 bytes of text to 32, two AES blocks.
        const QByteArray expected = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                                          QByteArray("otp:100:first:second"), sequentialKey(), iv,
                                                          QAESEncryption::PKCS7);
        QCOMPARE(QByteArray::fromBase64(pieces.at(1).toLatin1()), expected);
        QCOMPARE(helper.decrypt(cipher), QByteArray("otp:100:first:second"));
        QVERIFY(helper.decrypt(QStringLiteral("no separator")).isEmpty());

        // The expiry value does not fit in 32 bits, so a narrowing anywhere on the way would show
        // in the decrypted text. The 4 characters of "otp_" stand outside the cipher text and must
        // be removed before decrypting.
        const QString otp = helper.generateXmppOtpPasswordByExpired(QStringLiteral("f"), 1234567890123, QStringLiteral("s"));
        QVERIFY(otp.startsWith(QLatin1String("otp_")));
        QCOMPARE(helper.decrypt(otp.mid(4)), QByteArray("otp:1234567890123:f:s"));
    }

    void olderConnectionInfo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("resource");
        QTest::newRow("agent, unknown os") << 1 << 0 << "osx-client";
        QTest::newRow("agent, mac") << 1 << 4 << "osx-client";
        QTest::newRow("agent, windows") << 1 << 1 << "windows";
        // 5 is 4 + 1: the mac resource needs the OS value to be exactly 4, not merely to include
        // it.
        QTest::newRow("agent, mac and more") << 1 << 5 << "windows";
        QTest::newRow("remoting") << 8 << 0 << "qad-remoting";
        QTest::newRow("vnc") << 16 << 0 << "vnc-remoting";
        QTest::newRow("viewer") << 2 << 0 << "";
    }

    void olderConnectionInfo()
    {
        QFETCH(int, type);
        QFETCH(int, os);
        QFETCH(QString, resource);
        QCOMPARE(XmppConnectionInfo::getResourceName(XmppClientTypes(type), AgentOsType(os)), resource);
        XmppClientPointInfo point;
        // The resource inside this JID is dropped; create uses point.resource, which is why
        // resetResource has to run before it.
        point.jid = QStringLiteral("d41f.acme@x.example/ignored");
        point.observerJid = QStringLiteral("obs@x.example");
        point.password = QStringLiteral("pw");
        point.resetResource(XmppClientTypes(type), AgentOsType(os));
        QCOMPARE(point.resource, resource);
        const XmppConnectionInfo info = XmppConnectionInfo::create(point);
        QCOMPARE(info.jidUser, QStringLiteral("d41f.acme"));
        QCOMPARE(info.jidDomain, QStringLiteral("x.example"));
        QCOMPARE(info.fullJid, resource.isEmpty() ? QStringLiteral("d41f.acme@x.example")
                                                  : QStringLiteral("d41f.acme@x.example/") + resource);
        QCOMPARE(XmppConnectionInfo::getRCObserverBareJid(point), QStringLiteral("obs@x.example"));
        // The observer JID is not carried by the connection info, so it is lost on the way back.
        QCOMPARE(info.convertToPointInfo().observerJid, QString());
        // A viewer has no resource to look up. For the others, the added "-1" shows that the type
        // is still recognised when a suffix follows the name.
        if (!resource.isEmpty())
            QCOMPARE(int(XmppConnectionInfo::clientTypeByResource(resource + QStringLiteral("-1"))),
                     type == 1 ? 1 : type);
    }

    void ivCoversTheFullByteRange()
    {
        QSet<char> seen;
        QByteArray previous;
        for (int i = 0; i < 400; ++i) {
            const QByteArray iv = CryptHelper::generateIV();
            QCOMPARE(iv.size(), 16);
            // Only neighbouring IVs are compared; the first one meets an empty array and passes.
            QVERIFY(iv != previous);
            previous = iv;
            for (char byte : iv)
                seen.insert(byte);
        }
        // 6400 bytes drawn: every value, 255 included, shows up.
        QCOMPARE(seen.size(), 256);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output must be included after it;
// without that include its meta-object would be undefined at link time.
KV_TEST_MAIN_CORE(TestQadJid)
#include "tst_qadjid.moc"
