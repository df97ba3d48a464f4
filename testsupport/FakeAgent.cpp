/*
 * Plays one end of the "remote" IQ exchange on top of a QXmppClient. The client extension turns a
 * matching incoming IQ into a Request and hands it to onRemoteIq, which records it, signals it,
 * sends the answer scripted for its action and then runs the hook. Outgoing stanzas are built as
 * text and leave through sendRaw, while the static body helpers parse a Request's saved XML again
 * when asked. Scripts are read when an answer is built, so they have to be set before the request
 * they are meant for arrives.
 */
#include "testsupport/FakeAgent.h"

#include "foundation/common/Deflate.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/RawStanza.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QEventLoop>
#include <QJsonDocument>
#include <QSslSocket>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamWriter>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppOutgoingClient.h>
#include <QXmppConfiguration.h>
#include <QXmppStanza.h>

namespace testsupport {

namespace {
const QString kRemoteNamespace = QStringLiteral("urn:xmpp:remote:1");
} // namespace

// Takes every IQ with a "remote" child in the protocol's namespace.
class FakeAgentExtension : public QXmppClientExtension
{
public:
    // Not an owner: the agent owns the client, and the client owns this extension, so the pointer
    // stays valid while stanzas are delivered.
    explicit FakeAgentExtension(FakeAgent* agent) : m_agent(agent) {}

    // Returning true ends the client's handling of the stanza; false leaves it to the other
    // extensions and to QXmpp itself. Results and errors with a "remote" child are taken as well,
    // which is how answers to sendRemote reach the agent.
    bool handleStanza(const QDomElement& stanza) override
    {
        // Without such a child this is a null element whose namespace is empty, so the test below
        // turns the stanza down.
        const QDomElement remote = stanza.firstChildElement(QStringLiteral("remote"));
        if (stanza.tagName() != QLatin1String("iq") || remote.namespaceURI() != kRemoteNamespace)
            return false;
        FakeAgent::Request request;
        request.id = stanza.attribute(QStringLiteral("id"));
        request.from = stanza.attribute(QStringLiteral("from"));
        request.to = stanza.attribute(QStringLiteral("to"));
        request.type = stanza.attribute(QStringLiteral("type"));
        request.action = remote.attribute(QStringLiteral("action"));
        request.sid = remote.attribute(QStringLiteral("sid"));
        // An indent of -1 saves the stanza without added line breaks or spaces, so body text is
        // not altered. The stream buffers its output and has to be flushed before the request is
        // passed on.
        QTextStream out(&request.xml);
        stanza.save(out, -1);
        out.flush();
        m_agent->onRemoteIq(request);
        return true;
    }

private:
    FakeAgent* m_agent;
};

FakeAgent::FakeAgent(QObject* parent)
    : QObject(parent)
    , m_client(std::make_unique<QXmppClient>())
    , m_extension(new FakeAgentExtension(this))
    , m_dataName(QStringLiteral("system-info"))
    , m_dataFormat(QStringLiteral("json"))
{
    // The client takes ownership of the extension, so the raw pointer is never deleted here.
    m_client->addExtension(m_extension);
}

FakeAgent::~FakeAgent() = default;

// Blocks in a local event loop until the client connects, reports an error or the time runs out.
// The return value comes from the client's state, not from which of the three ended the loop.
bool FakeAgent::connectTo(const ProsodyServer& server, const QString& user, const QString& password, int timeoutMs,
                          const QString& resource)
{
    const QXmppConfiguration config = server.clientConfiguration(user, password, resource);
    QEventLoop loop;
    connect(m_client.get(), &QXmppClient::connected, &loop, &QEventLoop::quit);
    connect(m_client.get(), &QXmppClient::error, &loop, &QEventLoop::quit);
    // With the loop as context, the timer and both connections above end with it, so a late
    // time-out cannot reach a loop that is gone.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_client->connectToServer(config);
    loop.exec();
    // Each stanza leaves at once, as from the console's own client.
    if (auto* stream = m_client->findChild<QXmppOutgoingClient*>(); stream && stream->socket())
        stream->socket()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return m_client->isConnected();
}

void FakeAgent::disconnectFromServer()
{
    m_client->disconnectFromServer();
}

QString FakeAgent::jid() const
{
    return m_client->configuration().jid();
}

QXmppClient& FakeAgent::client()
{
    return *m_client;
}

void FakeAgent::setAnswer(const QString& action, Answer answer)
{
    m_answers.insert(action, answer);
}

void FakeAgent::setDataReply(const QJsonObject& json, const QString& dataName, const QString& format)
{
    m_dataJson = json;
    m_dataName = dataName;
    m_dataFormat = format;
}

void FakeAgent::setRawReply(const QByteArray& xml)
{
    m_rawReply = xml;
}

// The request is stored before the signal goes out, because FakeHost looks it up in requests()
// from its slot. Results and errors stop after the signal: they get neither an answer nor a call
// of the hook, as an IQ answer must not be answered again.
void FakeAgent::onRemoteIq(const Request& request)
{
    m_requests.append(request);
    // One request in, at most one out: with a limit of 3 set from the start, the fourth request
    // pushes out the first.
    if (m_keptRequests > 0 && m_requests.size() > m_keptRequests)
        m_requests.removeFirst();
    emit sigRequestReceived(request.id);
    if (request.type == QLatin1String("result") || request.type == QLatin1String("error"))
        return;
    // Looks up the action's own entry, then the entry under the empty name, then falls back to
    // Accept.
    const Answer answer = m_answers.value(request.action, m_answers.value(QString(), Answer::Accept));
    switch (answer) {
    case Answer::Accept:
        sendRaw(resultXml(request, false));
        break;
    case Answer::DataReply:
        sendRaw(resultXml(request, true));
        break;
    case Answer::Terminate:
        // The result has to go first: it completes the peer's request, and the terminate that
        // follows is a new request with its own id.
        sendRaw(resultXml(request, false));
        sendTerminate(request.from, request.sid, QStringLiteral("decline"), QStringLiteral("session-rejected"));
        break;
    case Answer::Silence:
        break;
    case Answer::Hold:
        // Held requests have their own list, so clearRequests() and the limit on kept requests do
        // not drop them.
        m_held.append(request);
        break;
    case Answer::Raw:
        sendRaw(fill(m_rawReply, request));
        break;
    }
    if (m_hook)
        m_hook(request);
}

QString FakeAgent::sendRemote(const QString& to, const QString& action, const QString& sid, const QByteArray& inner,
                              const QString& version)
{
    // The counter is shared with sendTerminate, so ids do not repeat within one agent: "agent-1",
    // "agent-2" and so on.
    const QString id = QStringLiteral("agent-%1").arg(++m_sentCount);
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("iq"));
    writer.writeAttribute(QStringLiteral("id"), id);
    writer.writeAttribute(QStringLiteral("to"), to);
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("set"));
    writer.writeStartElement(QStringLiteral("remote"));
    writer.writeDefaultNamespace(kRemoteNamespace);
    if (!version.isEmpty())
        writer.writeAttribute(QStringLiteral("version"), version);
    writer.writeAttribute(QStringLiteral("action"), action);
    writer.writeAttribute(QStringLiteral("sid"), sid);
    // Writing empty text closes the start tag. Without it the writer would shorten the childless
    // element to "<remote .../>", and the search below would find no end tag.
    writer.writeCharacters(QString());
    writer.writeEndElement();
    writer.writeEndElement();
    // The inner XML goes in as it is, just before the end tag of "remote".
    const int end = xml.lastIndexOf("</remote>");
    xml.insert(end, inner);
    sendRaw(xml);
    return id;
}

