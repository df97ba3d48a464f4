/*
 * Checks how signalling commands, messages and replies are turned into XML and back, how peer
 * protocol versions are ranked, and how log text is stripped of secrets. The writing tests fill a
 * stanza, serialise it through a bare XML stream and compare the text exactly with a stored
 * fixture. The parsing tests go the other way and feed a DOM element to the stanza. Most cases are
 * tables: a function ending in _data fills rows that the function of the same name fetches one at
 * a time. Tests that look at log output swap in a message handler that fills one shared list, so
 * they clear it first and restore the previous handler before asserting.
 */
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "signalling/stanzas/QadMessage.h"
#include "signalling/stanzas/QadResponseIq.h"
#include "signalling/stanzas/SecretRedaction.h"
#include "testsupport/TestMain.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QXmlStreamWriter>

namespace {

// Reads an expected stanza from the test data directory. Trimming drops the newline at the end of
// the file, which the stream writer does not produce and which would break the exact comparison. A
// file that cannot be opened gives a null string, so the comparison against written XML fails
// instead of passing silently.
QString fixture(const QString& name)
{
    QFile file(QStringLiteral(KV_SIGNALLING_TEST_DATA "/stanzas/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Serialises without starting an XML document, so the result is the bare element with no XML
// declaration. Any type with a toXml that accepts a stream writer pointer fits.
template <class Stanza>
QString written(const Stanza& stanza)
{
    QString text;
    QXmlStreamWriter writer(&text);
    stanza.toXml(&writer);
    return text;
}

// The caller supplies the document because the returned element is a handle into its tree, so the
// document has to outlive the element. XML that does not parse gives a null element.
QDomElement element(const QString& xml, QDomDocument& document)
{
    // The second argument turns on namespace processing. Without it the elements would report no
    // namespace, and the rows that differ only in xmlns could not be told apart.
    document.setContent(xml, true);
    return document.documentElement();
}

// Global because a Qt message handler is a plain function pointer and cannot carry a context.
// Clear it before installing the handler, or lines from an earlier row would count.
QStringList g_debugLines;
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Keeps debug lines alone; warnings and other levels are dropped while this handler is
    // installed.
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

} // namespace

class TestQadStanzas : public QObject
{
    Q_OBJECT

private slots:
    void commandIqWritesTheWireForm_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("id");
        // The stanza type travels as an int, which QtTest can store without registering the enum
        // as a metatype; the test casts it back.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("set with command and body")
            << "command_set.xml" << "c1" << int(QXmppIq::Set) << QadCommandIq::CMD_START_QAD << "{}";
        QTest::newRow("empty command and body") << "command_empty.xml" << "c2" << int(QXmppIq::Get) << "" << "";
    }

    void commandIqWritesTheWireForm()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, id);
        QFETCH(int, type);
        QFETCH(QString, command);
        QFETCH(QString, body);
        QadCommandIq iq;
        iq.setId(id);
        iq.setTo(QStringLiteral("d41f.acme@x.example/windows"));
        iq.setType(QXmppIq::Type(type));
        iq.setCommand(command);
        iq.setBody(body);
        QCOMPARE(written(iq), fixture(fixtureName));
    }

    // A round trip: the fixture is parsed, checked field by field, then written again and compared
    // with the same text. An error, command or attribute lost on either leg, or written in another
    // order, breaks the last comparison.
    void errorIqCarriesTheErrorAfterTheChild()
    {
        QDomDocument document;
        QadCommandIq iq;
        iq.parse(element(fixture(QStringLiteral("command_error.xml")), document));
        QCOMPARE(iq.type(), QXmppIq::Error);
        QCOMPARE(iq.command(), QadCommandIq::CMD_HOST_INFO);
        QCOMPARE(iq.error().condition(), QXmppStanza::Error::ServiceUnavailable);
        QCOMPARE(written(iq), fixture(QStringLiteral("command_error.xml")));
    }

    void newCommandsGetUuidIds()
    {
        QadCommandIq first;
        QadCommandIq second;
        QCOMPARE(first.type(), QXmppIq::Get);
        // Parsing malformed text as a UUID gives a null UUID, so this checks the format of the
        // generated id as well as its presence.
        QVERIFY(!QUuid::fromString(first.id()).isNull());
        QVERIFY(first.id() != second.id());
    }

