#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QXmppClient;
class QXmppTransferJob;
class QXmppTransferManager;

namespace testsupport {

class ProsodyServer;
class ScriptedDevicePeerExtension;

// One resource of a device (or any other party) on a real XMPP server, played
// by the test: it goes on line with a resource of its choice, accepts or
// ignores subscription requests, answers signalling command IQs as scripted
// and sends signalling messages. It writes the wire format itself (raw XML)
// and shares no code with the console's protocol classes; file offers go
// through QXmpp's transfer manager as in-band bytestreams.
class ScriptedDevicePeer : public QObject
{
    Q_OBJECT

public:
    enum class Answer {
        Result,                // type result echoing the command, body {"status":"ok"}
        FeatureNotImplemented, // error feature-not-implemented
        ServiceUnavailable,    // error service-unavailable
        Silence,               // no answer
    };

    // A received signalling IQ or message.
    struct Received
    {
        QString kind;  // "iq" or "message"
        QString id;
        QString from;
        QString type;
        QString command;
        QString body;
    };

    explicit ScriptedDevicePeer(QObject* parent = nullptr);
    ~ScriptedDevicePeer() override;

    // Connects as user@domain/resource and sends an available presence.
    bool connectTo(const ProsodyServer& server, const QString& user, const QString& password,
                   const QString& resource, int timeoutMs = 10000);
    // Goes off line (the server tells the subscribers).
    void disconnectFromServer(int timeoutMs = 5000);
    bool isConnected() const;
    QString jid() const;
    QString bareJid() const;
    QXmppClient& client();

    void setAnswer(Answer answer) { m_answer = answer; }
    // How requests of one command are answered instead; a Result carries
    // `body`, in which "%name%" stands for the text of the request body's
    // member "name" (so an answer can echo a session key).
    void setCommandAnswer(const QString& command, Answer answer, const QString& body = QString());
    void clearCommandAnswers() { m_commandAnswers.clear(); }
    // Accept every subscription request (default) or leave them unanswered.
    void setAcceptSubscriptions(bool accept) { m_acceptSubscriptions = accept; }

    void sendRaw(const QByteArray& xml);
    void sendSubscribe(const QString& to);
    void sendDirectedPresence(const QString& to, bool available);
    void sendQadMessage(const QString& to, const QString& command, const QString& body);
    void sendQadCommand(const QString& to, const QString& command, const QString& body, const QString& type,
                        const QString& id);

    // Offers `content` as a file of the offered name to `to` (a full JID)
    // with the description; the transfer's end reports through the job.
    QXmppTransferJob* offerFile(const QString& to, const QByteArray& content, const QString& offeredName,
                                const QString& description);

    QList<Received> received() const { return m_received; }
    QList<Received> received(const QString& command) const;
    // The received stanzas of a command and type ("set", "result", ...).
    QList<Received> received(const QString& command, const QString& type) const;
    void clearReceived() { m_received.clear(); }
    // The body of a received stanza as JSON; empty when it is none.
    static QJsonObject bodyJson(const Received& stanza);
    QStringList subscriptionRequestsFrom() const { return m_subscribeFrom; }
    // Presence stanzas of the given type ("subscribe", "unsubscribed", ...) received from anyone.
    int presenceCount(const QString& type) const;

signals:
    void sigReceived(const QString& command);
    void sigSubscriptionRequest(const QString& from);
    void sigPresence(const QString& from, const QString& type);

private:
    friend class ScriptedDevicePeerExtension;
    void onQadStanza(const Received& stanza);
    void onPresence(const QString& from, const QString& type);

    struct CommandAnswer
    {
        Answer answer = Answer::Result;
        QString body;
    };

    std::unique_ptr<QXmppClient> m_client;
    ScriptedDevicePeerExtension* m_extension = nullptr;
    QXmppTransferManager* m_transfers = nullptr;
    Answer m_answer = Answer::Result;
    QMap<QString, CommandAnswer> m_commandAnswers;
    bool m_acceptSubscriptions = true;
    QList<Received> m_received;
    QStringList m_subscribeFrom;
    QList<QPair<QString, QString>> m_presences;
};

} // namespace testsupport
