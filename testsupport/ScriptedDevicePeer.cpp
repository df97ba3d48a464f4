/*
 * Plays one party on an XMPP server for a test, recording what arrives and answering it by script.
 * Incoming signalling stanzas pass from the client extension to onQadStanza(), and presences go
 * from the client's signal to onPresence(); both record first, then reply if told to, then emit a
 * signal. Replies and the other outgoing stanzas are built as XML text and leave through
 * sendRaw(), except file offers, which the transfer manager handles. Connecting and disconnecting
 * run a local event loop until the client reports or a timeout passes, so other events are
 * processed meanwhile. Answers should be scripted before the request arrives, as they are looked
 * up on receipt.
 */
#include "testsupport/ScriptedDevicePeer.h"

#include "testsupport/ProsodyServer.h"
#include "testsupport/RawStanza.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDomElement>
#include <QEventLoop>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppConfiguration.h>
#include <QXmppPresence.h>
#include <QXmppTransferManager.h>

namespace testsupport {

namespace {
const QString kQadNamespace = QStringLiteral("urn:xmpp:qad");

// Escapes <, >, & and the double quote. The attributes built here are therefore written in double
// quotes; a single-quoted one could be broken by an apostrophe in the text.
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The body goes in as escaped text, not as child elements: {"a":1} travels as {&quot;a&quot;:1},
// and the receiver's XML parser turns it back.
QByteArray qadElement(const QString& command, const QString& body)
{
    return "<qad xmlns=\"urn:xmpp:qad\" command=\"" + escaped(command) + "\"><body>" + escaped(body) +
           "</body></qad>";
}

QString presenceTypeName(QXmppPresence::Type type)
{
    switch (type) {
    case QXmppPresence::Available: return QStringLiteral("available");
    case QXmppPresence::Unavailable: return QStringLiteral("unavailable");
    case QXmppPresence::Subscribe: return QStringLiteral("subscribe");
    case QXmppPresence::Subscribed: return QStringLiteral("subscribed");
    case QXmppPresence::Unsubscribe: return QStringLiteral("unsubscribe");
    case QXmppPresence::Unsubscribed: return QStringLiteral("unsubscribed");
    case QXmppPresence::Probe: return QStringLiteral("probe");
    default: return QStringLiteral("error");
    }
}
} // namespace

// Takes every IQ and message that carries a signalling child.
class ScriptedDevicePeerExtension : public QXmppClientExtension
{
public:
    explicit ScriptedDevicePeerExtension(ScriptedDevicePeer* peer) : m_peer(peer) {}

