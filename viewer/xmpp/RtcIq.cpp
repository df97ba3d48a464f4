/*
 * Gives the rtc IQ its id and passes every look at the XML to one shared CommandElement, so that
 * recognising, reading and writing agree on the element's name and namespace.
 */
#include "viewer/xmpp/RtcIq.h"

#include "signalling/stanzas/CommandElement.h"
#include "signalling/stanzas/RtcCommands.h"

#include <QDomElement>
#include <QUuid>
#include <QXmlStreamWriter>

namespace {
const CommandElement& rtcElement()
{
    // Built on the first call and shared by all later ones; should two threads make that first
    // call together, C++ lets one build it while the other waits.
    static const CommandElement element(rtc::xml::ELEMENT, rtc::xml::NAMESPACE);
    return element;
}
} // namespace

RtcIq::RtcIq()
{
    setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

bool RtcIq::isRtcIq(const QDomElement& element)
{
    return rtcElement().isIn(element);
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
    rtcElement().read(element, &m_command, &m_body);
}

void RtcIq::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    rtcElement().write(writer, m_command, m_body);
}
