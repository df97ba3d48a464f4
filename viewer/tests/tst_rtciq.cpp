/*
 * Checks how RtcIq is turned into XML and read back, with neither a client nor a server.
 * writeXml() gives the text that would go on the wire and parseElement() makes the element that
 * parse() and isRtcIq() read, so a test can check one direction or send an IQ through both. The
 * remaining tests cover type names and passing an RtcIq through QVariant.
 */
#include "testsupport/TestMain.h"
#include "viewer/xmpp/RtcIq.h"

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>

namespace {

// The element belongs to doc, which the caller has to keep while reading from it.
QDomElement parseElement(const QString& xml, QDomDocument& doc)
{
    // Namespace processing must be on, or the rows of isRtcIq_data() that differ only in namespace
    // could not be told apart.
    doc.setContent(xml, true);
    return doc.documentElement();
}

QString writeXml(const RtcIq& iq)
{
    QByteArray bytes;
    // The writer puts its text straight into the array, so it is complete when toXml() returns,
    // with no document start or end around it.
    QXmlStreamWriter writer(&bytes);
    iq.toXml(&writer);
    return QString::fromUtf8(bytes);
}

} // namespace

class TestRtcIq : public QObject
{
    Q_OBJECT

private slots:
    void newIqIsAnEmptyGet()
    {
        RtcIq a;
        RtcIq b;
        QCOMPARE(a.type(), QXmppIq::Get);
        QVERIFY(a.command().isEmpty());
        QVERIFY(a.body().isEmpty());
        QVERIFY(a.from().isEmpty());
        QVERIFY(a.to().isEmpty());
        QVERIFY(!a.id().isEmpty());
        // Two new IQs must not share an id, since an answer is matched to its request by it.
        QVERIFY(a.id() != b.id());
    }

    void writesTheRtcElement()
    {
        RtcIq iq;
        iq.setId(QStringLiteral("q1"));
        iq.setTo(QStringLiteral("agent@kv.test/r"));
        iq.setCommand(QStringLiteral("c"));
        iq.setBody(QStringLiteral("text"));
        // Compared as one string, which fixes the order of the attributes and puts the body in a
        // child element, not in an attribute.
        QVERIFY2(writeXml(iq).contains(QStringLiteral("<rtc xmlns=\"urn:xmpp:rtc\" command=\"c\"><body>text</body></rtc>")),
                 qPrintable(writeXml(iq)));
        // Bodies carry JSON, which may hold markup characters. They must be escaped on writing and
        // come back unchanged on reading, which the second half of the test checks.
        iq.setBody(QStringLiteral("{\"a\":\"<b>&\"}"));
        const QString xml = writeXml(iq);
        QVERIFY2(xml.contains(QStringLiteral("&lt;b&gt;&amp;")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("type=\"get\"")));

        QDomDocument doc;
        RtcIq back;
        back.parse(parseElement(xml, doc));
        QCOMPARE(back.id(), QStringLiteral("q1"));
        QCOMPARE(back.command(), QStringLiteral("c"));
        QCOMPARE(back.body(), QStringLiteral("{\"a\":\"<b>&\"}"));
    }

    // An empty command leaves its attribute out, while an empty body is still written as an empty
    // element.
    void emptyCommandAndBody()
    {
        RtcIq iq;
        const QString xml = writeXml(iq);
        QVERIFY2(xml.contains(QStringLiteral("<rtc xmlns=\"urn:xmpp:rtc\"><body/></rtc>")), qPrintable(xml));
    }

    // An answer has to keep the id it was given, here r7, because the requester finds its request
    // by it.
    void answerForms()
    {
        RtcIq iq;
        iq.setId(QStringLiteral("r7"));
        iq.setType(QXmppIq::Result);
        iq.setFrom(QStringLiteral("viewer@kv.test/a"));
        iq.setTo(QStringLiteral("agent@kv.test/b"));
        iq.setCommand(QStringLiteral("pong"));
        const QString xml = writeXml(iq);
        QVERIFY(xml.contains(QStringLiteral("id=\"r7\"")));
        QVERIFY(xml.contains(QStringLiteral("type=\"result\"")));
    }

