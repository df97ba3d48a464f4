#include "testsupport/FakeHost.h"

#include <QXmlStreamWriter>

namespace testsupport {

namespace {
const QString kRemoteNamespace = QStringLiteral("urn:xmpp:remote:1");
}

FakeHost::FakeHost(FakeAgent& agent)
    : m_agent(agent)
{
    m_agent.setAnswer(QStringLiteral("session-data"), FakeAgent::Answer::Silence);
    m_agent.setRequestHook([this](const FakeAgent::Request& request) { onRequest(request); });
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
            if (approvalTurns > 0)
                --m_turnsLeft;
            inner += rejectInstead && approvalTurns == 0 ? authBody({}) : authBody(first);
        }
        m_agent.sendRemote(request.from, QStringLiteral("session-accept"), request.sid, inner, acceptVersion);
    } else if (request.action == QLatin1String("session-info")) {
        if (answerApprovals && FakeAgent::hasChild(request, QStringLiteral("authentication")))
            sendDecision(request);
    } else if (request.action == QLatin1String("session-resume")) {
        m_turnsLeft = 0;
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
        const auto attributes = FakeAgent::bodyAttributes(request, QStringLiteral("data"));
        const QJsonObject query = FakeAgent::bodyJson(request, QStringLiteral("data"));
        QByteArray xml;
        QXmlStreamWriter writer(&xml);
        writer.writeStartElement(QStringLiteral("iq"));
        writer.writeAttribute(QStringLiteral("id"), request.id);
        writer.writeAttribute(QStringLiteral("to"), request.from);
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("result"));
        writer.writeStartElement(QStringLiteral("remote"));
        writer.writeDefaultNamespace(kRemoteNamespace);
        writer.writeAttribute(QStringLiteral("action"), request.action);
        writer.writeAttribute(QStringLiteral("sid"), request.sid);
        writer.writeCharacters(QString());
        writer.writeEndElement();
        writer.writeEndElement();
        xml.insert(xml.lastIndexOf("</remote>"),
                   FakeAgent::bodyXml(QStringLiteral("data"), echoReply(query), attributes.value(QStringLiteral("format")),
                                      attributes.value(QStringLiteral("name"))));
        m_agent.sendRaw(xml);
    }
}

} // namespace testsupport
