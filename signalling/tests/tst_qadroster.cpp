/*
 * Exercises roster handling at three levels: pure rule and name functions, XML written and parsed
 * without a connection, and a client logged in to a local prosody server. The server tests share
 * one server and one account, so they use different device numbers, which keeps one test's roster
 * entries out of another's checks. They connect a client first, then attach a recorder for
 * outgoing stanzas, act through the roster manager and count what was sent. Some pushes are fed
 * straight into the manager, which makes the repeated or foreign roster change happen on demand.
 */
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/roster/QadXmppRosterIqEx.h"
#include "signalling/roster/QadXmppRosterManager.h"
#include "SignallingTestClient.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QXmlStreamWriter>

using namespace signallingtest;
using testsupport::ProsodyServer;
using Item = QXmppRosterIq::Item;

namespace {

// A file that can't be opened yields an empty string, so the comparison using it fails instead of
// the read. Trimming drops the newline that ends the file, which the stream writer would not
// produce.
QString fixture(const QString& name)
{
    QFile file(QStringLiteral(KV_SIGNALLING_TEST_DATA "/stanzas/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The caller owns the document because the returned element refers into its tree and must not
// outlive it. Namespace processing is switched on; without it namespaceURI() would be empty and
// the roster checks could not match. Text that fails to parse gives a null element.
QDomElement element(const QString& xml, QDomDocument& document)
{
    document.setContent(xml, true);
    return document.documentElement();
}

// The JID is fixed because the rules under test look at the subscription type and the pending ask.
// QXmpp keeps the "ask" attribute as the subscription status.
Item item(Item::SubscriptionType type, const QString& ask)
{
    Item entry;
    entry.setBareJid(QStringLiteral("d.acme@x"));
    entry.setSubscriptionType(type);
    entry.setSubscriptionStatus(ask);
    return entry;
}

// Matches standard roster changes only. An iq without a query child gives a null element with an
// empty namespace, so it is rejected without a separate check.
bool isRosterSet(const QDomElement& iq)
{
    return iq.attribute(QStringLiteral("type")) == QLatin1String("set") &&
           iq.firstChildElement(QStringLiteral("query")).namespaceURI() == QLatin1String("jabber:iq:roster");
}

// Walks the siblings by tag name, so other children of the query are not counted. A missing query
// ends the loop at once with 0.
int itemCount(const QDomElement& iq)
{
    int count = 0;
    for (QDomElement entry = iq.firstChildElement(QStringLiteral("query")).firstChildElement(QStringLiteral("item"));
         !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("item")))
        ++count;
    return count;
}

} // namespace

class TestQadRoster : public QObject
{
    Q_OBJECT

private:
    ProsodyServer m_server;

    // Gives a bare, lower-case JID on the running server's domain, for example dev7.acme@ plus
    // that domain. Valid once the server is set up.
    QString deviceJid(int n) const { return QStringLiteral("dev%1.acme@").arg(n) + m_server.domain(); }

    // Compares the whole "to" value, so a request sent to a full JID with a resource, or in
    // another letter case, does not count.
    int subscribesTo(SentStanzas& sent, const QString& jid)
    {
        return sent
            .elements(QStringLiteral("presence"),
                      [&jid](const QDomElement& presence) {
                          return presence.attribute(QStringLiteral("type")) == QLatin1String("subscribe") &&
                                 presence.attribute(QStringLiteral("to")) == jid;
                      })
            .size();
    }

private slots:
    // Skipping here skips the whole class, including the tests that need no server. The account
    // can only be added once the server runs.
    void initTestCase()
    {
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount(accountOf(QStringLiteral("obs")), QStringLiteral("pw-obs")));
    }

    // "observe" asks whether we need to subscribe to the contact, "observable" whether the contact
    // still has to subscribe to us. With "to" we already see them, so only the second is true. A
    // pending ask suppresses both for "none", and force lifts that. Force never overrides a
    // subscription that exists: "both" stays false twice, and "from asked, forced" gives true and
    // false.
    void observingSubscriptionRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ask");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("observe");
        QTest::addColumn<bool>("observable");
        QTest::newRow("both") << int(Item::Both) << "" << true << false << false;
        QTest::newRow("to") << int(Item::To) << "" << true << false << true;
        QTest::newRow("from") << int(Item::From) << "" << false << true << false;
        QTest::newRow("none") << int(Item::None) << "" << false << true << true;
        QTest::newRow("none asked") << int(Item::None) << "subscribe" << false << false << false;
        QTest::newRow("none asked, forced") << int(Item::None) << "subscribe" << true << true << true;
        QTest::newRow("from asked, forced") << int(Item::From) << "subscribe" << true << true << false;
    }

    void observingSubscriptionRules()
    {
        QFETCH(int, type);
        QFETCH(QString, ask);
        QFETCH(bool, force);
        const Item entry = item(Item::SubscriptionType(type), ask);
        QTEST(QadXmppRosterManager::isNeedSendObserveSubscribe(entry, force), "observe");
        QTEST(QadXmppRosterManager::isNeedSendObserveableSubscribe(entry, force), "observable");
    }

