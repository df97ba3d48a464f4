#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QXmppClient;

namespace testsupport {

class ProsodyServer;
class ScriptedDevicePeerExtension;

// One resource of a device (or any other party) on a real XMPP server, played
// by the test: it goes on line with a resource of its choice, accepts or
// ignores subscription requests, answers signalling command IQs as scripted
// and sends signalling messages. It writes the wire format itself (raw XML)
// and shares no code with the console's protocol classes.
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
    // Accept every subscription request (default) or leave them unanswered.
    void setAcceptSubscriptions(bool accept) { m_acceptSubscriptions = accept; }

    void sendRaw(const QByteArray& xml);
    void sendSubscribe(const QString& to);
    void sendDirectedPresence(const QString& to, bool available);
    void sendQadMessage(const QString& to, const QString& command, const QString& body);
    void sendQadCommand(const QString& to, const QString& command, const QString& body, const QString& type,
                        const QString& id);

    QList<Received> received() const { return m_received; }
    QList<Received> received(const QString& command) const;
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

    std::unique_ptr<QXmppClient> m_client;
    ScriptedDevicePeerExtension* m_extension = nullptr;
    Answer m_answer = Answer::Result;
    bool m_acceptSubscriptions = true;
    QList<Received> m_received;
    QStringList m_subscribeFrom;
    QList<QPair<QString, QString>> m_presences;
};

} // namespace testsupport
