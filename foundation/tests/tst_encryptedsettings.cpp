/*
 * Exercises encrypted and plain settings against the user's store file: a value goes in through
 * one object and is read back through another, or looked for in the raw bytes of the file. The
 * tests share that one file, so init() removes it before each test function and data row. The
 * damage test goes round the encrypted layer with settings::openUserStore() to change cipher text
 * in place, which needs both ways to lead to the same file. The holders of GSettings are
 * process-wide and are not reset between tests.
 */
#include "foundation/common/Version.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/EncryptedSettings.h"
#include "foundation/settings/GSettings.h"
#include "foundation/settings/PlainSettings.h"
#include "foundation/settings/Store.h"
#include "foundation/crypt/SimpleCrypt.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QFile>

namespace {

QString storePath() { return settings::openUserStore()->fileName(); }

// A file that cannot be opened reads as an empty array.
QByteArray storeBytes()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new object for each call, so that what it reads does not come from the fields of the object
// that wrote it.
std::unique_ptr<EncryptedSettings> encrypted()
{
    return std::make_unique<EncryptedSettings>(common::ver::PRODUCT_NAME_SHORT, common::ver::COMPANY_NAME);
}

} // namespace

class TestEncryptedSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(storePath()); }

    void valuesAreCipherText()
    {
        auto store = encrypted();
        // The default is returned for a key not yet stored. Once stored, the number is expected
        // back as text: 42 goes in and "42" comes out.
        QCOMPARE(store->value(QStringLiteral("jid"), QVariant(42)), QVariant(42));
        store->setValue(QStringLiteral("jid"), 42);
        QCOMPARE(store->value(QStringLiteral("jid"), QVariant()), QVariant(QStringLiteral("42")));
        store->setStringValue(QStringLiteral("device_password"), QStringLiteral("pw-secret-1"));
        // Read through a second object while the first still lives: a write has to be visible
        // before the writer is destroyed.
        QCOMPARE(encrypted()->stringValue(QStringLiteral("device_password"), QString()), QStringLiteral("pw-secret-1"));
        QCOMPARE(store->stringValue(QStringLiteral("absent"), QStringLiteral("dflt")), QStringLiteral("dflt"));
        QVERIFY(!storeBytes().contains("pw-secret-1"));
        // The equals sign is part of the pattern because the digits 42 alone could turn up by
        // chance inside Base64 text.
        QVERIFY(!storeBytes().contains("=42"));
        QCOMPARE(store->jid(), QStringLiteral("42"));
        QCOMPARE(store->devicePassword(), QStringLiteral("pw-secret-1"));
    }

    void authDataSharedWithConfigData()
    {
        // The bytes C3 A4 are the UTF-8 form of U+00E4, so the two classes have to agree on the
        // encoding as well as on the key. The other direction below expects compact JSON, without
        // blanks.
        encrypted()->setAuthData(QByteArray("{\"user\":\"\xC3\xA4\"}"));
        QCOMPARE(settings::ConfigData().getAuthData(), (QJsonObject{{"user", QStringLiteral("\u00E4")}}));
        settings::ConfigData().setAuthData(QJsonObject{{"b", 2}});
        QCOMPARE(encrypted()->getAuthData(), QByteArray("{\"b\":2}"));
        QFile::remove(storePath());
        QVERIFY(encrypted()->getAuthData().isEmpty());
    }

    void proxy_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("log");
        // A missing proxy/use is not the same as a stored 0: the first gives NoProxy and a
        // message, the second DefaultProxy and no message.
        QTest::newRow("nothing stored") << QVariantMap() << int(QNetworkProxy::NoProxy) << 0 << "Invalid proxy/use value";
        QTest::newRow("use 0") << QVariantMap{{"proxy/use", 0}} << int(QNetworkProxy::DefaultProxy) << 0 << "";
        QTest::newRow("http on 8080")
            << QVariantMap{{"proxy/use", 1}, {"proxy/type", 3}, {"proxy/host", "p.lan"}, {"proxy/port", 8080}}
            << int(QNetworkProxy::HttpProxy) << 8080 << "";
        // proxy/type holds the number of a QNetworkProxy::ProxyType, such as 3 for HttpProxy and 1
        // for Socks5Proxy. An unknown 9 falls back to DefaultProxy, while the stored port 1 is
        // still applied.
        QTest::newRow("type 9") << QVariantMap{{"proxy/use", 1}, {"proxy/type", 9}, {"proxy/port", 1}}
                                << int(QNetworkProxy::DefaultProxy) << 1 << "Invalid proxy/type value";
        // A port that is not a number becomes 0 and leaves the proxy type as stored.
        QTest::newRow("bad port") << QVariantMap{{"proxy/use", 1}, {"proxy/type", 1}, {"proxy/port", "x"}}
                                  << int(QNetworkProxy::Socks5Proxy) << 0 << "Invalid proxy/port value";
    }
    void proxy()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, type);
        QFETCH(int, port);
        QFETCH(QString, log);
        auto store = encrypted();
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            store->setValue(it.key(), it.value());
        // Has to be registered before getProxy() runs. The test also fails when the announced
        // message never comes.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, log.toLatin1().constData());
        const QNetworkProxy proxy = store->getProxy();
        QCOMPARE(int(proxy.type()), type);
        QCOMPARE(int(proxy.port()), port);
    }

    void proxyData()
    {
        auto store = encrypted();
        store->setProxyData(true, QStringLiteral("proxy.lan"), 3128, QStringLiteral("u"), QStringLiteral("proxy-pw-9"),
                            QNetworkProxy::HttpProxy);
        const QNetworkProxy proxy = store->getProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("proxy.lan"));
        QCOMPARE(proxy.port(), quint16(3128));
        QCOMPARE(proxy.password(), QStringLiteral("proxy-pw-9"));
        QVERIFY(store->useProxy());
        QVERIFY(store->useProxyAuth());
        QCOMPARE(store->proxyPort(), quint16(3128));
        QVERIFY(!storeBytes().contains("proxy-pw-9"));
        // Emptying the user is enough to end proxy authentication, with the stored password left
        // alone.
        store->setValue(QStringLiteral("proxy/user"), QString());
        QVERIFY(!store->useProxyAuth());
        // The switch is stored here as a word, where the rows of proxy() store 0 or 1; both forms
        // have to be understood.
        store->setValue(QStringLiteral("proxy/use"), QStringLiteral("false"));
        QVERIFY(!store->useProxy());
    }

    // A damaged stored secret reads as empty, as before, but no longer
    // silently: the warning names the setting and never shows a value.
    void damagedValueWarnsWithItsKey_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("flipped bit") << "flip";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("another key's cipher text") << "key";
    }
    void damagedValueWarnsWithItsKey()
    {
        QFETCH(QString, damage);
        const QString secret = QStringLiteral("proxy-pw-damaged");
        encrypted()->setProxyData(true, QStringLiteral("proxy.lan"), 3128, QStringLiteral("u"), secret,
                                  QNetworkProxy::HttpProxy);
        {
            // The block ends the use of the raw store before the encrypted readers below are
            // created.
            auto raw = settings::openUserStore();
            // The stored form is Base64 around the cipher bytes. The damage is done to the decoded
            // bytes and encoded again, so the text remains valid Base64 and the failure arises in
            // deciphering.
            QByteArray cipher = QByteArray::fromBase64(raw->value(settings::keys::KEY_PROXY_PASSWORD).toByteArray());
            // The three kinds of damage differ: the flip keeps the length, the cut loses three
            // bytes, and the last case is well-formed cipher text of the same secret made with a
            // different key.
            if (damage == QLatin1String("flip"))
                cipher[cipher.size() - 1] = char(cipher.at(cipher.size() - 1) ^ 0x10);
            else if (damage == QLatin1String("cut"))
                cipher.chop(3);
            else
                cipher = SimpleCrypt(0x1111222233334444ULL).encryptToByteArray(secret);
            raw->setValue(settings::keys::KEY_PROXY_PASSWORD, QString::fromLatin1(cipher.toBase64()));
        }
        // Starts after the damage is written, so it collects the messages of the reads below.
        testsupport::LogCapture capture;
        QCOMPARE(encrypted()->proxyPassword(), QString());
        QCOMPARE(encrypted()->getProxy().password(), QString());
        QVERIFY(capture.contains(QStringLiteral("The stored value of the setting proxy/password does not decipher")));
        // One damaged value must not take its neighbours in the proxy group with it.
        QCOMPARE(encrypted()->proxyUser(), QStringLiteral("u"));
        // Looks for the beginning of the secret too, so a shortened value would be noticed. The
        // setting's name, proxy/password, does not contain "proxy-pw" and so may appear.
        for (const QString& line : capture.lines())
            QVERIFY2(!line.contains(secret) && !line.contains(QStringLiteral("proxy-pw")), qPrintable(line));
    }

    void xmppData_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("tls");
        QTest::addColumn<int>("storedPort");
        QTest::addColumn<int>("storedTls");
        // The mode is stored as a number: "required" as 2, "disabled" as 1 and other text as 0.
        // The match is case-sensitive, so "Required" gives 0.
        QTest::newRow("required") << "5222" << "required" << 5222 << 2;
        QTest::newRow("disabled") << "5223" << "disabled" << 5223 << 1;
        QTest::newRow("case matters") << "1" << "Required" << 1 << 0;
        QTest::newRow("port not a number") << "abc" << "" << 0 << 0;
        // Above 65535 the port becomes 0; it is not cut to 16 bits, which would give 4464.
        QTest::newRow("port too large") << "70000" << "" << 0 << 0;
    }
    void xmppData()
    {
        QFETCH(QString, port);
        QFETCH(QString, tls);
        QFETCH(int, storedPort);
        QFETCH(int, storedTls);
        auto store = encrypted();
        // The three passwords are told apart by position: pw1 is the general one, pw2 the viewer's
        // and pw3 the one for remoting. No resource is passed, so it reads as empty at the end.
        store->setXmppData(QStringLiteral("x.example.net"), QStringLiteral("example.net"), port, QStringLiteral("pw1"),
                           QStringLiteral("pw2"), QStringLiteral("pw3"), tls);
        QCOMPARE(store->xmppPort(), storedPort);
        QCOMPARE(store->tlsMode(), storedTls);
        QCOMPARE(store->xmppHost(), QStringLiteral("x.example.net"));
        QCOMPARE(store->xmppDomain(), QStringLiteral("example.net"));
        QCOMPARE(store->xmppPassword(), QStringLiteral("pw1"));
        QCOMPARE(store->value(QStringLiteral("xmpp/password_viewer"), QVariant()).toString(), QStringLiteral("pw2"));
        QCOMPARE(store->xmppPasswordRemoting(), QStringLiteral("pw3"));
        QCOMPARE(store->xmppResource(), QString());
    }

    void httpConfigState()
    {
        auto store = encrypted();
        QCOMPARE(int(store->changedSection()), 7);
        QCOMPARE(int(store->connectionStatus()), 0);
        QVERIFY(store->userAgent().isEmpty());
        // An empty store reports 7, so the section is cleared first. What is found afterwards can
        // then only come from setConnectionStatus(), which marks its own section as changed.
        store->setChangedSection(IHttpConfig::SECTION_NONE);
        store->setConnectionStatus(IHttpConfig::ConnectionStatus(1));
        QCOMPARE(int(store->changedSection()), int(IHttpConfig::SECTION_CONNECTION_STATUS));
    }

    void structures()
    {
        const QVariantMap tree{{"a", 1}, {"g", QVariantMap{{"b", "x"}, {"sub", QVariantMap{{"c", true}}}}}};
        auto store = encrypted();
        store->setStructure(tree);
        // Nesting survives the encrypted store but the leaf types do not: 1 returns as "1" and
        // true as "true".
        const QVariantMap expected{{"a", "1"}, {"g", QVariantMap{{"b", "x"}, {"sub", QVariantMap{{"c", "true"}}}}}};
        QCOMPARE(store->structure(), expected);
        QCOMPARE(store->structure(QStringLiteral("g")), expected.value(QStringLiteral("g")).toMap());
        // Group names are case-sensitive, and an unknown one gives an empty map.
        QCOMPARE(store->structure(QStringLiteral("G")), QVariantMap());
        store.reset(); // written at destruction
        QVERIFY(!storeBytes().contains("=x"));

        QFile::remove(storePath());
        PlainSettings plain(common::ver::PRODUCT_NAME_SHORT, common::ver::COMPANY_NAME);
        plain.setStructure(QStringLiteral("top"), tree);
        // Reading the group by name gives its content without the "top" level. The leaves are
        // compared after conversion, so their stored type is left open.
        const QVariantMap back = plain.structure(QStringLiteral("top"));
        QCOMPARE(back.value(QStringLiteral("a")).toInt(), 1);
        QCOMPARE(back.value(QStringLiteral("g")).toMap().value(QStringLiteral("b")).toString(), QStringLiteral("x"));
        plain.setValue(QStringLiteral("k"), 5);
        QCOMPARE(plain.value(QStringLiteral("k"), QVariant()).toInt(), 5);
        QCOMPARE(plain.value(QStringLiteral("absent"), QVariant(7)), QVariant(7));
    }

    void globalHoldersCreateOnce()
    {
        // Holds only as long as no earlier test in this process has filled the holder.
        QVERIFY(!GSettings::enc_settings);
        GSettings::enc_settings.init();
        EncryptedSettings* first = GSettings::enc_settings.get();
        QVERIFY(first);
        // Fills the holders that are still empty and must keep the existing object, since callers
        // may already hold a pointer to it.
        GSettings::init();
        QCOMPARE(GSettings::enc_settings.get(), first);
        QVERIFY(GSettings::settings.get());
        GSettings::enc_settings->setValue(QStringLiteral("held"), QStringLiteral("v"));
        QCOMPARE(encrypted()->value(QStringLiteral("held"), QVariant()).toString(), QStringLiteral("v"));
    }
};

KV_TEST_MAIN_CORE(TestEncryptedSettings)
#include "tst_encryptedsettings.moc"
