#include "jobs/link/LumovLink.h"
#include "testsupport/TestMain.h"

#include <QUrl>

namespace {

using Params = QList<QPair<QString, QString>>;

// Builds a link the way the portal does: the parameters as a query, Base64
// encoded into "params".
QString makeLink(const QString& head, const Params& params, bool urlSafe = false)
{
    QStringList items;
    for (const auto& p : params)
        items << QString::fromLatin1(QUrl::toPercentEncoding(p.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(p.second));
    const QByteArray query = items.join(QLatin1Char('&')).toUtf8();
    const QByteArray encoded = urlSafe ? query.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                                       : QUrl::toPercentEncoding(QString::fromLatin1(query.toBase64()));
    return head + QStringLiteral("?params=") + QString::fromLatin1(encoded);
}

const Params kParams = {
    {"token", "tok-123"},
    {"version", "2.1"},
    {"turnParams", "stun:stun.example.net:3478,turn:relay.example.net:3478+[alice|s3cret]"},
    {"os_type", "4"},
    {"password", "p+w/d="},
    {"qad_token", "q1"},
};

} // namespace

class TestLumovLink : public QObject
{
    Q_OBJECT
private slots:
    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("deviceId");
        QTest::newRow("viewer link, blanks trimmed") << QLatin1Char(' ') + makeLink(QStringLiteral("lumov://dev.c@h"), kParams) + QLatin1Char(' ')
                                                     << true << "lumov" << "dev.c@h" << "dev";
        QTest::newRow("lumovc") << "lumovc://abc.sub@xmpp.example.net" << true << "lumovc" << "abc.sub@xmpp.example.net"
                                << "abc";
        QTest::newRow("hux with slash") << "hux://d1.x@host/?a=b" << true << "hux" << "d1.x@host" << "d1";
        QTest::newRow("huxc host only") << "huxc://device" << true << "huxc" << "device" << "device";
        QTest::newRow("unknown scheme") << "jorv://x" << false << "" << "" << "";
        QTest::newRow("upper-case scheme") << "LUMOV://x@y" << false << "" << "" << "";
        QTest::newRow("no authority") << "lumov://" << false << "" << "" << "";
        QTest::newRow("empty user") << "lumov://@host" << false << "" << "" << "";
        QTest::newRow("two at signs") << "lumov://a@b@c" << false << "" << "" << "";
        QTest::newRow("blank inside") << "lumov://a b@c" << false << "" << "" << "";
        QTest::newRow("path") << "lumov://a@b/c/d" << false << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "";
        QTest::newRow("undecodable params") << "lumov://a@b?params=%%%" << false << "" << "" << "";
        QTest::newRow("params of one base64 char") << "lumov://a@b?params=Q" << false << "" << "" << "";
    }
    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        QFETCH(QString, deviceId);
        if (text.contains(QStringLiteral("params=%")) || text.endsWith(QStringLiteral("params=Q")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable")));
        const LumovLink link(text);
        QCOMPARE(link.isValid(), valid);
        QCOMPARE(link.text(), text.trimmed());
        if (!valid)
            return;
        QCOMPARE(link.scheme(), scheme);
        QCOMPARE(link.address(), address);
        QCOMPARE(link.deviceId(), deviceId);
    }

    void readsEveryParameter_data()
    {
        QTest::addColumn<bool>("urlSafe");
        QTest::newRow("standard Base64, percent-encoded") << false;
        QTest::newRow("URL-safe Base64 without padding") << true;
    }
    void readsEveryParameter()
    {
        QFETCH(bool, urlSafe);
        const Params params = kParams + Params{{"host", "xmpp.example.net"}, {"port", "5222"}, {"tls_mode", "2"},
                                               {"tool_type", "0"},           {"link_ver", "3"}, {"rbac", "15"},
                                               {"features", "a,b"},          {"jid", "dev@x/y"}};
        const LumovLink link(makeLink(QStringLiteral("lumov://dev.c@h"), params, urlSafe));
        QVERIFY(link.isValid());
        QCOMPARE(link.token(), QStringLiteral("tok-123"));
        QCOMPARE(link.version(), QStringLiteral("2.1"));
        QCOMPARE(link.osType(), QStringLiteral("4"));
        QCOMPARE(link.password(), QStringLiteral("p+w/d="));
        QCOMPARE(link.qadToken(), QStringLiteral("q1"));
        QCOMPARE(link.host(), QStringLiteral("xmpp.example.net"));
        QCOMPARE(link.port(), QStringLiteral("5222"));
        QCOMPARE(link.tlsMode(), QStringLiteral("2"));
        QCOMPARE(link.toolType(), QStringLiteral("0"));
        QCOMPARE(link.linkVersion(), QStringLiteral("3"));
        QCOMPARE(link.rbac(), QStringLiteral("15"));
        QCOMPARE(link.features(), QStringLiteral("a,b"));
        QCOMPARE(link.jid(), QStringLiteral("dev@x/y"));
        QVERIFY(link.isViewerLink());
        QVERIFY(!link.isSignallingLink());
    }

    void parseKeepsFieldsTheTextDoesNotCarry()
    {
        LumovLink link(makeLink(QStringLiteral("lumov://a.b@h"), kParams));
        QVERIFY(link.parse(makeLink(QStringLiteral("hux://c.d@h2"), {{"token", "new"}})));
        QCOMPARE(link.token(), QStringLiteral("new"));
        QCOMPARE(link.qadToken(), QStringLiteral("q1"));
        QCOMPARE(link.deviceId(), QStringLiteral("c"));
        QVERIFY(link.isSignallingLink());

        QVERIFY(!link.parse(QStringLiteral("jorv://x")));
        QVERIFY(!link.isValid());
    }

    void maskedText()
    {
        const QString text = makeLink(QStringLiteral("lumov://dev.c@h"), kParams) + QStringLiteral("&x=1");
        const LumovLink link(text);
        const QString masked = link.maskedText();
        QCOMPARE(masked, QStringLiteral("lumov://dev.c@h?params=***&x=1"));
        QVERIFY(!masked.contains(QStringLiteral("tok")));
        QCOMPARE(LumovLink::maskedText(QStringLiteral("jorv://x?params=abc")), QStringLiteral("jorv://x?params=***"));
        QCOMPARE(LumovLink::maskedText(QStringLiteral("lumov://x@y")), QStringLiteral("lumov://x@y"));
    }

    void maskedTextCoversEncodedParamsName()
    {
        // The reader takes "%70ar%61ms" as "params": its value is the secret.
        QString text = makeLink(QStringLiteral("lumov://dev.c@h"), kParams);
        text.replace(QStringLiteral("?params="), QStringLiteral("?%70ar%61%6Ds="));
        const LumovLink link(text);
        QVERIFY(link.isValid());
        QCOMPARE(link.token(), QStringLiteral("tok-123"));
        QCOMPARE(link.maskedText(), QStringLiteral("lumov://dev.c@h?%70ar%61%6Ds=***"));
    }

    void setAdditionalParamRoundTrips()
    {
        LumovLink link(makeLink(QStringLiteral("lumov://dev.c@h"), kParams) + QStringLiteral("&keep=me"));
        QVERIFY(link.setAdditionalParam(QStringLiteral("qad_token"), QStringLiteral("fresh & new=")));
        QCOMPARE(link.qadToken(), QStringLiteral("fresh & new="));
        QVERIFY(link.setAdditionalParam(QStringLiteral("extra"), QStringLiteral("\u00E4")));

        const LumovLink reread(link.text());
        QVERIFY(reread.isValid());
        QCOMPARE(reread.qadToken(), QStringLiteral("fresh & new="));
        QCOMPARE(reread.param(QStringLiteral("extra")), QStringLiteral("\u00E4"));
        QCOMPARE(reread.token(), QStringLiteral("tok-123"));
        QCOMPARE(reread.password(), QStringLiteral("p+w/d="));
        QCOMPARE(reread.turnParams(), kParams.at(2).second);
        QCOMPARE(reread.address(), QStringLiteral("dev.c@h"));
        QVERIFY(link.text().endsWith(QStringLiteral("&keep=me")));

        // A link without params gains the query.
        LumovLink bare(QStringLiteral("hux://d.x@h"));
        QVERIFY(bare.setAdditionalParam(QStringLiteral("token"), QStringLiteral("t")));
        QCOMPARE(LumovLink(bare.text()).token(), QStringLiteral("t"));

        LumovLink invalid(QStringLiteral("jorv://x"));
        QVERIFY(!invalid.setAdditionalParam(QStringLiteral("token"), QStringLiteral("t")));
        QCOMPARE(invalid.text(), QStringLiteral("jorv://x"));
    }

    void parseIceServers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QStringList>("expected");
        const QString mixed = QStringLiteral(
            "\"stun:stun.example.net:3478\",turn:relay.example.net:3478+[alice|s3cret],"
            "turns:secure.example.net:5349+[bob|pw],,garbage,turn:bad-entry,turns: spaced.example.net:443 [carol|x]");
        QTest::newRow("both") << mixed << 3
                              << QStringList{"stun://stun.example.net:3478", "turn://alice:s3cret@relay.example.net:3478",
                                             "turns://bob:pw@secure.example.net:5349",
                                             "turns://carol:x@spaced.example.net:443"};
        QTest::newRow("stun only") << mixed << 1 << QStringList{"stun://stun.example.net:3478"};
        QTest::newRow("turn only") << mixed << 2
                                   << QStringList{"turn://alice:s3cret@relay.example.net:3478",
                                                  "turns://bob:pw@secure.example.net:5349",
                                                  "turns://carol:x@spaced.example.net:443"};
        QTest::newRow("turn without plus") << "turn:h:1[u|p]" << 3 << QStringList{"turn://u:p@h:1"};
        QTest::newRow("leading blank is no entry") << " stun:h:1" << 3 << QStringList{};
    }
    void parseIceServers()
    {
        QFETCH(QString, text);
        QFETCH(int, rule);
        QFETCH(QStringList, expected);
        QStringList servers{"kept"};
        QVERIFY(LumovLink::parseIceServers(text, servers, LumovLink::ParseIceRule(rule)));
        QCOMPARE(servers, QStringList{"kept"} + expected);
    }

    void parseIceServersOfEmptyText()
    {
        QStringList servers;
        QVERIFY(!LumovLink::parseIceServers(QString(), servers, LumovLink::ICE_ALL));
        QVERIFY(servers.isEmpty());
    }

    void iceServersOfTheLink()
    {
        const LumovLink link(makeLink(QStringLiteral("lumov://dev.c@h"), kParams));
        QStringList all;
        QVERIFY(link.getIceServers(all));
        QCOMPARE(all, (QStringList{"stun://stun.example.net:3478", "turn://alice:s3cret@relay.example.net:3478"}));
        QStringList stun;
        QVERIFY(link.getStunServers(stun));
        QCOMPARE(stun, QStringList{"stun://stun.example.net:3478"});

        QStringList none;
        QVERIFY(LumovLink(QStringLiteral("lumov://a@b")).getIceServers(none));
        QVERIFY(none.isEmpty());
        QVERIFY(!LumovLink(QStringLiteral("jorv://x")).getIceServers(none));
        QVERIFY(!LumovLink(QStringLiteral("jorv://x")).getStunServers(none));
        QVERIFY(none.isEmpty());
    }
};

KV_TEST_MAIN_CORE(TestLumovLink)
#include "tst_lumovlink.moc"
