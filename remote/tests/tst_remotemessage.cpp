/*
 * Checks how remote stanzas are written to XML and read back, and how the JSON bodies inside them
 * are encoded, compressed and held to a size limit. A test builds a message object or a raw stanza
 * string, sends it through the small helpers at the top, which parse, serialise or do both, and
 * compares fields, exact text or error codes. No server or session takes part; the sole outside
 * input is the golden stanza file. Some tests announce expected warnings or swap the process-wide
 * Qt message handler, and that has to happen before the call that logs.
 */
#include "remote/handler/HandlerNames.h"
#include "remote/proto/BodyCodec.h"
#include "remote/proto/RemoteMessage.h"
#include "remote/signaling/XmppIqRequest.h"
#include "testsupport/TestMain.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QXmlStreamWriter>

using namespace remote::proto;
using namespace remote::handler;
using remote::signaling::IqRequest;

namespace {

// The caller passes the document in because the returned element is a handle into its tree, so the
// document has to outlive the use of the element. Malformed XML is only logged here; the function
// still returns the document's root element, and the failure shows up in the caller's checks.
QDomElement parseStanza(const QString& xml, QDomDocument& document)
{
    // Namespace processing as the XMPP stream reader does it.
    if (!document.setContent(xml, true))
        qWarning("test stanza is not well-formed: %s", qPrintable(xml));
    return document.documentElement();
}

// By default the stanza is a session-data request with sid "s", so a test about bodies gives just
// the body. Attributes passed in replace the whole default set, so such a caller has to write
// action and sid again if it wants them present.
QString iqWith(const QString& remoteBody, const QString& attributes = QStringLiteral("action=\"session-data\" sid=\"s\""))
{
    // The two-argument arg() fills both places in one pass, so a percent sequence inside the
    // attributes is not mistaken for the place of the body.
    return QStringLiteral("<iq type=\"set\" id=\"1\"><remote xmlns=\"urn:xmpp:remote:1\" %1>%2</remote></iq>")
        .arg(attributes, remoteBody);
}

// Starts from a message without version, sid or action, so whatever a test finds in the result
// came from the XML. A refused stanza gives a null pointer; ok, where given, receives the parser's
// verdict itself. The DOM tree ends with this function, and tests look just at what the message
// took from it.
std::unique_ptr<RemoteMessage> read(const QString& xml, bool* ok = nullptr)
{
    QDomDocument document;
    auto message = std::make_unique<RemoteMessage>(VERSION_NONE, QString(), RemoteMessage::NONE_ACTION);
    const bool parsed = message->parseXml(parseStanza(xml, document));
    if (ok)
        *ok = parsed;
    return parsed ? std::move(message) : nullptr;
}

// Yields the bare <remote> element without an <iq> around it, which is why roundTrip() adds one
// before reading.
QString write(const RemoteMessage& message)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    message.toXml(&writer);
    return xml;
}

std::unique_ptr<RemoteMessage> roundTrip(const RemoteMessage& message)
{
    return read(QStringLiteral("<iq>") + write(message) + QStringLiteral("</iq>"));
}

