/*
 * Checks the data a viewer session is built from and the proxies that stand between session state
 * and QActions. makeLink() builds links in the form LumovLink reads; ViewerGlobalData takes one
 * and derives the user, subdomain, token and system type from it. Signal spies count the
 * notifications, because some setters stay silent on an equal value and others do not. The last
 * tests cover the global containers and how ActionProxy and a bound QAction affect each other.
 */
#include "testsupport/TestMain.h"
#include "viewer/app/ActionAgregator.h"
#include "viewer/app/ViewerGlobalData.h"

#include <QAction>
#include <QSignalSpy>
#include <QUrl>

namespace {

// Keys and values are percent-encoded, joined as a query and turned into base64, which is then
// percent-encoded once more because it may contain plus, slash and equals signs. A single token=t
// becomes dG9rZW49dA== and ends up as dG9rZW49dA%3D%3D.
QString makeLink(const QString& head, const QList<QPair<QString, QString>>& params)
{
    QStringList items;
    for (const auto& p : params)
        items << QString::fromLatin1(QUrl::toPercentEncoding(p.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(p.second));
    const QByteArray query = items.join(QLatin1Char('&')).toUtf8();
    return head + QStringLiteral("?params=") + QString::fromLatin1(QUrl::toPercentEncoding(query.toBase64()));
}

} // namespace

class TestSessionData : public QObject
{
    Q_OBJECT

private slots:
    void linkAndDerivedData()
    {
        app::ViewerGlobalData data;
        QSignalSpy changed(&data, &app::ViewerGlobalData::lumovLinkChanged);
        const QString text = makeLink(QStringLiteral("lumov://ab12.cd@sub.host.test"),
                                      {{"token", "t1"}, {"turnParams", "stun:s:1"}, {"version", "3"}, {"os_type", "4"}});
        // Blanks around the link are ignored.
        data.setLumovLink(QLatin1Char(' ') + text + QLatin1Char(' '));
        QVERIFY(data.lumovLink().isValid());
        // The head of the link without its query, scheme included. From it come ab12, the text
        // before the first dot, and sub, the first label of the host.
        QCOMPARE(data.lumovJid(), QStringLiteral("lumov://ab12.cd@sub.host.test"));
        QCOMPARE(data.clientTokenId(), QStringLiteral("ab12"));
        QCOMPARE(data.clientSubdomain(), QStringLiteral("sub"));
        QCOMPARE(data.token(), QStringLiteral("t1"));
        QCOMPARE(data.turnCredentials(), QStringLiteral("stun:s:1"));
        QCOMPARE(data.remoteVersion(), QStringLiteral("3"));
        QCOMPARE(data.remoteOsType(), MacOs);
        // Setting an equal link signals again, which makes two changes in all; this setter does
        // not compare as setSessionId() does.
        data.setLumovLink(data.lumovLink());
        QCOMPARE(changed.size(), 2);

        data.setQadToken(QStringLiteral("qad-9"));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(data.lumovLink().qadToken(), QStringLiteral("qad-9"));
        // Parsing the text again shows that the token was written into the link itself and not
        // merely remembered beside it.
        QCOMPARE(LumovLink(data.lumovLink().text()).qadToken(), QStringLiteral("qad-9"));
    }

    // Only the exact text 4 means MacOs. It is not trimmed, so a 4 between blanks gives Windows,
    // as a missing value does.
    void osType_data()
    {
        QTest::addColumn<QString>("osType");
        QTest::addColumn<int>("expected");
        QTest::newRow("4") << "4" << int(MacOs);
        QTest::newRow("3") << "3" << int(Windows);
        QTest::newRow("blanks") << " 4 " << int(Windows);
        QTest::newRow("missing") << QString() << int(Windows);
    }

    void osType()
    {
        QFETCH(QString, osType);
        QList<QPair<QString, QString>> params{{"token", "t"}};
        // A null string stands for a link without the parameter, unlike an empty one, which would
        // be added with an empty value.
        if (!osType.isNull())
            params.append({"os_type", osType});
        app::ViewerGlobalData data;
        data.setLumovLink(makeLink(QStringLiteral("lumov://a@b"), params));
        QTEST(int(data.remoteOsType()), "expected");
    }

    // With an invalid link the call returns false and leaves the text alone, yet the token can
    // still be read back. ViewerGlobalData signals the change even when it has no valid link.
    void qadTokenOnInvalidLink()
    {
        LumovLink link(QStringLiteral("not a link"));
        QVERIFY(!link.setQadToken(QStringLiteral("q")));
        QCOMPARE(link.qadToken(), QStringLiteral("q"));
        QCOMPARE(link.text(), QStringLiteral("not a link"));

        app::ViewerGlobalData data;
        QSignalSpy changed(&data, &app::ViewerGlobalData::lumovLinkChanged);
        data.setQadToken(QStringLiteral("q"));
        QCOMPARE(changed.size(), 1);
    }