    // NotSet has no name and gives an empty string without a warning, unlike a value outside the
    // enumeration.
    void subscriptionTypeNames()
    {
        QCOMPARE(QadXmppRosterManager::getSubscriptionTypeStr(Item::None), QStringLiteral("none"));
        QCOMPARE(QadXmppRosterManager::getSubscriptionTypeStr(Item::Both), QStringLiteral("both"));
        QCOMPARE(QadXmppRosterManager::getSubscriptionTypeStr(Item::Remove), QStringLiteral("remove"));
        QCOMPARE(QadXmppRosterManager::getSubscriptionTypeStr(Item::NotSet), QString());
        // Has to come before the call it covers. It also makes the warning mandatory: the test
        // fails if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "QXmppRosterIq::Item invalid type");
        QCOMPARE(QadXmppRosterManager::getSubscriptionTypeStr(Item::SubscriptionType(6)), QString());
    }

    // Writes one added and one removed item, then parses the same text back, so writer and parser
    // are held to the same form.
    void ownRosterRequestWireForm()
    {
        QadXmppRosterIqEx request;
        request.setId(QStringLiteral("r1"));
        request.setType(QXmppIq::Set);
        Item one;
        one.setBareJid(QStringLiteral("d1.acme@x.example"));
        one.setName(QStringLiteral("One"));
        one.setSubscriptionType(Item::To);
        one.setGroups({QStringLiteral("g")});
        Item two;
        two.setBareJid(QStringLiteral("d2.acme@x.example"));
        two.setSubscriptionType(Item::Remove);
        request.addItem(one);
        request.addItem(two);
        QString text;
        QXmlStreamWriter writer(&text);
        request.toXml(&writer);
        // An exact text comparison: the order of attributes and elements counts, not just their
        // content.
        QCOMPARE(text, fixture(QStringLiteral("roster_ex.xml")));

        QDomDocument document;
        const QDomElement parsedElement = element(text, document);
        QVERIFY(QadXmppRosterIqEx::isQadRosterIqEx(parsedElement));
        QadXmppRosterIqEx parsed;
        parsed.parse(parsedElement);
        QCOMPARE(parsed.items().size(), 2);
        QCOMPARE(parsed.items().at(0).name(), QStringLiteral("One"));
        QCOMPARE(parsed.items().at(1).subscriptionType(), Item::Remove);

        // A plain roster set must not be taken for our own request, or the two kinds could not be
        // told apart on arrival.
        QDomDocument standard;
        QVERIFY(!QadXmppRosterIqEx::isQadRosterIqEx(
            element(QStringLiteral("<iq type=\"set\"><query xmlns=\"jabber:iq:roster\"/></iq>"), standard)));
    }

    // Returning true means the stanza is consumed. The foreign push is consumed yet leaves the
    // roster empty, while messages and presences return false so that other handlers still get
    // them.
    void declinedRosterRequestsAreConsumed()
    {
        QadXmppClientBase base;
        QDomDocument document;
        const QString push = QStringLiteral("<iq xmlns=\"jabber:client\" type=\"set\" id=\"p1\" from=\"intruder@else.example\">"
                                            "<query xmlns=\"jabber:iq:roster\"><item jid=\"x@else.example\"/></query></iq>");
        QVERIFY(base.rosterManager()->handleStanza(element(push, document)));
        QVERIFY(base.getRosterBareJids().isEmpty());
        QDomDocument message;
        QVERIFY(!base.rosterManager()->handleStanza(
            element(QStringLiteral("<message xmlns=\"jabber:client\" type=\"chat\"><body>x</body></message>"), message)));
        QDomDocument presence;
        QVERIFY(!base.rosterManager()->handleStanza(
            element(QStringLiteral("<presence xmlns=\"jabber:client\" from=\"a@b/c\"/>"), presence)));
    }

    // Five removals are split into groups of at most the batch size: with 2 they go out as 2, 2
    // and 1. A batch larger than the list sends one request, and 0 behaves like 1 instead of
    // looping or sending nothing.
    void removalsGoOutInBatches_data()
    {
        QTest::addColumn<int>("batch");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("batch 2") << 2 << QList<int>{2, 2, 1};
        QTest::newRow("batch 5") << 5 << QList<int>{5};
        QTest::newRow("batch 9") << 9 << QList<int>{5};
        QTest::newRow("batch 0") << 0 << QList<int>{1, 1, 1, 1, 1};
    }