// Builds a valid compressed body with a false size in front. qCompress() puts the plain length
// ahead of the zlib stream as four bytes, highest first; those four are overwritten and the stream
// is left alone. A declared 10, for example, becomes 00 00 00 0a, whatever the length of the plain
// bytes.
QString packed(quint32 declared, const QByteArray& plain)
{
    QByteArray block = qCompress(plain);
    block[0] = char(declared >> 24);
    block[1] = char(declared >> 16);
    block[2] = char(declared >> 8);
    block[3] = char(declared);
    return QString::fromLatin1(block.toBase64());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows with which
// its namesake is repeated. The class has no fields, so tests pass nothing to one another through
// it.
class TestRemoteMessage : public QObject
{
    Q_OBJECT

private slots:
    // Checks the writer against a stored stanza first and then feeds the same bytes to the reader,
    // so the two directions are tied to one fixed wire form and not merely to each other.
    void sessionInitiateMatchesTheGoldenStanza()
    {
        IqRequest request;
        request.setId(QStringLiteral("req-1"));
        request.setTo(QStringLiteral("agent@kv.test/host"));
        request.setType(QXmppIq::Set);
        request.message = std::make_unique<RemoteMessage>(VERSION_2, QStringLiteral("s-1"), RemoteMessage::SESSION_INITIATE);
        request.message->clientType = CLIENT_KORVINAL;
        request.message->initiator = QStringLiteral("alice");
        request.message->status = QStringLiteral("ready");
        RemoteContent files(REMOTE_FILE, QStringLiteral("console"), QJsonObject{{"chunk", 4096}});
        files.description = ContentDescription{{DESCRIPTION_DOWNLOAD, {{}}},
                                               {DESCRIPTION_LIST, {{PROTO_LUMOV, TRANSPORT_HTTP, 1}}}};
        RemoteContent info(REMOTE_INFO);
        info.description = ContentDescription{{DESCRIPTION_LIST, {{PROTO_QAD, TRANSPORT_XMPP, 2}}}};
        request.message->config = std::make_shared<RemoteConfig>(RemoteConfig{info, files});
        // The token holds <, & and > so that the writer has to escape them; the comparison at the
        // end shows that they come back unchanged.
        request.message->auth = std::make_shared<MessageAuth>(QJsonObject{{"token", "t<&>"}});

        QByteArray written;
        QXmlStreamWriter writer(&written);
        request.toXml(&writer);

        // The macro has to expand to a string literal, as it is joined with the file name at
        // compile time. The file is opened without text translation and compared byte for byte, so
        // attribute order, spacing and even a trailing newline count.
        QFile golden(QStringLiteral(KV_REMOTE_TEST_DATA "/session-initiate.xml"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(written, golden.readAll());

        QDomDocument document;
        IqRequest back;
        back.parse(parseStanza(QString::fromUtf8(written), document));
        QVERIFY(back.message);
        QCOMPARE(back.id(), QStringLiteral("req-1"));
        QCOMPARE(back.message->version, VERSION_2);
        QCOMPARE(back.message->clientType, CLIENT_KORVINAL);
        // The config was built with info before files, yet the keys are expected with the file
        // content first.
        QCOMPARE(back.message->config->keys(), (QList<ContentType>{REMOTE_FILE, REMOTE_INFO}));
        QCOMPARE(back.message->config->value(REMOTE_FILE).payload, (QJsonObject{{"chunk", 4096}}));
        QCOMPARE(back.message->auth->json, (QJsonObject{{"token", "t<&>"}}));
    }

    // The accepted pairs: json goes with plain, and both deflate formats go with base64. The
    // invalid-pair rows further down cover crossed combinations.
    void eachBodyEncodingRoundTrips_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("json") << CMD_FORMAT_JSON << CMD_ENCODING_PLAIN;
        QTest::newRow("json-deflate") << CMD_FORMAT_JSON_DEFLATE << CMD_ENCODING_BASE64;
        QTest::newRow("binary-deflate") << CMD_FORMAT_BINARY_DEFLATE << CMD_ENCODING_BASE64;
    }

    void eachBodyEncodingRoundTrips()
    {
        QFETCH(QString, format);
        QFETCH(QString, encoding);
        // Non-ASCII text, XML special characters, quotes, nesting, a fraction, a boolean and a
        // null are mixed so that a loss in XML escaping, compression or the JSON step breaks the
        // comparison.
        const QJsonObject json{{"cmd", "list"},
                               {"query", QJsonObject{{"path", QStringLiteral("/tmp/ä <&> \"q\"")}, {"depth", 3}}},
                               {"items", QJsonArray{1, 2.5, true, QJsonValue::Null, "x"}}};
        RemoteMessage message(VERSION_2, QStringLiteral("sid-1"), RemoteMessage::SESSION_DATA);
        message.data = std::make_shared<MessageData>(DATA_FILE_TRANSFER, format, encoding);
        message.data->json = json;

        const QString xml = write(message);
        QVERIFY(xml.contains(QStringLiteral("name=\"file-transfer\"")));
        const auto back = roundTrip(message);
        QVERIFY(back && back->data);
        QCOMPARE(back->data->type, DATA_FILE_TRANSFER);
        QCOMPARE(back->data->format, format);
        QCOMPARE(back->data->encoding, encoding);
        QCOMPARE(back->data->json, json);
        QCOMPARE(back->data->decodeError.errorCode(), remote::base::OK);

        // The text encoded for a size asked before writing is written as
        // is; a body changed since is written as changed.
        const QString measured = message.data->encodedBody();
        // The same text as before is expected although encodedBody() has run in between, so asking
        // for the size has no effect on what is written.
        QCOMPARE(write(message), xml);
        message.data->json.insert("more", 1);
        QVERIFY(message.data->encodedBody() != measured);
        const auto changed = roundTrip(message);
        QVERIFY(changed && changed->data);
        QCOMPARE(changed->data->json.value("more").toInt(), 1);
    }

    // Undoes the encoding with Qt's own functions: base64 first, then qUncompress(), which needs
    // the four-byte length in front of the stream. The result also fixes the JSON as compact, 7
    // bytes for {"a":1} with no spaces or line breaks.
    void deflatedBodyIsQtsCompressForm()
    {
        const QJsonObject json{{"a", 1}};
        const QString text = encodeBody(json, CMD_FORMAT_JSON_DEFLATE, CMD_ENCODING_BASE64).first;
        QCOMPARE(qUncompress(QByteArray::fromBase64(text.toLatin1())), QByteArray("{\"a\":1}"));
    }

    // The log column has to equal the warning letter for letter, because ignoreMessage() given a
    // plain string compares the full text. An unknown or empty format is reported as such; with a
    // known format the encoding is what gets named.
    void invalidPairIsReportedAndRejected_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("log");
        QTest::newRow("unknown format") << "xml" << "plain" << "Enexpected parsing message format: xml";
        QTest::newRow("missing format") << "" << "plain" << "Enexpected parsing message format: ";
        QTest::newRow("json as base64") << "json" << "base64" << "Enexpected message encoding: base64";
        QTest::newRow("deflate as plain") << "json-deflate" << "plain" << "Enexpected message encoding: plain";
        QTest::newRow("binary as plain") << "binary-deflate" << "plain" << "Enexpected message encoding: plain";
    }

    // Tries a wrong pair in both directions. Reading refuses the whole stanza, and encoding
    // returns an empty text with NOT_SUPPORTED.
    void invalidPairIsReportedAndRejected()
    {
        QFETCH(QString, format);
        QFETCH(QString, encoding);
        QFETCH(QString, log);
        // An announced message that does not arrive fails the test, so these calls demand the
        // warnings as well as keeping them out of the output.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
        const QString body = QStringLiteral("<data name=\"system-info\" format=\"%1\" encoding=\"%2\">{\"a\":1}</data>")
                                 .arg(format, encoding);
        // The 7 characters are the body {"a":1} as it stands in the stanza, counted before
        // decoding.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Body <data> of 7 characters not decoded")));
        bool ok = true;
        QVERIFY(!read(iqWith(body), &ok));
        QVERIFY(!ok);

        // The encoder logs the format warning with "encoding" in place of "parsing". In the rows
        // that name the encoding there is nothing to replace, and the same text is expected twice.
        // The replacement works on a copy, as replace() changes its string in place.
        const QString writerLog = QString(log).replace(QStringLiteral("parsing message"), QStringLiteral("encoding message"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(writerLog));
        const auto [text, error] = encodeBody(QJsonObject{{"a", 1}}, format, encoding);
        QVERIFY(text.isEmpty());
        QCOMPARE(error.errorCode(), remote::base::NOT_SUPPORTED);
    }

    // Covers a size header that lies and one that tells the truth. The first body is really just
    // {} but declares 0x7fffffff, that is 2147483647 bytes, and is refused on that number.
    void declaredSizeIsCappedBeforeInflating()
    {
        // A few bytes claiming two gigabytes.
        const auto [json, error] = decodeBody(packed(0x7fffffffu, "{}"), CMD_FORMAT_JSON_DEFLATE, CMD_ENCODING_BASE64);
        QVERIFY(json.isEmpty());
        QCOMPARE(error.errorCode(), remote::base::FILE_TOO_LARGE);

        // One byte more than the limit, with a true header this time. Equal bytes compress very
        // well, so the text stays under 1048576 characters although it stands for more than
        // kMaxBodyBytes.
        const QByteArray bomb(int(kMaxBodyBytes) + 1, ' ');
        const QString compressed = QString::fromLatin1(qCompress(bomb, 9).toBase64());
        QVERIFY(compressed.size() < 1024 * 1024);
        QCOMPARE(decodeBody(compressed, CMD_FORMAT_JSON_DEFLATE, CMD_ENCODING_BASE64).second.errorCode(),
                 remote::base::FILE_TOO_LARGE);
    }

    // The header says 10 while the stream holds 5000 bytes. With a limit of 1000 the header alone
    // would pass, so the refusal has to come from counting the output. With a limit of 10000 the
    // full 5000 bytes come back, so a header that is too small does not cut the result short.
    void inflatedSizeIsCappedWhateverTheHeaderSays()
    {
        const QByteArray plain(5000, 'x');
        const QByteArray lying = QByteArray::fromBase64(packed(10, plain).toLatin1());
        QCOMPARE(remote::proto::inflateBody(lying, 1000).second.errorCode(), remote::base::FILE_TOO_LARGE);
        const auto [bytes, error] = remote::proto::inflateBody(lying, 10000);
        QCOMPARE(error.errorCode(), remote::base::OK);
        QCOMPARE(bytes, plain);
    }

    void damagedDeflateIsAnErrorValue_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = QString::fromLatin1(qCompress(QByteArray("{\"a\":1}")).toBase64());
        QTest::newRow("empty") << QString();
        // The length 4 is given because the data starts with zero bytes, where a plain string
        // constructor would stop at once. It is a size header of 7 with no stream after it.
        QTest::newRow("header only") << QString::fromLatin1(QByteArray("\0\0\0\x07", 4).toBase64());
        QTest::newRow("not base64") << QStringLiteral("@@@@!!!!");
        // Cut after decoding and then encoded again, so the base64 is valid and the damage lies in
        // the stream: four header bytes and five bytes of zlib data remain.
        QTest::newRow("truncated") << QString::fromLatin1(QByteArray::fromBase64(good.toLatin1()).left(9).toBase64());
        // Twelve bytes: a declared size of 7 followed by eight that are no zlib stream. The escape
        // ends before the g, which is not a hex digit.
        QTest::newRow("garbage stream") << QString::fromLatin1(QByteArray("\0\0\0\x07garbage!", 12).toBase64());
    }

    // Unlike a wrong format and encoding pair, a damaged body does not reject the stanza. The
    // message is kept, with its data type known, an empty JSON object and the failure in
    // decodeError, so a caller has to look there before it trusts an empty body.
    void damagedDeflateIsAnErrorValue()
    {
        QFETCH(QString, text);
        const QString body = QStringLiteral("<data name=\"remote-info\" format=\"json-deflate\" encoding=\"base64\">%1</data>").arg(text);
        // The count is left open because the rows differ in length; the empty row has a body of 0
        // characters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Body <data> of \\d+ characters not decoded: ")));
        const auto message = read(iqWith(body));
        QVERIFY(message && message->data);
        QCOMPARE(message->data->type, DATA_SYSTEM_INFO);
        QVERIFY(message->data->json.isEmpty());
        QVERIFY(message->data->decodeError.errorCode() != remote::base::OK);
    }

    // The body declares far too large a size, which makes decoding fail and so forces the warning
    // whose text is examined.
    void bodyLogNamesSizeButNotContent()
    {
        const QString secret = QStringLiteral("relay-token-123");
        const QString body = QStringLiteral("<data name=\"remote-info\" format=\"json-deflate\" encoding=\"base64\">%1</data>")
                                 .arg(packed(0x7fffffffu, "{\"token\":\"" + secret.toUtf8() + "\"}"));
        // A message handler is a plain function pointer, so the lambda cannot capture; the list is
        // static to be reachable from it and is cleared because it outlives the call.
        static QStringList logged;
        logged.clear();
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            logged.append(text);
        });
        read(iqWith(body));
        // Put back before the checks, since a failing QVERIFY returns from the function and would
        // leave the handler installed for later tests.
        qInstallMessageHandler(previous);
        // Without this the loop would pass on an empty log and prove nothing.
        QVERIFY(!logged.isEmpty());
        for (const QString& line : qAsConst(logged)) {
            QVERIFY2(!line.contains(secret) && !line.contains(QStringLiteral("eyJ")), qPrintable(line));
        }
    }

    // Rows for what the reader refuses and what it lets pass. Action and sid have to be present,
    // the sid not empty, and the action spelled exactly, case included.
    void readingRules_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no action") << iqWith({}, QStringLiteral("sid=\"s\"")) << false;
        QTest::newRow("unknown action") << iqWith({}, QStringLiteral("action=\"session-start\" sid=\"s\"")) << false;
        QTest::newRow("action case") << iqWith({}, QStringLiteral("action=\"Session-Data\" sid=\"s\"")) << false;
        QTest::newRow("no sid") << iqWith({}, QStringLiteral("action=\"session-data\"")) << false;
        QTest::newRow("empty sid") << iqWith({}, QStringLiteral("action=\"session-data\" sid=\"\"")) << false;
        QTest::newRow("unknown reason") << iqWith(QStringLiteral("<reason><bored/></reason>")) << false;
        QTest::newRow("unknown error-code") << iqWith(QStringLiteral("<reason><stop/></reason><error-code>bad</error-code>")) << false;
        // The wire has its own hyphenated spellings for error codes, and a name with underscores
        // is refused.
        QTest::newRow("json error-code name") << iqWith(QStringLiteral("<reason><stop/></reason><error-code>peer_is_offline</error-code>")) << false;
        QTest::newRow("empty reason, bad code") << iqWith(QStringLiteral("<reason/><error-code>bad</error-code>")) << false;
        // The code is just as bad as in the row before, but without a reason element it does not
        // lead to a refusal.
        QTest::newRow("error-code without reason") << iqWith(QStringLiteral("<error-code>bad</error-code>")) << true;
        // An initiate or accept needs a content element. One with an unknown name is enough for
        // the stanza to be accepted, as the next row shows.
        QTest::newRow("initiate without content") << iqWith({}, QStringLiteral("action=\"session-initiate\" sid=\"s\"")) << false;
        QTest::newRow("initiate with unknown content") << iqWith(QStringLiteral("<content name=\"remote-tv\"><description><list/></description></content>"),
                                                                 QStringLiteral("action=\"session-initiate\" sid=\"s\"")) << true;
        QTest::newRow("accept without content") << iqWith({}, QStringLiteral("action=\"session-accept\" sid=\"s\"")) << false;
        QTest::newRow("data with unknown name") << iqWith(QStringLiteral("<data name=\"remote-tv\" format=\"json\" encoding=\"plain\">{}</data>")) << false;
        // A missing name is tolerated while an unknown one is refused.
        QTest::newRow("data without name") << iqWith(QStringLiteral("<data format=\"json\" encoding=\"plain\">{}</data>")) << true;
        QTest::newRow("info with bad pair") << iqWith(QStringLiteral("<info format=\"json\" encoding=\"base64\">{}</info>"),
                                                      QStringLiteral("action=\"session-info\" sid=\"s\"")) << false;
        // A wrong pair in the authentication body does not reject the stanza, whereas in the info
        // body it does.
        QTest::newRow("auth with bad pair") << iqWith(QStringLiteral("<authentication format=\"x\" encoding=\"plain\">{}</authentication>")) << true;
        QTest::newRow("version 3") << iqWith({}, QStringLiteral("version=\"3\" action=\"session-suspend\" sid=\"s\"")) << true;
        QTest::newRow("unknown client") << iqWith({}, QStringLiteral("client=\"other\" action=\"session-resume\" sid=\"s\"")) << true;
        QTest::newRow("no remote child") << QStringLiteral("<iq type=\"set\"/>") << false;
    }

    void readingRules()
    {
        QFETCH(QString, xml);
        QFETCH(bool, accepted);
        // Starts as the opposite of what is expected, so the test also fails if the reader leaves
        // the flag unset.
        bool ok = !accepted;
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        read(xml, &ok);
        qInstallMessageHandler(previous);
        QCOMPARE(ok, accepted);
    }

    void attributesAndChildrenAreRead()
    {
        const auto message = read(iqWith(
            QStringLiteral("<reason><decline/></reason><error-code>session-rejected-timeout</error-code>"
                           "<authentication format=\"json\" encoding=\"plain\">{\"k\":\"v\"}</authentication>"),
            QStringLiteral("version=\"1\" action=\"session-data\" client=\"korvinal/4.2 linux\" sid=\"s-9\" "
                           "initiator=\"bob\" status=\"busy\"")));
        QVERIFY(message);
        QCOMPARE(message->version, VERSION_1);
        QCOMPARE(message->action, RemoteMessage::SESSION_DATA);
        // The attribute carries a version and a platform after the name, so the client is
        // recognised without the whole text matching.
        QCOMPARE(message->clientType, CLIENT_KORVINAL);
        QCOMPARE(message->sid, QStringLiteral("s-9"));
        QCOMPARE(message->initiator, QStringLiteral("bob"));
        QCOMPARE(message->status, QStringLiteral("busy"));
        QCOMPARE(message->reason, RemoteMessage::DECLINE);
        QCOMPARE(message->sessionError, SESSION_REJECTED_BY_TIMEOUT);
        QVERIFY(message->auth);
        QCOMPARE(message->auth->json, (QJsonObject{{"k", "v"}}));
        // A session-data request without a data element is accepted; the pointer stays null and
        // has to be checked before use.
        QVERIFY(!message->data);
    }

    // Reading maps "remote-file" to the type that the writer calls "file-transfer", so the name
    // read and the name written back can differ.
    void dataNamesOldAndNew()
    {
        const auto message = read(iqWith(QStringLiteral("<data name=\"remote-file\" format=\"json\" encoding=\"plain\">[1,2]</data>")));
        QVERIFY(message && message->data);
        QCOMPARE(message->data->type, DATA_FILE_TRANSFER);
        QVERIFY(message->data->json.isEmpty()); // an array is not a body object

        RemoteMessage none(VERSION_NONE, QStringLiteral("s"), RemoteMessage::SESSION_DATA);
        none.data = std::make_shared<MessageData>(DATA_NONE, CMD_FORMAT_JSON, CMD_ENCODING_PLAIN);
        // A body of type DATA_NONE is left out altogether, and VERSION_NONE drops the version
        // attribute.
        QCOMPARE(write(none), QStringLiteral("<remote xmlns=\"urn:xmpp:remote:1\" action=\"session-data\" sid=\"s\"/>"));
    }

    // Setting just the reason still writes an error-code element, with "ok" in it. The exact
    // comparison also fixes the order of attributes and children.
    void reasonWithoutErrorWritesOk()
    {
        RemoteMessage message(VERSION_2, QStringLiteral("s"), RemoteMessage::SESSION_TERMINATE);
        message.reason = RemoteMessage::SUCCESS;
        QCOMPARE(write(message), QStringLiteral("<remote xmlns=\"urn:xmpp:remote:1\" version=\"2\" action=\"session-terminate\" "
                                                "sid=\"s\"><reason><success/></reason><error-code>ok</error-code></remote>"));
    }

    // The action decides here in both directions. Content and data set on the object are not
    // written, and well-formed bodies in a received terminate are passed over without refusing the
    // stanza.
    void terminateCarriesNoChildren()
    {
        RemoteMessage message(VERSION_2, QStringLiteral("s"), RemoteMessage::SESSION_TERMINATE);
        message.config = std::make_shared<RemoteConfig>(RemoteConfig{RemoteContent(REMOTE_INFO)});
        message.data = std::make_shared<MessageData>(DATA_SYSTEM_INFO, CMD_FORMAT_JSON, CMD_ENCODING_PLAIN);
        message.auth = std::make_shared<MessageAuth>();
        message.info = std::make_shared<MessageInfo>();
        QVERIFY(!write(message).contains(QStringLiteral("<content")));
        QVERIFY(!write(message).contains(QStringLiteral("<data")));

        const auto back = read(iqWith(
            QStringLiteral("<data name=\"remote-info\" format=\"json\" encoding=\"plain\">{}</data>"
                           "<authentication format=\"json\" encoding=\"plain\">{}</authentication>"
                           "<info format=\"json\" encoding=\"plain\">{}</info>"),
            QStringLiteral("action=\"session-terminate\" sid=\"s\"")));
        QVERIFY(back);
        QVERIFY(!back->data && !back->auth && !back->info && !back->config);
    }

    void sessionInfoAndAllBodiesWriteInOrder()
    {
        RemoteMessage message(VERSION_2, QStringLiteral("s"), RemoteMessage::SESSION_INFO);
        message.info = std::make_shared<MessageInfo>(QJsonObject{{"keepalive", true}});
        message.auth = std::make_shared<MessageAuth>(QJsonObject{{"a", 1}});
        message.data = std::make_shared<MessageData>(DATA_REMOTE_SHELL, CMD_FORMAT_JSON, CMD_ENCODING_PLAIN);
        const QString xml = write(message);
        QVERIFY(xml.indexOf(QStringLiteral("<data name=\"remote-shell\" format=\"json\" encoding=\"plain\">{}</data>")) > 0);
        // indexOf() gives -1 for a missing element, but the line above has shown that data is
        // there, so authentication has to be found behind it, and info behind that in turn.
        QVERIFY(xml.indexOf(QStringLiteral("<data")) < xml.indexOf(QStringLiteral("<authentication")));
        QVERIFY(xml.indexOf(QStringLiteral("<authentication")) < xml.indexOf(QStringLiteral("<info")));
        const auto back = roundTrip(message);
        QVERIFY(back && back->info && back->auth);
        QCOMPARE(back->info->json, (QJsonObject{{"keepalive", true}}));
    }

    // Recognition needs an iq element with a remote child in exactly this namespace. It asks for
    // neither action nor sid, so a stanza can be recognised here and still be refused when parsed.
    void remoteMessageIsRecognised_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("remote");
        QTest::newRow("remote iq") << QStringLiteral("<iq><remote xmlns=\"urn:xmpp:remote:1\"/></iq>") << true;
        QTest::newRow("other namespace") << QStringLiteral("<iq><remote xmlns=\"urn:xmpp:remote:2\"/></iq>") << false;
        QTest::newRow("no namespace") << QStringLiteral("<iq><remote/></iq>") << false;
        QTest::newRow("message") << QStringLiteral("<message><remote xmlns=\"urn:xmpp:remote:1\"/></message>") << false;
        QTest::newRow("bare iq") << QStringLiteral("<iq type=\"result\"/>") << false;
    }

    void remoteMessageIsRecognised()
    {
        QFETCH(QString, xml);
        QFETCH(bool, remote);
        QDomDocument document;
        QCOMPARE(RemoteMessage::isRemoteMessage(parseStanza(xml, document)), remote);
    }
};

// The moc include below is needed because a Q_OBJECT class defined in a .cpp file is visible to
// its generated code just there.
KV_TEST_MAIN_CORE(TestRemoteMessage)
#include "tst_remotemessage.moc"
