#include "viewer/xmpp/RtcIq.h"

#include "viewer/xmpp/RtcNames.h"

#include <QDomElement>
#include <QXmlStreamWriter>

bool RtcIq::isRtcIq(const QDomElement& element)
{
    const QDomElement rtc = element.firstChildElement(rtcxml::ELEMENT);
    return !rtc.isNull() && rtc.namespaceURI() == rtcxml::NAMESPACE;
}

QString RtcIq::typeAsString() const
{
    return typeAsString(static_cast<int>(type()));
}

QString RtcIq::typeAsString(int type)
{
    switch (type) {
    case QXmppIq::Error:
        return QStringLiteral("Error");
    case QXmppIq::Get:
        return QStringLiteral("Get");
    case QXmppIq::Set:
        return QStringLiteral("Set");
    case QXmppIq::Result:
        return QStringLiteral("Result");
    default:
        return QStringLiteral("?");
    }
}

void RtcIq::parseElementFromChild(const QDomElement& element)
{
    const QDomElement rtc = element.firstChildElement(rtcxml::ELEMENT);
    m_command = rtc.attribute(rtcxml::COMMAND_ATTRIBUTE);
    m_body = rtc.firstChildElement(rtcxml::BODY_ELEMENT).text();
}

void RtcIq::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(rtcxml::ELEMENT);
    writer->writeAttribute(QStringLiteral("xmlns"), rtcxml::NAMESPACE);
    if (!m_command.isEmpty())
        writer->writeAttribute(rtcxml::COMMAND_ATTRIBUTE, m_command);
    if (m_body.isEmpty())
        writer->writeEmptyElement(rtcxml::BODY_ELEMENT);
    else
        writer->writeTextElement(rtcxml::BODY_ELEMENT, m_body);
    writer->writeEndElement();
}