    // Name and namespace must both match, the namespace letter for letter, so the upper-case form
    // is refused. The rtc element need not be the first child.
    void isRtcIq_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("rtc");
        QTest::newRow("rtc") << "<iq type='get'><rtc xmlns='urn:xmpp:rtc'/></iq>" << true;
        QTest::newRow("other namespace") << "<iq type='get'><rtc xmlns='urn:xmpp:other'/></iq>" << false;
        QTest::newRow("no namespace") << "<iq type='get'><rtc/></iq>" << false;
        QTest::newRow("upper-case namespace") << "<iq type='get'><rtc xmlns='URN:XMPP:RTC'/></iq>" << false;
        QTest::newRow("later child") << "<iq type='get'><query xmlns='x'/><rtc xmlns='urn:xmpp:rtc'/></iq>" << true;
        QTest::newRow("no child") << "<iq type='result'/>" << false;
    }

    void isRtcIq()
    {
        QFETCH(QString, xml);
        QFETCH(bool, rtc);
        QDomDocument doc;
        QCOMPARE(RtcIq::isRtcIq(parseElement(xml, doc)), rtc);
    }

    // Missing parts read as empty strings and do not make parsing fail. In the last row the
    // unknown attribute k, the loose text t and the element z are skipped, and the body after them
    // is still found.
    void readsMissingParts_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("no command") << "<iq id='1' type='get'><rtc xmlns='urn:xmpp:rtc'><body>b</body></rtc></iq>"
                                    << "" << "b";
        QTest::newRow("no body") << "<iq id='1' type='get'><rtc xmlns='urn:xmpp:rtc' command='x'/></iq>" << "x" << "";
        QTest::newRow("extras ignored")
            << "<iq id='1' type='get'><rtc xmlns='urn:xmpp:rtc' command='x' k='v'>t<z/><body>b</body></rtc></iq>"
            << "x" << "b";
    }

    void readsMissingParts()
    {
        QFETCH(QString, xml);
        QDomDocument doc;
        RtcIq iq;
        iq.parse(parseElement(xml, doc));
        QTEST(iq.command(), "command");
        QTEST(iq.body(), "body");
    }

    // A bare result is a valid answer. isRtcIq() is false for such a stanza, as its "no child" row
    // shows, so its id, type and addresses are all there is to recognise it by.
    void answerWithoutRtcChildKeepsEnvelope()
    {
        QDomDocument doc;
        RtcIq iq;
        iq.parse(parseElement(QStringLiteral("<iq id='a1' type='result' from='x@kv.test/1' to='y@kv.test/2'/>"), doc));
        QCOMPARE(iq.id(), QStringLiteral("a1"));
        QCOMPARE(iq.type(), QXmppIq::Result);
        QCOMPARE(iq.from(), QStringLiteral("x@kv.test/1"));
        QCOMPARE(iq.to(), QStringLiteral("y@kv.test/2"));
        QVERIFY(iq.command().isEmpty());
        QVERIFY(iq.body().isEmpty());
    }

    void typeNames()
    {
        QCOMPARE(RtcIq::typeAsString(QXmppIq::Error), QStringLiteral("Error"));
        QCOMPARE(RtcIq::typeAsString(QXmppIq::Get), QStringLiteral("Get"));
        QCOMPARE(RtcIq::typeAsString(QXmppIq::Set), QStringLiteral("Set"));
        QCOMPARE(RtcIq::typeAsString(QXmppIq::Result), QStringLiteral("Result"));
        // The static form takes a plain number, so a value outside the enum is possible and gives
        // a question mark.
        QCOMPARE(RtcIq::typeAsString(17), QStringLiteral("?"));
        RtcIq iq;
        iq.setType(QXmppIq::Set);
        // The member form names the IQ's own type.
        QCOMPARE(iq.typeAsString(), QStringLiteral("Set"));
    }

    void travelsAsMetaType()
    {
        // Registering the name lets queued signals carry an RtcIq by value; the last check looks
        // it up by that same name.
        qRegisterMetaType<RtcIq>("RtcIq");
        RtcIq iq;
        iq.setCommand(QStringLiteral("sdp2"));
        const QVariant v = QVariant::fromValue(iq);
        QCOMPARE(v.value<RtcIq>().command(), QStringLiteral("sdp2"));
        QVERIFY(QMetaType::type("RtcIq") != QMetaType::UnknownType);
    }
};

KV_TEST_MAIN_CORE(TestRtcIq)
#include "tst_rtciq.moc"
