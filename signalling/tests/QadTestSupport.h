/*
 * Supplies both ends of a session test. command() addresses a set IQ to kHost, with startBody() as
 * a possible payload, and bodyOf() turns an IQ's body text back into JSON for checking.
 * RecordingInfoHandler notes what it is called with and keeps the send function from start(),
 * through which report() later sends messages.
 */
#pragma once

// What the brokered and viewer-channel session tests share: commands as a
// console sends them, a recording info handler and the traffic a manager
// emits.

#include "remote/handler/SessionHandler.h"
#include "remote/proto/MessageJson.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/QadResponseIq.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace qadtest {

inline const QString kConsole = QStringLiteral("console@kv.test/korvinal");
inline const QString kHost = QStringLiteral("device@kv.test/agent");

inline QadCommandIq command(const QString& name, const QJsonObject& body, const QString& from = kConsole)
{
    QadCommandIq iq;
    iq.setType(QXmppIq::Set);
    iq.setFrom(from);
    iq.setTo(kHost);
    iq.setCommand(name);
    iq.setData(body);
    return iq;
}

inline QJsonObject startBody(const QString& key, const QString& version = "1.2")
{
    QJsonObject body{{"session_key", key}, {"vesk_user", "ann"}, {"host", "pc7.corp.local"}};
    // An empty version leaves the member out altogether, which differs from sending it with an
    // empty string.
    if (!version.isEmpty())
        body.insert("qad_protocol_ver", version);
    return body;
}

inline QJsonObject bodyOf(const QadCommandIq& iq)
{
    // Text that is not a JSON object gives an empty object, so a malformed body and an empty one
    // look alike here.
    return QJsonDocument::fromJson(iq.body().toUtf8()).object();
}

// Records init, start and handled messages; can report as the screen host.
class RecordingInfoHandler : public remote::handler::SessionInfoHandler
{
public:
    void init(const std::shared_ptr<remote::proto::RemoteConfig>& config, remote::proto::ClientType) override
    {
        calls.append("init");
        this->config = config;
    }
    void start(const QString& key, SendFunction send) override
    {
        calls.append("start");
        startKey = key;
        sender = std::move(send);
    }
    void pause() override { calls.append("pause"); }
    void handle(MessagePtr message, ReplyFunction) override
    {
        // A null message is stored as an empty object, so the length of handled still equals the
        // number of handle() calls.
        handled.append(message ? message->json : QJsonObject());
    }
    void handleReply(MessagePtr, const remote::base::Error&) override {}

    void report(const QJsonObject& json)
    {
        // Before start() has supplied a sender, the report is dropped silently.
        if (sender)
            sender(std::make_shared<remote::proto::MessageInfo>(json));
    }

    QStringList calls;
    QString startKey;
    SendFunction sender;
    std::shared_ptr<remote::proto::RemoteConfig> config;
    QList<QJsonObject> handled;
};

} // namespace qadtest