    void removalsGoOutInBatches()
    {
        QFETCH(int, batch);
        QFETCH(QList<int>, sizes);
        QadXmppClientBase base;
        QVERIFY(connectBase(base, pointFor(m_server, QStringLiteral("obs"), QStringLiteral("pw-obs"))));
        SentStanzas sent(base.xmppClient());
        QStringList jids;
        // The resource is added on purpose; the first item sent must carry the bare JID, since
        // roster entries have no resource.
        for (int n = 1; n <= 5; ++n)
            jids.append(deviceJid(n) + QStringLiteral("/windows"));
        // The result counts the items, not the requests: 5 for each batch size.
        QCOMPARE(base.rosterManager()->removeItemsEx(jids, batch), 5);
        QList<int> counted;
        for (const QDomElement& iq : sent.elements(QStringLiteral("iq"), isRosterSet))
            counted.append(itemCount(iq));
        QCOMPARE(counted, sizes);
        const auto first = sent.elements(QStringLiteral("iq"), isRosterSet).first();
        const QDomElement firstItem = first.firstChildElement(QStringLiteral("query")).firstChildElement();
        QCOMPARE(firstItem.attribute(QStringLiteral("jid")), deviceJid(1));
        QCOMPARE(firstItem.attribute(QStringLiteral("subscription")), QStringLiteral("remove"));
        // An empty list must send nothing at all, not an empty roster set, so the number of
        // requests stays as it was.
        QCOMPARE(base.rosterManager()->removeItemsEx(QStringList(), batch), 0);
        QCOMPARE(sent.elements(QStringLiteral("iq"), isRosterSet).size(), sizes.size());
    }

    void addedItemIsSubscribedOnce()
    {
        QadXmppClientBase base;
        // The spy must exist before connecting, because the roster may arrive while connectBase
        // still runs. For the same reason the count is checked before wait(), which only sees
        // later signals.
        QSignalSpy roster(&base, &QadXmppClientBase::rosterReceived);
        QVERIFY(connectBase(base, pointFor(m_server, QStringLiteral("obs"), QStringLiteral("pw-obs"))));
        QVERIFY(roster.count() > 0 || roster.wait(kWaitMs));
        QadXmppRosterManager* manager = base.rosterManager();
        SentStanzas sent(base.xmppClient());
        QSignalSpy added(manager, &QXmppRosterManager::itemAdded);
        const QString device = deviceJid(7);
        QVERIFY(manager->addItem(device + QStringLiteral("/osx-client"), QString(), QSet<QString>()));
        QVERIFY(added.wait(kWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(subscribesTo(sent, device), 1, kWaitMs);

        // The server pushes the item again (with the pending ask); so do we.
        QDomDocument document;
        QVERIFY(manager->handleStanza(element(
            QStringLiteral("<iq xmlns=\"jabber:client\" type=\"set\" id=\"again\"><query xmlns=\"jabber:iq:roster\">"
                           "<item jid=\"%1\" subscription=\"none\"/></query></iq>")
                .arg(device),
            document)));
        // Lets the event loop run, so that a wrongly repeated subscribe would have time to go out
        // before the count is checked.
        QTest::qWait(300);
        QCOMPARE(subscribesTo(sent, device), 1);
        QVERIFY(manager->getRosterEntries().contains(device));

        // An item the server adds for another reason is not subscribed here.
        QDomDocument other;
        const QString stranger = deviceJid(8);
        QVERIFY(manager->handleStanza(element(
            QStringLiteral("<iq xmlns=\"jabber:client\" type=\"set\" id=\"other\"><query xmlns=\"jabber:iq:roster\">"
                           "<item jid=\"%1\" subscription=\"from\"/></query></iq>")
                .arg(stranger),
            other)));
        QCOMPARE(subscribesTo(sent, stranger), 0);
        // The unforced pass sends the one request still open, to the "from" contact. That agrees
        // with the "from" row of the rules table, where observe is true without force.
        QCOMPARE(manager->sendSubscribeRequests(false), 1);
        QCOMPARE(subscribesTo(sent, stranger), 1);
        // Bulk adding uses our own request form rather than the standard roster set, and one item
        // makes one request.
        QCOMPARE(manager->addItemsEx({item(Item::None, QString())}), 1);
        QCOMPARE(sent.elements(QStringLiteral("iq"), [](const QDomElement& iq) {
                         return QadXmppRosterIqEx::isQadRosterIqEx(iq);
                     }).size(),
                 1);
    }

    // The server writes the added item back in lower case: it is the one we
    // asked for all the same, and is subscribed.
    void itemAddedInCapitalsIsSubscribed()
    {
        QadXmppClientBase base;
        QSignalSpy roster(&base, &QadXmppClientBase::rosterReceived);
        QVERIFY(connectBase(base, pointFor(m_server, QStringLiteral("obs"), QStringLiteral("pw-obs"))));
        QVERIFY(roster.count() > 0 || roster.wait(kWaitMs));
        QadXmppRosterManager* manager = base.rosterManager();
        SentStanzas sent(base.xmppClient());
        const QString device = deviceJid(9);
        // Upper-cases the domain as well and adds a resource. The count below looks for the
        // lower-case bare JID, so the request must use that form.
        QVERIFY(manager->addItem(device.toUpper() + QStringLiteral("/windows"), QString(), QSet<QString>()));
        QTRY_COMPARE_WITH_TIMEOUT(subscribesTo(sent, device), 1, kWaitMs);
    }
};

// The moc include that follows is needed because a Q_OBJECT class defined in a source file has its
// meta-object code compiled into that same file.
KV_TEST_MAIN_CORE(TestQadRoster)
#include "tst_qadroster.moc"