    void recognition_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("recognised");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("signalling child") << "<iq type=\"get\" id=\"1\"><qad xmlns=\"urn:xmpp:qad\" command=\"host_info\"><body>{}</body></qad></iq>"
                                          << true << "host_info" << "{}";
        // Recognition and parsing are separate here: the foreign namespace is not recognised, yet
        // parse still fills in the command and body. Code that receives an IQ therefore has to ask
        // isQadCommandIq before relying on the parsed fields.
        QTest::newRow("other namespace") << "<iq type=\"get\" id=\"1\"><qad xmlns=\"urn:other\" command=\"host_info\"><body>{}</body></qad></iq>"
                                         << false << "host_info" << "{}";
        // The namespace is enough for recognition. A missing command attribute leaves the command
        // empty but keeps the body.
        QTest::newRow("no command attribute") << "<iq type=\"set\" id=\"1\"><qad xmlns=\"urn:xmpp:qad\"><body>{\"a\":1}</body></qad></iq>"
                                              << true << "" << "{\"a\":1}";
        QTest::newRow("no child") << "<iq type=\"result\" id=\"1\"/>" << false << "" << "";
        QTest::newRow("no body") << "<iq type=\"set\" id=\"1\"><qad xmlns=\"urn:xmpp:qad\" command=\"x\"/></iq>"
                                 << true << "x" << "";
    }

    void recognition()
    {
        QFETCH(QString, xml);
        QFETCH(bool, recognised);
        QFETCH(QString, command);
        QFETCH(QString, body);
        QDomDocument document;
        const QDomElement iqElement = element(xml, document);
        QCOMPARE(QadCommandIq::isQadCommandIq(iqElement), recognised);
        QadCommandIq iq;
        iq.parse(iqElement);
        QCOMPARE(iq.command(), command);
        QCOMPARE(iq.body(), body);
        // These two fields are local state rather than part of the XML; after parsing they still
        // hold their defaults of 0 and -1.
        QCOMPARE(iq.internalError, 0);
        QCOMPARE(iq.timeout, -1);
    }

    void messageWritesTheWireForm()
    {
        QadMessage message;
        message.setId(QStringLiteral("m1"));
        message.setTo(QStringLiteral("a@x.example"));
        message.setFrom(QStringLiteral("b@x.example"));
        message.setType(QXmppMessage::Chat);
        message.setSubject(QStringLiteral("s"));
        message.setThread(QStringLiteral("t1"));
        message.setCommand(QadCommandIq::CMD_SONAR_PING);
        message.setBody(QStringLiteral("{}"));
        QCOMPARE(written(message), fixture(QStringLiteral("message_command.xml")));

        QadMessage empty;
        empty.setId(QStringLiteral("m2"));
        empty.setTo(QStringLiteral("a@x.example"));
        empty.setType(QXmppMessage::Normal);
        empty.setThread(QStringLiteral("t2"));
        empty.setBody(QStringLiteral("ignored without a command"));
        QCOMPARE(written(empty), fixture(QStringLiteral("message_empty.xml")));
    }

    void messageParsing_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("isQad");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("body");
        QTest::newRow("signalling message") << fixture(QStringLiteral("message_command.xml")) << true << "sonar_ping" << "{}";
        // The sender in this row matters: the test expects it to stay empty after parsing, which
        // shows that an ordinary chat message is not read in part.
        QTest::newRow("plain chat") << "<message xmlns=\"jabber:client\" type=\"chat\" from=\"b@x\"><body>hello</body></message>"
                                    << false << "" << "";
        QTest::newRow("other namespace") << "<message type=\"chat\"><body><qad xmlns=\"urn:x\" command=\"c\"><body>{}</body></qad></body></message>"
                                         << false << "" << "";
        // The namespace alone makes it a signalling message, but without a command the body is
        // dropped. This differs from the IQ case with no command attribute, where the body is
        // kept.
        QTest::newRow("no command keeps the body out") << "<message type=\"chat\"><body><qad xmlns=\"urn:xmpp:qad\"><body>{}</body></qad></body></message>"
                                                       << true << "" << "";
    }

    void messageParsing()
    {
        QFETCH(QString, xml);
        QFETCH(bool, isQad);
        QFETCH(QString, command);
        QFETCH(QString, body);
        QDomDocument document;
        QadMessage message;
        message.parse(element(xml, document));
        QCOMPARE(message.isQadMessage(), isQad);
        QCOMPARE(message.command(), command);
        QCOMPARE(message.body(), body);
        // For a message of another kind parse leaves even the common fields unset. The plain chat
        // row names a sender, so an early read of the attributes would show up here.
        if (!isQad)
            QVERIFY(message.from().isEmpty());
    }

    // Results are ranked against the local version, 1.2. A peer that is equal or newer gives 0, an
    // older minor within the same major gives 1, an older major gives 3 and unreadable text gives
    // 4. For example, 1.1 has the same major and 1 is below 2, so the result is 1; 0.9 already
    // fails on the major, so its higher minor does not help.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("result");
        QTest::newRow("same") << "1.2" << 0;
        QTest::newRow("newer minor") << "1.5" << 0;
        QTest::newRow("older minor") << "1.1" << 1;
        QTest::newRow("older minor zero") << "1.0" << 1;
        // A missing minor counts as 0, so "1" is read as 1.0 and ranks as an older minor, not as
        // bad text.
        QTest::newRow("major only") << "1" << 1;
        QTest::newRow("older major") << "0.9" << 3;
        QTest::newRow("newer major") << "2.0" << 0;
        QTest::newRow("empty") << "" << 4;
        QTest::newRow("bad major") << "x.1" << 4;
        QTest::newRow("bad minor") << "1.x" << 4;
        QTest::newRow("third piece ignored") << "1.2.7" << 0;
    }

    void versionComparison()
    {
        QFETCH(QString, peer);
        QFETCH(int, result);
        QCOMPARE(QadCommandIq::compareQadProtocolVersion(peer), result);
        QCOMPARE(QadCommandIq::compareQadProtocolVersion(QadCommandIq::Version(peer)), result);
        // The line between compatible and not runs below 2: an older minor (1) is still accepted,
        // while an older major (3) and unreadable text (4) are refused.
        QCOMPARE(QadCommandIq::isCompatibleQadProto(peer), result < 2);
    }

    // The text is rebuilt from the parsed numbers instead of echoing the input, so leading zeros
    // and a third piece disappear: "01.02" and "1.2.7" both come out as 1.2.
    void versionText()
    {
        QCOMPARE(QadCommandIq::Version(QStringLiteral("1")).toString(), QStringLiteral("1.0"));
        QCOMPARE(QadCommandIq::Version(QStringLiteral("1.2.7")).toString(), QStringLiteral("1.2"));
        QCOMPARE(QadCommandIq::Version(QStringLiteral("01.02")).toString(), QStringLiteral("1.2"));
        // The text member of the parse result stays empty for input that parses.
        QVERIFY(QadCommandIq::Version::parseQadProtocolVersion(QStringLiteral("1.2")).text.isEmpty());
        QCOMPARE(QadCommandIq::qadProtocolVersion().toString(), QStringLiteral("1.2"));
        QCOMPARE(QadCommandIq::lumovProtocolVersion().toString(), QStringLiteral("0.0"));
    }

    void responseSwapsTheAddresses()
    {
        QadCommandIq request;
        request.setType(QXmppIq::Set);
        request.setId(QStringLiteral("X"));
        request.setFrom(QStringLiteral("a@x/1"));
        request.setTo(QStringLiteral("b@x/2"));
        request.setCommand(QadCommandIq::CMD_CHECK_POINT);
        // Set to values other than the defaults, so that the checks on the response can tell a
        // fresh object from a copy of the request.
        request.internalError = 2;
        request.timeout = 50;
        const QadResponseIq response = request.makeResponse(QJsonObject{{QStringLiteral("k"), 1}});
        QCOMPARE(response.type(), QXmppIq::Result);
        QCOMPARE(response.id(), QStringLiteral("X"));
        QCOMPARE(response.from(), QStringLiteral("b@x/2"));
        QCOMPARE(response.to(), QStringLiteral("a@x/1"));
        QCOMPARE(response.command(), QadCommandIq::CMD_CHECK_POINT);
        QCOMPARE(response.body(), QStringLiteral("{\"k\":1}"));
        QCOMPARE(response.internalError, 0);
        QCOMPARE(response.timeout, -1);
        // The string overload uses the text as the body unchanged, with no JSON quoting around it.
        QCOMPARE(request.makeResponse(QStringLiteral("text")).body(), QStringLiteral("text"));
    }

    // An array is valid JSON, so it gives an empty object without a log line, whereas an empty or
    // cut body is a parse error and is logged. The returned object alone does not tell these cases
    // apart.
    void bodyToJson_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("logged");
        QTest::newRow("object") << "{\"a\":1,\"b\":\"c\"}" << 2 << false;
        QTest::newRow("array") << "[1,2]" << 0 << false;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("broken") << "{" << 0 << true;
    }

    void bodyToJson()
    {
        QFETCH(QString, body);
        QFETCH(int, keys);
        QFETCH(bool, logged);
        QadCommandIq iq;
        iq.setBody(body);
        g_debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        const QJsonObject object = commandBodyToJson(iq);
        // Restored before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave the collecting handler installed for the following tests.
        qInstallMessageHandler(previous);
        QCOMPARE(object.size(), keys);
        QCOMPARE(!g_debugLines.isEmpty(), logged);
        if (logged)
            QVERIFY(g_debugLines.first().startsWith(QLatin1String("json error: ")));
    }

    void brokenBodyLogsNoSecrets()
    {
        QadCommandIq iq;
        iq.setBody(QStringLiteral("{\"password\":\"hunter2\",\"x\":"));
        QadCommandIq settings;
        settings.setCommand(QadCommandIq::CMD_SETTINGS_EVENT);
        // The value sits under an ordinary key, so hiding it has to depend on the settings command
        // and not on the name of the key.
        settings.setBody(QStringLiteral("{\"Proxy\":{\"Host\":\"secret-host\""));
        g_debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        iq.bodyToJson();
        settings.bodyToJson();
        qInstallMessageHandler(previous);
        // One line for each of the two conversions. Without this count the checks below would also
        // pass if nothing had been logged.
        QCOMPARE(g_debugLines.size(), 2);
        QVERIFY(!g_debugLines.join(QLatin1Char('\n')).contains(QLatin1String("hunter2")));
        QVERIFY(!g_debugLines.join(QLatin1Char('\n')).contains(QLatin1String("secret-host")));
    }

    void setDataWritesCompactJson()
    {
        QadCommandIq iq;
        iq.setBody(QStringLiteral("old"));
        // Replaces the earlier body completely. The JSON has no spaces, its keys come out in
        // sorted order, and the non-ASCII letter is written as itself, not as an escape.
        iq.setData(QJsonObject{{QStringLiteral("list"), QJsonArray{1, 2}}, {QStringLiteral("s"), QStringLiteral("ü")}});
        QCOMPARE(iq.body(), QStringLiteral("{\"list\":[1,2],\"s\":\"ü\"}"));
        // Quotation marks need no escaping in element text, so the JSON appears unchanged inside
        // the body element.
        QVERIFY(iq.toXmlString().contains(QStringLiteral("<body>{\"list\":[1,2],\"s\":\"ü\"}</body>")));
    }

    void takeoverTypes()
    {
        QVERIFY(QadCommandNames::isValidTakeoverType(QStringLiteral("lumov")));
        QVERIFY(QadCommandNames::isValidTakeoverType(QStringLiteral("hux")));
        // The match is case-sensitive, and a null string is not a valid type.
        QVERIFY(!QadCommandNames::isValidTakeoverType(QStringLiteral("HUX")));
        QVERIFY(!QadCommandNames::isValidTakeoverType(QString()));
        QCOMPARE(QadCommandNames::QAD_PROTOCOL_VER, QStringLiteral("1.2"));
        QCOMPARE(QadCommandNames::QAD_STATUS_REASON_FIELD, QStringLiteral("status_reason"));
        QCOMPARE(QadCommandNames::QAD_APPROVAL_BY_RULES, QStringLiteral("by_rules"));
    }

    // In each row, hidden lists pieces that must be gone from the result and kept lists pieces
    // that must survive. The second list stops an over-eager rule that blanks the whole text from
    // passing.
    void redaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("kept");
        const QStringList secrets{"pw1", "sk1", "tk1", "qt1", "au1"};
        QTest::newRow("plain json")
            << "{\"password\":\"pw1\",\"session_key\":\"sk1\",\"token\": \"tk1\",\"qad_token\":\"qt1\",\"auth\":\"au1\",\"user\":\"bob\"}"
            << secrets << QStringList{"bob", "password", "qad_token"};
        // The same keys as they look once a stanza is serialised, with &quot; in place of each
        // quotation mark. A pattern that knew just the plain quote would miss them.
        QTest::newRow("escaped in a stanza")
            << "<body>{&quot;password&quot;:&quot;pw1&quot;,&quot;session_key&quot;:&quot;sk1&quot;,&quot;token&quot;:&quot;tk1&quot;,&quot;qad_token&quot;:&quot;qt1&quot;,&quot;auth&quot;:&quot;au1&quot;,&quot;host&quot;:&quot;h1&quot;}</body>"
            << secrets << QStringList{"h1"};
        QTest::newRow("remote session authentication")
            << "<authentication format='json' encoding='plain'>{&quot;auth-method&quot;:&quot;twostep_secret_shared&quot;,"
               "&quot;user-token&quot;:&quot;ut1&quot;,&quot;auth-key&quot;:&quot;ak1&quot;,&quot;key&quot;:&quot;k1&quot;}</authentication>"
            << QStringList{"ut1", "ak1", "k1"} << QStringList{"twostep_secret_shared", "user-token", "auth-key"};
        // The JSON value is a\"pw1\"b. A pattern that ended the value at the first quote would
        // hide the leading a and leave pw1 in the log.
        QTest::newRow("escaped quote inside a value") << "{\"password\":\"a\\\"pw1\\\"b\",\"n\":1}" << QStringList{"pw1"}
                                                      << QStringList{"\"n\":1"};
        // An unquoted value has to be hidden too, stopping at the comma so that the next key
        // survives.
        QTest::newRow("number value") << "{\"token\":12345,\"n\":2}" << QStringList{"12345"} << QStringList{"\"n\":2"};
        QTest::newRow("settings body, single quotes")
            << "<qad xmlns='urn:xmpp:qad' command='settings_event'><body>{&quot;Proxy&quot;:&quot;h9&quot;}</body></qad>"
            << QStringList{"h9"} << QStringList{"settings_event"};
        // Bodies are nested here. Hiding has to end at the inner closing tag, so that the closing
        // tags of the message stay readable.
        QTest::newRow("settings body in a message")
            << "<message><body><qad xmlns=\"urn:xmpp:qad\" command=\"settings_event\"><body>{\"Debug\":\"v7\"}</body></qad></body></message>"
            << QStringList{"v7"} << QStringList{"</qad></body></message>"};
        QTest::newRow("rtc cred body")
            << "<rtc xmlns='urn:xmpp:rtc' command='cred'><body>{\"ice_servers\":[\"turn:h:1+[u5|tpw5]\"]}</body></rtc>"
            << QStringList{"tpw5", "u5"} << QStringList{"command='cred'", "[hidden"};
        // The stanza breaks off before its closing tag, so the hiding cannot depend on finding one
        // and has to run to the end of the text.
        QTest::newRow("cut cred stanza")
            << "<rtc xmlns=\"urn:xmpp:rtc\" command=\"cred\"><body>{\"ice_servers\":[\"turn:h:1+[u6|tpw6]"
            << QStringList{"tpw6"} << QStringList{"[hidden"};
        // The namespace goes as well as the credentials: "sasl" is expected to vanish, so the
        // hiding covers more than the element's content.
        QTest::newRow("sasl exchange") << "<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>AGFubgBwdw==</auth>"
                                       << QStringList{"AGFubgBwdw==", "sasl"} << QStringList{"[hidden"};
        QTest::newRow("viewer jid token")
            << "<iq from='lumoviewer-0123456789abcdef0123456789abcdef.acme@x.test/r'/>"
            << QStringList{"0123456789abcdef0123456789abcdef"} << QStringList{"lumoviewer-***.acme@x.test/r"};
        // The counterpart to the settings and cred rows: an ordinary body without secret keys
        // passes through, which keeps the logs useful.
        QTest::newRow("other commands keep their body")
            << "<qad xmlns=\"urn:xmpp:qad\" command=\"host_info\"><body>{\"os\":\"v8\"}</body></qad>" << QStringList{}
            << QStringList{"v8"};
    }

    void redaction()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, kept);
        const QString redacted = signalling::redaction::redactSecrets(text);
        for (const QString& secret : hidden)
            QVERIFY2(!redacted.contains(secret), qPrintable(redacted));
        for (const QString& part : kept)
            QVERIFY2(redacted.contains(part), qPrintable(redacted));
    }
};

KV_TEST_MAIN_CORE(TestQadStanzas)
#include "tst_qadstanzas.moc"
