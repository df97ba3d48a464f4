/*
 * Compares the helpers of the common namespace with fixed expected values or with what Qt itself
 * returns. Slots ending in _data fill a table, and Qt Test then runs the slot of the same name
 * once for each row, so a new case usually needs only a new row. Most tests are independent, but
 * userName() and userAgent() change state of the whole process: the environment and the
 * application name. The JID, compression and thread tests check rules between several functions,
 * not just single results.
 */
#include "foundation/common/AsyncRunner.h"
#include "foundation/common/BareJid.h"
#include "foundation/common/Deflate.h"
#include "foundation/common/Helpers.h"
#include "foundation/common/Inflate.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QNetworkProxy>
#include <QRegularExpression>

class TestCommonHelpers : public QObject
{
    Q_OBJECT
private slots:
    void uniqueIds()
    {
        // The anchors make the pattern cover the whole text, so braces around the id or upper-case
        // digits fail.
        const QRegularExpression dashed(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        QVERIFY(dashed.match(common::createUniqueId(true)).hasMatch());
        const QString plain = common::createUniqueId(false);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(plain).hasMatch());
        QVERIFY(common::createUniqueId() != common::createUniqueId());

        // The full form has dashes at offsets 8, 13, 18 and 23. Cutting starts one character in,
        // which moves them to 7, 12, 17 and 22, and a length of 20 leaves the last one out.
        const QString shortDashed = common::createUniqueIdShort(true);
        QCOMPARE(shortDashed.size(), 20);
        QCOMPARE(shortDashed.count(QLatin1Char('-')), 3);
        // Characters 2..21 of the dashed form: dashes at offsets 7, 12, 17.
        QCOMPARE(shortDashed.at(7), QLatin1Char('-'));
        QCOMPARE(shortDashed.at(12), QLatin1Char('-'));
        QCOMPARE(shortDashed.at(17), QLatin1Char('-'));
        // The same 20 characters without their three dashes leave 17 digits.
        const QString shortPlain = common::createUniqueIdShort(false);
        QCOMPARE(shortPlain.size(), 17);
        QVERIFY(!shortPlain.contains(QLatin1Char('-')));

        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(common::createToken()).hasMatch());
    }

    void digests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("md5");
        QTest::addColumn<QString>("sha1");
        QTest::addColumn<QString>("sha256");
        QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72"
                             << "a9993e364706816aba3e25717850c26c9cd0d89d"
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        // Empty input still gives a full-length digest, not an empty string.
        QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e"
                               << "da39a3ee5e6b4b0d3255bfef95601890afd80709"
                               << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    }
    void digests()
    {
        QFETCH(QString, text);
        QFETCH(QString, md5);
        QFETCH(QString, sha1);
        QFETCH(QString, sha256);
        QCOMPARE(common::getMd5String(text), md5);
        QCOMPARE(common::getSha1String(text), sha1);
        QCOMPARE(common::getSha256String(text), sha256);
    }

    void digestsUseLatin1()
    {
        // "é" is Latin-1 (one byte 0xE9), "€" is not and counts as "?".
        QCOMPARE(common::getSha1String(QStringLiteral("a\u20ACb")), common::getSha1String(QStringLiteral("a?b")));
        // In UTF-8 this letter would be the two bytes C3 A9 and give another digest. The expected
        // value is hashed directly from the single byte.
        QCOMPARE(common::getMd5String(QStringLiteral("\u00E9")),
                 QString::fromLatin1(QCryptographicHash::hash(QByteArray("\xE9"), QCryptographicHash::Md5).toHex()));
    }

    void jsonText()
    {
        // Starts as true, so the first check proves that the function writes false itself and
        // doesn't merely leave the flag alone.
        bool isObject = true;
        QCOMPARE(common::stringToJson(QStringLiteral("[1,2]"), &isObject), QJsonObject());
        QVERIFY(!isObject);
        // Text that doesn't parse ends like valid JSON that isn't an object: an empty object and a
        // false flag.
        QCOMPARE(common::stringToJson(QStringLiteral("{\"a\":1"), &isObject), QJsonObject());
        QVERIFY(!isObject);
        const QJsonObject object = common::stringToJson(QStringLiteral("{\"a\":\"\u00E4\"}"), &isObject);
        QVERIFY(isObject);
        QCOMPARE(object.value(QStringLiteral("a")).toString(), QStringLiteral("\u00E4"));
        // The flag is optional, and a null string is accepted as input.
        QCOMPARE(common::stringToJson(QString()), QJsonObject());

        QCOMPARE(common::jsonToString(object), QStringLiteral("{\"a\":\"\u00E4\"}"));
        QVERIFY(common::jsonToString(object, QJsonDocument::Indented).contains(QLatin1Char('\n')));
    }

    void proxyUrl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("isNull");
        // The "@" in the password must become %40, or a reader could take it for the end of the
        // credentials. The colon in the password may stay, because the first colon already
        // separates user and password.
        QTest::newRow("http with credentials") << int(QNetworkProxy::HttpProxy) << "proxy.lan" << 8080 << "us er"
                                               << "p@ss:w" << "http://us%20er:p%40ss:w@proxy.lan:8080" << false;
        QTest::newRow("caching without user") << int(QNetworkProxy::HttpCachingProxy) << "10.0.0.1" << 3128 << ""
                                              << "" << "http://10.0.0.1:3128" << false;
        // A SOCKS5 proxy gives a URL without a scheme, so the text starts with the two slashes.
        QTest::newRow("socks") << int(QNetworkProxy::Socks5Proxy) << "s.lan" << 1080 << "u" << "p"
                               << "//u:p@s.lan:1080" << false;
        // Without a user the colon is still written, so that "pw" is read as the password and not
        // as the user.
        QTest::newRow("password only") << int(QNetworkProxy::HttpProxy) << "h" << 8080 << "" << "pw"
                                       << "http://:pw@h:8080" << false;
        // These two types name no concrete proxy. The result must be a null string, even though
        // host, port and credentials are filled in here.
        QTest::newRow("no proxy") << int(QNetworkProxy::NoProxy) << "h" << 1 << "u" << "p" << "" << true;
        QTest::newRow("default proxy") << int(QNetworkProxy::DefaultProxy) << "h" << 1 << "" << "" << "" << true;
    }
    void proxyUrl()
    {
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QFETCH(bool, isNull);
        const QNetworkProxy proxy(QNetworkProxy::ProxyType(type), host, quint16(port), user, password);
        const QString url = common::getNetworkProxyUrl(proxy);
        // Null is checked apart from the text, because QString compares a null and an empty string
        // as equal.
        QCOMPARE(url.isNull(), isNull);
        if (!isNull)
            QCOMPARE(url, expected);
    }

    void base64Uri_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Three bytes 3E give the base64 values 15, 35, 56 and 62, that is "Pj4+". The plus is
        // escaped because form decoding would turn it into a space.
        QTest::newRow("plus") << ">>>" << "Pj4%2B";
        // The text is encoded as UTF-8, unlike in the digest helpers: the bytes C3 A4 3F give the
        // values 48, 58, 16 and 63, that is "w6Q/". The slash isn't escaped.
        QTest::newRow("slash stays") << QStringLiteral("\u00E4?") << "w6Q/";
        QTest::newRow("padding stays") << "a" << "YQ==";
        QTest::newRow("empty") << "" << "";
    }
    void base64Uri()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(common::toBase64URI(text), expected);
    }

    void userName()
    {
        // The variable belongs to the whole process, so its value is put back at the end for
        // whatever runs later.
        const QByteArray saved = qgetenv("USER");
        qputenv("USER", "techuser");
        QCOMPARE(common::env::getUserName(), QStringLiteral("techuser"));
        qunsetenv("USER");
        // An unset variable must give a null string, not just an empty one.
        QVERIFY(common::env::getUserName().isNull());
        qputenv("USER", saved);
    }

    void osInfo()
    {
        const common::env::OsInfo info = common::env::getOSInfo();
        QCOMPARE(info.portalOsType, 4);
        QCOMPARE(info.productType, QSysInfo::productType());
        // Only the start and the end of the description are fixed: the product name with an
        // opening bracket, and the kernel version with the closing one. What stands between them
        // is left open.
        QVERIFY(info.description.startsWith(QSysInfo::prettyProductName() + QStringLiteral(" (")));
        QVERIFY(info.description.endsWith(QSysInfo::kernelVersion() + QLatin1Char(')')));
    }

    void identity_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("idFromJid");
        QTest::addColumn<QString>("user");
        QTest::newRow("nine digits") << "123456789" << "123456789" << "Quelmar ID:123 456 789";
        QTest::newRow("four digits") << "1234" << "1234" << "Quelmar ID:123 4";
        // The two helpers treat a JID differently. The id is what precedes the "@", while the user
        // text takes the input as it is and cuts all twelve characters into groups of three.
        QTest::newRow("jid") << "dev@host/res" << "dev" << "Quelmar ID:dev @ho st/ res";
        // Without an "@" the id is returned untouched, white space included. The user text drops
        // blanks and tabs before grouping, so the digits 12345 become "123 45".
        QTest::newRow("white space dropped") << " 12\t34 5 " << " 12\t34 5 " << "Quelmar ID:123 45";
    }
    void identity()
    {
        QFETCH(QString, input);
        QFETCH(QString, idFromJid);
        QFETCH(QString, user);
        QCOMPARE(common::quelmarIdFromJid(input), idFromJid);
        QCOMPARE(common::quelmarUserFromId(input), user);
    }

    void groupDelimiters()
    {
        // A group size of 0 inserts no delimiter, but white space is still removed, the no-break
        // space included.
        QCOMPARE(common::insertGroupDelimeters(QStringLiteral("ab cd\u00A0ef"), 0, QLatin1Char('-')), QStringLiteral("abcdef"));
        // No delimiter follows the last group, even when that group is full.
        QCOMPARE(common::insertGroupDelimeters(QStringLiteral("abcdef"), 2, QLatin1Char('-')), QStringLiteral("ab-cd-ef"));
        QCOMPARE(common::insertGroupDelimeters(QString(), 3, QLatin1Char(' ')), QString());
    }

    void sessionTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("expected");
        // 3725400 ms round to 3725 s, which is 3600 + 2 * 60 + 5.
        QTest::newRow("hours minutes seconds") << qint64(3725400) << "01:02:05";
        QTest::newRow("rounds down") << qint64(499) << "00:00:00";
        QTest::newRow("half rounds up") << qint64(500) << "00:00:01";
        // 360000 s are 100 hours: the hours field grows to three digits and doesn't wrap after a
        // day.
        QTest::newRow("hundred hours") << qint64(360000000) << "100:00:00";
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        // Rounding comes before the split into fields: 59.5 s become 60 s and carry into the
        // minutes. Rounding the seconds field alone would show 00:00:60.
        QTest::newRow("minute carry") << qint64(59500) << "00:01:00";
    }
    void sessionTime()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, expected);
        QCOMPARE(common::sessionTimeFormat(ms), expected);
    }

    void variantDefaults()
    {
        QCOMPARE(common::getIntDefault(QVariant(), 7), 7);
        // The default also replaces a value that is present but can't be converted.
        QCOMPARE(common::getIntDefault(QVariant(QStringLiteral("abc")), 7), 7);
        QCOMPARE(common::getIntDefault(QVariant(QStringLiteral("12")), 7), 12);
        // Zero is a real value and must not be mistaken for a missing one. The same holds for
        // false below.
        QCOMPARE(common::getIntDefault(QVariant(0), 7), 0);
        QCOMPARE(common::getBoolDefault(QVariant(), true), true);
        QCOMPARE(common::getBoolDefault(QVariant(QStringLiteral("false")), true), false);
        QCOMPARE(common::getBoolDefault(QVariant(0), true), false);
    }

    void userAgent()
    {
        // Both values stay set for the rest of the process, so slots that run after this one see
        // them too.
        QCoreApplication::setApplicationName(QStringLiteral("ZevoruRareziz"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3.4"));
        QCOMPARE(common::getUserAgent(), QStringLiteral("ZevoruRareziz/1.2.3.4"));
    }

    void sameBareJid_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "pc1.acme@kv.test" << "pc1.acme@kv.test" << true;
        QTest::newRow("written back in lower case") << "PC1.acme@KV.test" << "pc1.acme@kv.test/agent" << true;
        QTest::newRow("resources ignored") << "pc1.acme@kv.test/agent" << "pc1.acme@kv.test/vistrel" << true;
        QTest::newRow("resource keeps its slashes") << "pc1@kv.test/a/b" << "PC1@kv.test" << true;
        QTest::newRow("another account") << "pc1.acme@kv.test" << "pc2.acme@kv.test" << false;
        QTest::newRow("another server") << "pc1.acme@kv.test" << "pc1.acme@kv.other" << false;
        QTest::newRow("account against its server") << "pc1.acme@kv.test" << "kv.test" << false;
        QTest::newRow("prefix only") << "pc1.acme@kv.test" << "pc1.acme@kv.tes" << false;
        // Without an "@" the whole text before the slash is compared, again ignoring case.
        QTest::newRow("no '@', same server") << "KV.test/x" << "kv.test" << true;
        QTest::newRow("no '@', another name") << "pc1" << "pc2" << false;
        // An empty JID matches nothing, not even another empty one, so two unknown accounts are
        // not taken for the same.
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("one empty") << "" << "pc1@kv.test" << false;
        QTest::newRow("other empty") << "pc1@kv.test" << "" << false;
        // Nothing is left once the resource is cut off, so this counts as empty although both
        // texts are equal.
        QTest::newRow("resource only") << "/agent" << "/agent" << false;
    }
    void sameBareJid()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        QFETCH(bool, same);
        QCOMPARE(common::sameBareJid(one, other), same);
        // The answer must not depend on the order of the arguments.
        QCOMPARE(common::sameBareJid(other, one), same);
        // What is kept per account is found under one key for both spellings.
        const QString key = common::bareJidKey(one);
        // Equal JIDs must share a key, and different ones must not. An empty key is exempt from
        // the second rule. The row "/agent" against itself passes only because its key is empty;
        // otherwise the key would be compared with itself.
        if (same)
            QCOMPARE(key, common::bareJidKey(other));
        else if (!key.isEmpty())
            QVERIFY(key != common::bareJidKey(other));
    }

    void bareJidKey_data()
    {
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("key");
        QTest::newRow("as the server writes it") << "abc9.acme@kv.test" << "abc9.acme@kv.test";
        QTest::newRow("as the portal lists it") << "ABC9.Acme@KV.test" << "abc9.acme@kv.test";
        QTest::newRow("resource dropped") << "ABC9.acme@kv.test/Windows" << "abc9.acme@kv.test";
        // Lower-casing covers letters outside ASCII as well.
        QTest::newRow("beyond ASCII") << QStringLiteral("\u00C4RZTE.acme@kv.test") << QStringLiteral("\u00E4rzte.acme@kv.test");
        QTest::newRow("empty") << "" << "";
    }
    void bareJidKey()
    {
        QFETCH(QString, jid);
        QFETCH(QString, key);
        QCOMPARE(common::bareJidKey(jid), key);
    }

    void deflatedBlocks_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("maxWindow");
        QTest::addColumn<bool>("stored");
        const QByteArray json = QByteArrayLiteral("{\"command\":\"upload\",\"path\":\"/tmp/folder/file0001.bin\",\"size\":4096}");
        QByteArray noise(200 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes in each run. The size is a multiple of four, so the
        // fill leaves no uninitialized byte.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        QTest::newRow("one byte") << QByteArray("x") << 512 << true;
        QTest::newRow("a short answer") << QByteArray("{\"error\":0,\"token\":\"a1b2c3\"}") << 512 << true;
        QTest::newRow("a message") << json << 512 << false;
        // 40 times 66 bytes are 2640, which a window of 4096 covers.
        QTest::newRow("a larger message") << json.repeated(40) << 4096 << false;
        QTest::newRow("window edge") << QByteArray(32 * 1024 - 262, 'a') << 32 * 1024 << false;
        QTest::newRow("past the window") << json.repeated(2000) << 32 * 1024 << false;
        // Noise doesn't shrink, yet the plain bytes must not be found in the block in one piece: a
        // stored deflate block holds at most 65535 bytes, so block headers interrupt these 204800.
        QTest::newRow("incompressible") << noise << 32 * 1024 << false;
    }
    void deflatedBlocks()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, maxWindow);
        QFETCH(bool, stored);
        const QByteArray block = common::deflateQtBlock(plain);
        // Qt's own reader has to accept the block too, not only the matching inflate helper below.
        QCOMPARE(qUncompress(block), plain);
        QByteArray inflated;
        QCOMPARE(common::inflateQtBlock(block, quint32(plain.size()), inflated), common::InflateResult::Ok);
        QCOMPARE(inflated, plain);
        QCOMPARE(common::declaredInflatedSize(block), quint32(plain.size()));
        // The zlib header's window: what the reader sets up for it.
        const int window = 1 << ((uchar(block.at(4)) >> 4) + 8);
        QVERIFY2(window <= maxWindow, qPrintable(QString::number(window)));
        // Too short to shrink: the body as it is, in a few bytes of framing.
        QCOMPARE(block.contains(plain), stored);
        // From 32 KiB on the result must equal Qt's byte for byte. The "window edge" row, with
        // 32506 bytes, stays just below this limit.
        if (plain.size() >= 32 * 1024)
            QCOMPARE(block, qCompress(plain));
    }

    void deflatedNothingIsQtsForm()
    {
        QCOMPARE(common::deflateQtBlock(QByteArray()), qCompress(QByteArray()));
        QVERIFY(qUncompress(common::deflateQtBlock(QByteArray())).isEmpty());
    }

    void asyncResultOnGuiThread()
    {
        // The callbacks write to these locals by reference, so the test has to wait for the result
        // before it returns.
        QThread* workThread = nullptr;
        QThread* doneThread = nullptr;
        int result = 0;
        common::startAsyncExecution<int>(
            [&workThread]() {
                workThread = QThread::currentThread();
                return 42;
            },
            [&](int value) {
                doneThread = QThread::currentThread();
                result = value;
            });
        // Waits with the event loop running, which the second callback needs to be delivered on
        // this thread. That callback sets result last, so both thread pointers are set once 42 is
        // seen.
        QTRY_COMPARE(result, 42);
        QCOMPARE(doneThread, QCoreApplication::instance()->thread());
        QVERIFY(workThread != doneThread);
    }
};

KV_TEST_MAIN_CORE(TestCommonHelpers)
#include "tst_commonhelpers.moc"
