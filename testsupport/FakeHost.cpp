/*
 * Runs the host's part of a session by reacting to the requests a FakeAgent receives. The agent
 * first sends its own scripted answer, then its hook calls onRequest, which sends the follow-up
 * requests for accepting, approving and resuming, or the data answer. Answers to requests pushed
 * from here come back by another path, the agent's signal, and are matched by id. Session id,
 * console address and remaining turns belong to the latest session-initiate.
 */
#include "testsupport/FakeHost.h"

namespace testsupport {

FakeHost::FakeHost(FakeAgent& agent)
    : m_agent(agent)
    , m_context(std::make_unique<QObject>())
    , m_alive(std::make_shared<bool>(true))
{
    // Keeps the agent from answering data queries itself, since this class sends the one result
    // they get.
    m_agent.setAnswer(QStringLiteral("session-data"), FakeAgent::Answer::Silence);
    m_agent.setRequestHook([this](const FakeAgent::Request& request) { onRequest(request); });
    QObject::connect(&m_agent, &FakeAgent::sigRequestReceived, m_context.get(),
                     [this](const QString& id) { onAnswerArrived(id); });
}

QString FakeHost::pushData(const QJsonObject& json, DataAnswer onAnswer)
{
    const QString id = m_agent.sendRemote(m_console, QStringLiteral("session-data"), m_sid,
                                          FakeAgent::bodyXml(QStringLiteral("data"), json, QStringLiteral("json-deflate"),
                                                             QStringLiteral("file-transfer")));
    // Registering after sending is in time, because the answer can arrive only once the event loop
    // runs again.
    if (onAnswer)
        m_pushed.insert(id, std::move(onAnswer));
    return id;
}

void FakeHost::onAnswerArrived(const QString& id)
{
    if (!m_pushed.contains(id))
        return;
    const QList<FakeAgent::Request> all = m_agent.requests();
    // The signal carries just an id, so the stanza is looked up, newest first. Both sides choose
    // ids on their own, so a request of type "set" with the same id is not the answer.
    for (auto request = all.crbegin(); request != all.crend(); ++request) {
        if (request->id != id || request->type == QLatin1String("set"))
            continue;
        // Taken out before the call, so the callback runs once and may itself push more data.
        const DataAnswer answer = m_pushed.take(id);
        answer(FakeAgent::bodyJson(*request, QStringLiteral("data")));
        return;
    }
}

QByteArray FakeHost::authBody(const QJsonObject& json) const
{
    return FakeAgent::bodyXml(QStringLiteral("authentication"), json);
}

QJsonObject FakeHost::echoReply(const QJsonObject& query)
{
    return QJsonObject{{QStringLiteral("cmd"), query.value(QStringLiteral("cmd"))},
                       {QStringLiteral("reply"), QJsonObject{{QStringLiteral("echo"), query.value(QStringLiteral("query"))}}}};
}

// With approvalTurns at 2 and acceptWithAuth on, the accept carries the first "asking", the next
// approval request gets the second, and the one after that gets the key or the rejection.
void FakeHost::sendDecision(const FakeAgent::Request& request)
{
    if (m_turnsLeft > 0) {
        --m_turnsLeft;
        m_agent.sendRemote(request.from, QStringLiteral("session-info"), request.sid,
                           authBody({{QStringLiteral("user-info"), QStringLiteral("asking")}}));
        return;
    }
    const QJsonObject decision = rejectInstead ? QJsonObject()
                                               : QJsonObject{{QStringLiteral("auth-key"), authKey},
                                                             {QStringLiteral("accepting-reason"), 1}};
    m_agent.sendRemote(request.from, QStringLiteral("session-info"), request.sid, authBody(decision));
}

void FakeHost::onRequest(const FakeAgent::Request& request)
{
    if (request.type != QLatin1String("set"))
        return;
    if (request.action == QLatin1String("session-initiate")) {
        m_sid = request.sid;
        m_console = request.from;
        m_turnsLeft = approvalTurns;
        if (!acceptSessions)
            return;
        QByteArray inner = acceptContents;
        if (acceptWithAuth) {
            const QJsonObject first = approvalTurns > 0 ? QJsonObject{{QStringLiteral("user-info"), QStringLiteral("asking")}}
                                                        : QJsonObject{{QStringLiteral("auth-key"), authKey},
                                                                      {QStringLiteral("accepting-reason"), 1}};
            // The accept has used up one turn, so sendDecision must count one less.
            if (approvalTurns > 0)
                --m_turnsLeft;
            // A rejection goes into the accept only when no turns come first; otherwise
            // sendDecision delivers it later.
            inner += rejectInstead && approvalTurns == 0 ? authBody({}) : authBody(first);
        }
        m_agent.sendRemote(request.from, QStringLiteral("session-accept"), request.sid, inner, acceptVersion);
    } else if (request.action == QLatin1String("session-info")) {
        if (answerApprovals && FakeAgent::hasChild(request, QStringLiteral("authentication")))
            sendDecision(request);
    } else if (request.action == QLatin1String("session-resume")) {
        // A resume skips turns still open, so sendDecision answers with the outcome at once.
        m_turnsLeft = 0;
        if (!answerResumes)
            return;
        if (resumeWithAuth)
            sendDecision(request);
        else
            m_agent.sendRemote(request.from, QStringLiteral("session-info"), request.sid);
    } else if (request.action == QLatin1String("session-data")) {
        ++m_dataQueries;
        if (!answerData) {
            m_unanswered.append(request);
            return;
        }
        const QJsonObject query = FakeAgent::bodyJson(request, QStringLiteral("data"));
        if (!m_dataHook) {
            sendDataAnswer(request, echoReply(query));
            return;
        }
        // The hook may keep the answer function for longer than this object lives. The weak
        // pointer expires with the object, and a late answer then does nothing.
        const std::weak_ptr<bool> alive = m_alive;
        m_dataHook(query, [this, alive, request](const QJsonObject& answer) {
            if (alive.lock())
                sendDataAnswer(request, answer);
        });
    }
}

void FakeHost::sendDataAnswer(const FakeAgent::Request& request, const QJsonObject& answer)
{
    // Mirrors the query's format and name, so a "json-deflate" query gets a compressed answer.
    const auto attributes = FakeAgent::bodyAttributes(request, QStringLiteral("data"));
    m_agent.sendDataResult(request, answer, attributes.value(QStringLiteral("format")),
                           attributes.value(QStringLiteral("name")));
}

} // namespace testsupport