namespace {
// The caller supplies the document so that the parsed tree outlives this call. XML that does not
// parse, or a missing element on the way, gives a null element.
QDomElement bodyElement(const FakeAgent::Request& request, const QString& tag, QDomDocument& document)
{
    document.setContent(request.xml, true);
    return document.documentElement().firstChildElement(QStringLiteral("remote")).firstChildElement(tag);
}
} // namespace

QJsonObject FakeAgent::bodyJson(const Request& request, const QString& tag)
{
    QDomDocument document;
    const QDomElement body = bodyElement(request, tag, document);
    if (body.isNull())
        return {};
    QByteArray text = body.text().toUtf8();
    // Undoes the steps of bodyXml in reverse order: base64 first, then the compression. Text that
    // is not a JSON object ends as an empty object, just like a missing body.
    if (body.attribute(QStringLiteral("encoding")) == QLatin1String("base64"))
        text = QByteArray::fromBase64(text);
    if (body.attribute(QStringLiteral("format")) == QLatin1String("json-deflate"))
        text = qUncompress(text);
    return QJsonDocument::fromJson(text).object();
}

QMap<QString, QString> FakeAgent::bodyAttributes(const Request& request, const QString& tag)
{
    QDomDocument document;
    const QDomElement body = bodyElement(request, tag, document);
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap all = body.attributes();
    for (int i = 0; i < all.count(); ++i)
        attributes.insert(all.item(i).nodeName(), all.item(i).nodeValue());
    return attributes;
}

bool FakeAgent::hasChild(const Request& request, const QString& tag)
{
    QDomDocument document;
    return !bodyElement(request, tag, document).isNull();
}

