#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QXmppClient;

namespace testsupport {

class ProsodyServer;
class FakeAgentExtension;

// A scripted peer that plays the host side of the "remote" exchange over a
// real XMPP server. It speaks the wire format directly (DOM in, raw XML out),
// so it shares no code with the console's protocol classes.
class FakeAgent : public QObject
{
    Q_OBJECT

public:
    enum class Answer {
        Accept,    // result echoing sid and action
        DataReply, // result with the scripted data body
        Terminate, // result, then a session-terminate request back
        Silence,   // no answer at all
        Hold,      // kept until answerHeld()
        Raw,       // the scripted raw XML, placeholders filled in
    };

    struct Request
    {
        QString id;
        QString from;
        QString to;
        QString type;
        QString action;
        QString sid;
        QByteArray xml;
    };

    explicit FakeAgent(QObject* parent = nullptr);
    ~FakeAgent() override;

    bool connectTo(const ProsodyServer& server, const QString& user, const QString& password,
                   int timeoutMs = 10000);
    void disconnectFromServer();
    QString jid() const;
    QXmppClient& client();

    // How to answer requests of one action name; an empty name is the default.
    void setAnswer(const QString& action, Answer answer);
    // The data body of DataReply; "echo" members are added with the request id.
    void setDataReply(const QJsonObject& json, const QString& dataName = QStringLiteral("system-info"),
                      const QString& format = QStringLiteral("json"));
    // Raw reply text; %ID%, %TO%, %FROM%, %SID% and %ACTION% are filled in.
    void setRawReply(const QByteArray& xml);

    // Answers the held requests with DataReply, the last one first.
    void answerHeld();
    // Sends a result for a request as if it were late or came from elsewhere.
    void sendResult(const Request& request);
    void sendTerminate(const QString& to, const QString& sid, const QString& reason, const QString& errorCode);
    // Sends text as it is; it must be a well-formed stanza.
    void sendRaw(const QByteArray& xml);

    QList<Request> requests() const { return m_requests; }

signals:
    void sigRequestReceived(const QString& id);

private:
    friend class FakeAgentExtension;
    void onRemoteIq(const Request& request);
    QByteArray fill(QByteArray xml, const Request& request) const;
    QByteArray resultXml(const Request& request, bool withData) const;

    std::unique_ptr<QXmppClient> m_client;
    FakeAgentExtension* m_extension = nullptr;
    QMap<QString, Answer> m_answers;
    QJsonObject m_dataJson;
    QString m_dataName;
    QString m_dataFormat;
    QByteArray m_rawReply;
    QList<Request> m_requests;
    QList<Request> m_held;
    int m_sentCount = 0;
};

} // namespace testsupport
