#pragma once

#include "testsupport/FakeAgent.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace testsupport {

// Plays the host side of whole sessions on top of a fake agent: answers a
// session-initiate with a session-accept, runs the approval turns, echoes
// data queries and completes resumes. Every step can be changed by a test.
class FakeHost
{
public:
    explicit FakeHost(FakeAgent& agent);

    // What the session-accept carries; an empty `contents` sends none.
    QByteArray acceptContents = QByteArrayLiteral(
        "<content name=\"remote-file\"><description xmlns=\"scheme\"><list/><download/></description></content>"
        "<content name=\"remote-info\"><description xmlns=\"scheme\"><list/></description></content>");
    bool acceptWithAuth = true;
    QString acceptVersion = QStringLiteral("2");
    // How many "user-info" turns come before the key.
    int approvalTurns = 0;
    QString authKey = QStringLiteral("key-7f3a");
    // An empty object as the deciding answer rejects the console.
    bool rejectInstead = false;
    // Whether the completion of a resume carries an authentication body.
    bool resumeWithAuth = true;
    // Whether a session-resume gets an answer at all.
    bool answerResumes = true;
    // Whether approval turns of the console get the next decision.
    bool answerApprovals = true;
    // Whether data queries get an answer.
    bool answerData = true;
    // Whether a session-initiate gets a session-accept at all.
    bool acceptSessions = true;

    QString lastSid() const { return m_sid; }
    QString consoleJid() const { return m_console; }
    int dataQueries() const { return m_dataQueries; }
    // The data queries left unanswered.
    QList<FakeAgent::Request> unansweredData() const { return m_unanswered; }

    // The answer to a data query: {"cmd": its cmd, "reply": {"echo": its query}}.
    static QJsonObject echoReply(const QJsonObject& query);

    // Serves data queries in place of the echo: the hook gets each decoded
    // "session-data" body and a function that answers it (at once or later,
    // at most once) in the request's format and data name.
    using DataAnswer = std::function<void(const QJsonObject& answer)>;
    using DataHook = std::function<void(const QJsonObject& body, DataAnswer answer)>;
    void setDataHook(DataHook hook) { m_dataHook = std::move(hook); }
    // The hook set now, for a peer that serves some commands and hands the
    // others on.
    const DataHook& dataHook() const { return m_dataHook; }

    // Sends a "session-data" request to the console of the last session, as a
    // "file-transfer" body in json-deflate/base64; `onAnswer` gets the decoded
    // body of the console's answer (empty for an answer without one). Returns
    // the request id.
    QString pushData(const QJsonObject& json, DataAnswer onAnswer = {});

private:
    void onRequest(const FakeAgent::Request& request);
    void sendDataAnswer(const FakeAgent::Request& request, const QJsonObject& answer);
    void onAnswerArrived(const QString& id);
    void sendDecision(const FakeAgent::Request& request);
    QByteArray authBody(const QJsonObject& json) const;

    FakeAgent& m_agent;
    QString m_sid;
    QString m_console;
    int m_turnsLeft = 0;
    int m_dataQueries = 0;
    QList<FakeAgent::Request> m_unanswered;
    DataHook m_dataHook;
    QMap<QString, DataAnswer> m_pushed;
    // Context of the connections to the agent, and the mark that answers
    // handed to a hook check: both end with this object.
    std::unique_ptr<QObject> m_context;
    std::shared_ptr<bool> m_alive;
};

} // namespace testsupport