// Compressed bytes cannot stand in XML text, hence the base64. A format other than "json-deflate"
// is written to the attribute as given, with the JSON as plain text.
QByteArray FakeAgent::bodyXml(const QString& tag, const QJsonObject& json, const QString& format, const QString& name)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    const bool deflate = format == QLatin1String("json-deflate");
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(tag);
    if (!name.isEmpty())
        writer.writeAttribute(QStringLiteral("name"), name);
    writer.writeAttribute(QStringLiteral("format"), format);
    writer.writeAttribute(QStringLiteral("encoding"), deflate ? QStringLiteral("base64") : QStringLiteral("plain"));
    writer.writeCharacters(deflate ? QString::fromLatin1(common::deflateQtBlock(text).toBase64()) : QString::fromUtf8(text));
    writer.writeEndElement();
    return xml;
}

void FakeAgent::answerHeld()
{
    // Each request leaves the list before its answer is sent. Held as 1, 2, 3, they are answered
    // 3, 2, 1, with the data reply as it is set now, not as it was when they arrived.
    while (!m_held.isEmpty())
        sendRaw(resultXml(m_held.takeLast(), true));
}

void FakeAgent::sendResult(const Request& request)
{
    sendRaw(resultXml(request, true));
}

// The reply travels the other way, so %TO% takes the request's sender and %FROM% its receiver.
// Values are escaped for use in text and in double-quoted attributes.
QByteArray FakeAgent::fill(QByteArray xml, const Request& request) const
{
    auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    return xml.replace("%ID%", escaped(request.id))
        .replace("%TO%", escaped(request.from))
        .replace("%FROM%", escaped(request.to))
        .replace("%SID%", escaped(request.sid))
        .replace("%ACTION%", escaped(request.action));
}

QByteArray FakeAgent::resultXml(const Request& request, bool withData) const
{
    if (!withData)
        return resultXml(request, QByteArray());
    // Works on a copy, so the scripted JSON stays unchanged. For a request with id "q7" the body
    // gains "echo": "q7", which lets a test match a body to its request.
    QJsonObject json = m_dataJson;
    json.insert(QStringLiteral("echo"), request.id);
    return resultXml(request, bodyXml(QStringLiteral("data"), json, m_dataFormat, m_dataName));
}

QByteArray FakeAgent::resultXml(const Request& request, const QByteArray& inner)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("iq"));
    writer.writeAttribute(QStringLiteral("id"), request.id);
    // The result goes back to the sender under the request's id, which is what the peer matches it
    // by.
    writer.writeAttribute(QStringLiteral("to"), request.from);
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("result"));
    writer.writeStartElement(QStringLiteral("remote"));
    writer.writeDefaultNamespace(kRemoteNamespace);
    writer.writeAttribute(QStringLiteral("action"), request.action);
    writer.writeAttribute(QStringLiteral("sid"), request.sid);
    // Forces a separate end tag, as in sendRemote, so that the insertion point exists even when
    // `inner` is empty.
    writer.writeCharacters(QString());
    writer.writeEndElement();
    writer.writeEndElement();
    xml.insert(xml.lastIndexOf("</remote>"), inner);
    return xml;
}

void FakeAgent::sendDataResult(const Request& request, const QJsonObject& json, const QString& format,
                               const QString& name)
{
    sendRaw(resultXml(request, bodyXml(QStringLiteral("data"), json, format, name)));
}

void FakeAgent::sendTerminate(const QString& to, const QString& sid, const QString& reason, const QString& errorCode)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("iq"));
    writer.writeAttribute(QStringLiteral("id"), QStringLiteral("agent-%1").arg(++m_sentCount));
    writer.writeAttribute(QStringLiteral("to"), to);
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("set"));
    writer.writeStartElement(QStringLiteral("remote"));
    writer.writeDefaultNamespace(kRemoteNamespace);
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2"));
    writer.writeAttribute(QStringLiteral("action"), QStringLiteral("session-terminate"));
    writer.writeAttribute(QStringLiteral("sid"), sid);
    writer.writeStartElement(QStringLiteral("reason"));
    // An empty element needs no end call, so the next writeEndElement closes "reason". With
    // "decline" this gives <reason><decline/></reason>, followed by the error code.
    writer.writeEmptyElement(reason);
    writer.writeEndElement();
    writer.writeTextElement(QStringLiteral("error-code"), errorCode);
    writer.writeEndElement();
    writer.writeEndElement();
    sendRaw(xml);
}

void FakeAgent::sendRaw(const QByteArray& xml)
{
    m_client->sendPacket(RawStanza(xml));
}

} // namespace testsupport
