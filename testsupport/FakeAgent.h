#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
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
                   int timeoutMs = 10000, const QString& resource = QStringLiteral("agent"));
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
    // Answers a request with a result carrying `json` as its data body.
    void sendDataResult(const Request& request, const QJsonObject& json, const QString& format = QStringLiteral("json"),
                        const QString& name = QString());
    // Sends text as it is; it must be a well-formed stanza.
    void sendRaw(const QByteArray& xml);

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Keeps only the last `count` requests (0: all, the default), so that a
    // long benchmark's agent holds no more after thousands of requests.
    void setKeptRequests(int count) { m_keptRequests = count; }

    // Called for every request after its scripted answer went out.
    void setRequestHook(std::function<void(const Request&)> hook) { m_hook = std::move(hook); }
    // Sends a "remote" request of type set; `inner` is written inside the
    // element as it is. Returns the request id.
    QString sendRemote(const QString& to, const QString& action, const QString& sid, const QByteArray& inner = {},
                       const QString& version = QStringLiteral("2"));

    // The JSON of a body child ("authentication", "info", "data") of a
    // request, decoded by its format and encoding; empty when absent.
    static QJsonObject bodyJson(const Request& request, const QString& tag);
    // The attributes of that body child; empty when absent.
    static QMap<QString, QString> bodyAttributes(const Request& request, const QString& tag);
    static bool hasChild(const Request& request, const QString& tag);
    // A body element in "json"/"plain" or "json-deflate"/"base64".
    static QByteArray bodyXml(const QString& tag, const QJsonObject& json, const QString& format = QStringLiteral("json"),
                              const QString& name = QString());

signals:
    void sigRequestReceived(const QString& id);

private:
    friend class FakeAgentExtension;
    void onRemoteIq(const Request& request);
    QByteArray fill(QByteArray xml, const Request& request) const;
    QByteArray resultXml(const Request& request, bool withData) const;
    // A result for the request with `inner` inside its "remote" element.
    static QByteArray resultXml(const Request& request, const QByteArray& inner);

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
    int m_keptRequests = 0;
    std::function<void(const Request&)> m_hook;
};

} // namespace testsupport