    // Returning true claims the stanza, so the client does not go on to handle it itself; that
    // matters for Answer::Silence, where no reply may go out. Returning false leaves other stanzas
    // to the client and its other extensions.
    bool handleStanza(const QDomElement& stanza) override
    {
        QDomElement qad;
        if (stanza.tagName() == QLatin1String("iq"))
            qad = stanza.firstChildElement(QStringLiteral("qad"));
        else if (stanza.tagName() == QLatin1String("message"))
            qad = stanza.firstChildElement(QStringLiteral("body")).firstChildElement(QStringLiteral("qad"));
        if (qad.isNull() || qad.namespaceURI() != kQadNamespace)
            return false;
        ScriptedDevicePeer::Received received;
        received.kind = stanza.tagName();
        received.id = stanza.attribute(QStringLiteral("id"));
        received.from = stanza.attribute(QStringLiteral("from"));
        received.type = stanza.attribute(QStringLiteral("type"));
        received.command = qad.attribute(QStringLiteral("command"));
        received.body = qad.firstChildElement(QStringLiteral("body")).text();
        m_peer->onQadStanza(received);
        return true;
    }

private:
    ScriptedDevicePeer* m_peer;
};

// The client takes ownership of both extensions when they are added, so the raw pointers are valid
// as long as m_client is. Transfers are limited to in-band bytestreams, which run through the
// server connection and need no extra port.
ScriptedDevicePeer::ScriptedDevicePeer(QObject* parent)
    : QObject(parent)
    , m_client(std::make_unique<QXmppClient>())
    , m_extension(new ScriptedDevicePeerExtension(this))
    , m_transfers(new QXmppTransferManager)
{
    m_client->addExtension(m_extension);
    m_transfers->setSupportedMethods(QXmppTransferJob::InBandMethod);
    m_client->addExtension(m_transfers);
    connect(m_client.get(), &QXmppClient::presenceReceived, this,
            [this](const QXmppPresence& presence) { onPresence(presence.from(), presenceTypeName(presence.type())); });
}

// This drops the signal connections, not the server session. Members are destroyed in reverse
// order, so m_presences is gone before m_client; a presence signalled during the client's teardown
// would otherwise write into a dead list.
ScriptedDevicePeer::~ScriptedDevicePeer()
{
    m_client->disconnect(this);
}

bool ScriptedDevicePeer::connectTo(const ProsodyServer& server, const QString& user, const QString& password,
                                   const QString& resource, int timeoutMs)
{
    QXmppConfiguration config;
    config.setJid(server.jid(user));
    config.setPassword(password);
    config.setHost(server.host());
    config.setPort(server.port());
    config.setResource(resource);
    config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    // Leaves the reply to onPresence(), so that setAcceptSubscriptions(false) really keeps a
    // request unanswered.
    config.setAutoAcceptSubscriptions(false);
    // A lost connection stays lost until the test connects again.
    config.setAutoReconnectionEnabled(false);
    QEventLoop loop;
    // Connected before the attempt starts, so no early signal is missed. Success, error and
    // timeout all just end the loop; the client's state afterwards decides the result.
    connect(m_client.get(), &QXmppClient::connected, &loop, &QEventLoop::quit);
    connect(m_client.get(), &QXmppClient::error, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_client->connectToServer(config);
    loop.exec();
    return m_client->isConnected();
}

void ScriptedDevicePeer::disconnectFromServer(int timeoutMs)
{
    if (m_client->state() == QXmppClient::DisconnectedState)
        return;
    QEventLoop loop;
    connect(m_client.get(), &QXmppClient::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    m_client->disconnectFromServer();
    // The client may already be off line when the call returns. Its signal would then have come
    // before the loop ran, and waiting would last the full timeout.
    if (m_client->state() != QXmppClient::DisconnectedState)
        loop.exec();
}

bool ScriptedDevicePeer::isConnected() const
{
    return m_client->isConnected();
}

// Taken from the configuration, so it can still be read after going off line.
QString ScriptedDevicePeer::jid() const
{
    return m_client->configuration().jid();
}

QString ScriptedDevicePeer::bareJid() const
{
    return m_client->configuration().jidBare();
}

QXmppClient& ScriptedDevicePeer::client()
{
    return *m_client;
}

// Nothing is checked or escaped here: the caller supplies a complete stanza with its values
// already escaped.
void ScriptedDevicePeer::sendRaw(const QByteArray& xml)
{
    m_client->sendPacket(RawStanza(xml));
}

void ScriptedDevicePeer::sendSubscribe(const QString& to)
{
    sendRaw("<presence type=\"subscribe\" to=\"" + escaped(to) + "\"/>");
}

// Availability has no type attribute in XMPP, hence the two forms.
void ScriptedDevicePeer::sendDirectedPresence(const QString& to, bool available)
{
    sendRaw(available ? "<presence to=\"" + escaped(to) + "\"/>"
                      : "<presence type=\"unavailable\" to=\"" + escaped(to) + "\"/>");
}

void ScriptedDevicePeer::sendQadMessage(const QString& to, const QString& command, const QString& body)
{
    sendRaw("<message to=\"" + escaped(to) + "\" type=\"chat\"><body>" + qadElement(command, body) +
            "</body></message>");
}

// Type and id are the caller's choice, so this can send a request as well as a late or unmatched
// result.
void ScriptedDevicePeer::sendQadCommand(const QString& to, const QString& command, const QString& body,
                                        const QString& type, const QString& id)
{
    sendRaw("<iq to=\"" + escaped(to) + "\" type=\"" + escaped(type) + "\" id=\"" + escaped(id) + "\">" +
            qadElement(command, body) + "</iq>");
}

// Overrides the general answer for this command alone; a second call for the same command replaces
// the first. The body is used only with Answer::Result.
void ScriptedDevicePeer::setCommandAnswer(const QString& command, Answer answer, const QString& body)
{
    m_commandAnswers.insert(command, CommandAnswer{answer, body});
}

// The job reads from the buffer after this returns, so the buffer must live as long as the job and
// becomes its child. Without a job it is deleted at once and null is returned. Size and MD5 hash
// go into the offer to describe the content to the receiver.
QXmppTransferJob* ScriptedDevicePeer::offerFile(const QString& to, const QByteArray& content,
                                                const QString& offeredName, const QString& description)
{
    auto* source = new QBuffer(this);
    source->setData(content);
    source->open(QIODevice::ReadOnly);
    QXmppTransferFileInfo info;
    info.setName(offeredName);
    info.setDescription(description);
    info.setSize(content.size());
    info.setHash(QCryptographicHash::hash(content, QCryptographicHash::Md5));
    QXmppTransferJob* job = m_transfers->sendFile(to, source, info);
    if (job)
        source->setParent(job);
    else
        delete source;
    return job;
}

QList<ScriptedDevicePeer::Received> ScriptedDevicePeer::received(const QString& command, const QString& type) const
{
    QList<Received> found;
    for (const Received& stanza : m_received)
        if (stanza.command == command && stanza.type == type)
            found.append(stanza);
    return found;
}

// Text that is not JSON, or whose top level is not an object, gives an empty object.
QJsonObject ScriptedDevicePeer::bodyJson(const Received& stanza)
{
    return QJsonDocument::fromJson(stanza.body.toUtf8()).object();
}

QList<ScriptedDevicePeer::Received> ScriptedDevicePeer::received(const QString& command) const
{
    QList<Received> found;
    for (const Received& stanza : m_received)
        if (stanza.command == command)
            found.append(stanza);
    return found;
}

int ScriptedDevicePeer::presenceCount(const QString& type) const
{
    int count = 0;
    for (const auto& presence : m_presences)
        if (presence.second == type)
            ++count;
    return count;
}

// Only IQs of type get or set are answered. Results, errors and messages are recorded and
// signalled but get no reply, so two such peers cannot answer each other endlessly.
void ScriptedDevicePeer::onQadStanza(const Received& stanza)
{
    m_received.append(stanza);
    const bool request = stanza.kind == QLatin1String("iq") &&
                         (stanza.type == QLatin1String("get") || stanza.type == QLatin1String("set"));
    const auto scripted = m_commandAnswers.constFind(stanza.command);
    // A command with its own script uses that; otherwise the general answer applies.
    const Answer answer = scripted == m_commandAnswers.cend() ? m_answer : scripted->answer;
    if (request && answer != Answer::Silence) {
        QString body = QStringLiteral("{\"status\":\"ok\"}");
        if (scripted != m_commandAnswers.cend()) {
            // "%name%" becomes the request's member of that name.
            const QJsonObject asked = bodyJson(stanza);
            body = scripted->body;
            static const QRegularExpression placeholder(QStringLiteral("%([A-Za-z0-9_]+)%"));
            // Placeholders are found in the scripted text while the copy is changed, so replacing
            // does not disturb the search. With {"k":"%sid%"} and a request body {"sid":"42"}, the
            // answer is {"k":"42"}. A member that is missing or not a string is replaced by empty
            // text.
            for (auto match = placeholder.globalMatch(scripted->body); match.hasNext();) {
                const QString name = match.next().captured(1);
                body.replace(QLatin1Char('%') + name + QLatin1Char('%'), asked.value(name).toString());
            }
        }
        // The sender becomes the addressee and the id is kept, which is how the requester matches
        // the reply to its request.
        const QByteArray head = "<iq to=\"" + escaped(stanza.from) + "\" id=\"" + escaped(stanza.id) + "\" type=\"";
        switch (answer) {
        case Answer::Result:
            sendRaw(head + "result\">" + qadElement(stanza.command, body) + "</iq>");
            break;
        // Errors echo the request's own body; the scripted one is not used.
        case Answer::FeatureNotImplemented:
            sendRaw(head + "error\">" + qadElement(stanza.command, stanza.body) +
                    "<error type=\"cancel\"><feature-not-implemented "
                    "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
            break;
        case Answer::ServiceUnavailable:
            sendRaw(head + "error\">" + qadElement(stanza.command, stanza.body) +
                    "<error type=\"cancel\"><service-unavailable "
                    "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");
            break;
        // Ruled out by the condition above; listed so that the switch names each Answer value.
        case Answer::Silence:
            break;
        }
    }
    // Emitted after the stanza is stored and any reply handed to the client, so a slot already
    // finds it in received().
    emit sigReceived(stanza.command);
}

void ScriptedDevicePeer::onPresence(const QString& from, const QString& type)
{
    m_presences.append({from, type});
    if (type == QLatin1String("subscribe")) {
        const QString bare = from.section(QLatin1Char('/'), 0, 0);
        m_subscribeFrom.append(bare);
        if (m_acceptSubscriptions)
            sendRaw("<presence type=\"subscribed\" to=\"" + escaped(bare) + "\"/>");
        // Emitted whether or not the request was accepted, and before sigPresence for the same
        // stanza.
        emit sigSubscriptionRequest(bare);
    }
    emit sigPresence(from, type);
}

} // namespace testsupport