    void settersSignalOnChangeOnly()
    {
        app::ViewerGlobalData data;
        QSignalSpy session(&data, &app::ViewerGlobalData::sessionIdCahnged);
        QSignalSpy flag(&data, &app::ViewerGlobalData::initialConnectionFlagChanged);
        QSignalSpy xmpp(&data, &app::ViewerGlobalData::xmppOptionsChanged);
        data.setSessionId(QStringLiteral("s"));
        data.setSessionId(QStringLiteral("s"));
        QCOMPARE(session.size(), 1);
        QVERIFY(data.initialConnectionFlag());
        // The flag starts as true, so this call changes nothing and only the next one signals.
        data.setInitialConnectionFlag(true);
        data.setInitialConnectionFlag(false);
        QCOMPARE(flag.size(), 1);
        QCOMPARE(data.xmppOptions().tlsMode, 2);
        // Options are not compared: handing back the same ones still signals once.
        data.setXmppOptions(data.xmppOptions());
        QCOMPARE(xmpp.size(), 1);
        // setProperty() returns true only for a declared property, so this also checks that
        // sessionId can be written by name.
        QVERIFY(data.setProperty("sessionId", QStringLiteral("t")));
        QCOMPARE(data.sessionId(), QStringLiteral("t"));
    }

    void sessionRecord()
    {
        app::ViewerGlobalData data;
        data.setSessionId(QStringLiteral("sid"));
        // A value of 0 leaves eventData out of the record altogether; 7 is written further down,
        // as text and not as a number.
        const QJsonObject zero = data.getSessionData(QStringLiteral("start"), 0);
        QVERIFY(!zero.contains(QStringLiteral("eventData")));
        QCOMPARE(zero.value(QStringLiteral("sessionId")).toString(), QStringLiteral("sid"));
        QCOMPARE(zero.value(QStringLiteral("eventType")).toString(), QStringLiteral("SessionInformation"));
        QCOMPARE(zero.value(QStringLiteral("isRavuzeting")).toBool(), true);
        QVERIFY(QDateTime::fromString(zero.value(QStringLiteral("eventDate")).toString(),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).isValid());
        QCOMPARE(data.getSessionData(QStringLiteral("x"), 7).value(QStringLiteral("eventData")).toString(),
                 QStringLiteral("7"));
        // Minutes are cut off towards zero: 19800 seconds are 5.5 hours and give +5, and -12600
        // give -3.
        QCOMPARE(app::ViewerGlobalData::timeZoneText(5 * 3600 + 1800), QStringLiteral("+5"));
        QCOMPARE(app::ViewerGlobalData::timeZoneText(0), QStringLiteral("0"));
        // Any positive offset is written with "+", as the window writes it.
        QCOMPARE(app::ViewerGlobalData::timeZoneText(1800), QStringLiteral("+0"));
        QCOMPARE(app::ViewerGlobalData::timeZoneText(-(3 * 3600 + 1800)), QStringLiteral("-3"));
    }

    // A second init() must keep the existing instance, since pointers to the first may already be
    // in use.
    void globalContainersMakeOneInstance()
    {
        app::data.init();
        auto first = app::data.instance;
        app::data.init();
        QCOMPARE(app::data.instance, first);
        QCOMPARE(app::actions->specialKeys.enabled(), false);
        QCOMPARE(app::actions->specialKeys.state().toBool(), true);
        QCOMPARE(app::actions->fullScreen.state().toBool(), false);
    }

    // trigger() reports each call through triggered, but stateChanged only when the state differs:
    // true on a proxy that is already true gives one signal, false then gives both.
    void proxyTrigger()
    {
        app::ActionProxy proxy(true, true);
        QSignalSpy state(&proxy, &app::ActionProxy::stateChanged);
        QSignalSpy triggered(&proxy, &app::ActionProxy::triggered);
        proxy.trigger(true);
        QCOMPARE(state.size(), 0);
        QCOMPARE(triggered.size(), 1);
        proxy.trigger(false);
        QCOMPARE(state.size(), 1);
        QCOMPARE(triggered.size(), 2);
    }

    void boundActionFollowsUntilUnbound()
    {
        app::ActionProxy proxy(false, true);
        QAction action(QStringLiteral("a"), nullptr);
        action.setCheckable(true);
        proxy.bindAction(&action, true);
        // Brings the action in line with the proxy's present state; later changes follow through
        // the binding.
        proxy.updateAction(&action, true);
        QVERIFY(!action.isChecked());
        proxy.setState(true);
        QVERIFY(action.isChecked());
        proxy.setEnabled(false);
        QVERIFY(!action.isEnabled());
        // Disabling the proxy hides the action as well as greying it out.
        QVERIFY(!action.isVisible());

        // The action keeps its last state when unbound, so it is enabled again first. That makes
        // the check after the next setEnabled(false) meaningful, and a disabled QAction would
        // ignore trigger() below.
        proxy.setEnabled(true);
        proxy.unbindAction(&action);
        proxy.setEnabled(false);
        QVERIFY(action.isEnabled());
        QSignalSpy triggered(&proxy, &app::ActionProxy::triggered);
        // Unbinding stops the action from following the proxy, but a trigger still reaches the
        // proxy: the action goes from checked to unchecked and the proxy takes over that state.
        action.trigger();
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(proxy.state().toBool(), action.isChecked());
        // Null actions must be accepted by both calls without a crash.
        proxy.bindAction(nullptr, true);
        proxy.updateAction(nullptr, true);
    }
};

KV_TEST_MAIN(TestSessionData)
#include "tst_sessiondata.moc"
