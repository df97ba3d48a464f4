/*
 * Reads and writes the rtc child element of an XMPP IQ stanza: a command kept in an attribute and
 * a body kept as the text of a nested element. Parsing and writing share the names from
 * RtcNames.h, so a change there moves both sides together.
 */
#include "viewer/rtc/RtcIq.h"

#include "viewer/rtc/RtcNames.h"

#include <QDomElement>
#include <QXmlStreamWriter>

bool RtcIq::isRtcIq(const QDomElement& element)
{
    const QDomElement rtc = element.firstChildElement(rtc::ELEMENT);
    return !rtc.isNull() && rtc.namespaceURI() == rtc::NAMESPACE;
}

QString RtcIq::typeAsString() const
{
    return typeAsString(int(type()));
}

QString RtcIq::typeAsString(int type)
{
    switch (type) {
    case QXmppIq::Error: return QStringLiteral("Error");
    case QXmppIq::Get: return QStringLiteral("Get");
    case QXmppIq::Set: return QStringLiteral("Set");
    case QXmppIq::Result: return QStringLiteral("Result");
    default: return QStringLiteral("?");
    }
}

void RtcIq::parseElementFromChild(const QDomElement& element)
{
    const QDomElement rtc = element.firstChildElement(rtc::ELEMENT);
    m_command = rtc.attribute(rtc::COMMAND_ATTRIBUTE);
    m_body = rtc.firstChildElement(rtc::BODY_ELEMENT).text();
}

void RtcIq::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(rtc::ELEMENT);
    writer->writeAttribute(QStringLiteral("xmlns"), rtc::NAMESPACE);
    // An empty command leaves the attribute out; parsing gets an empty string from a missing
    // attribute, so the value survives the round trip.
    if (!m_command.isEmpty())
        writer->writeAttribute(rtc::COMMAND_ATTRIBUTE, m_command);
    writer->writeTextElement(rtc::BODY_ELEMENT, m_body);
    writer->writeEndElement();
}
