#pragma once

#include "testsupport/FakeAgent.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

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

private:
    void onRequest(const FakeAgent::Request& request);
    void sendDecision(const FakeAgent::Request& request);
    QByteArray authBody(const QJsonObject& json) const;

    FakeAgent& m_agent;
    QString m_sid;
    QString m_console;
    int m_turnsLeft = 0;
    int m_dataQueries = 0;
    QList<FakeAgent::Request> m_unanswered;
};

} // namespace testsupport
