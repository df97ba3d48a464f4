/*
 * Reads and writes message stanzas whose body element holds a signalling child. parse() takes the
 * command and its text from that child, and toXml() writes the whole stanza itself instead of
 * calling the base class, so only the parts written there are sent.
 */
#include "signalling/stanzas/QadMessage.h"

#include "signalling/stanzas/CommandElement.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QDomElement>
#include <QXmlStreamWriter>

namespace {


const char* typeName(QXmppMessage::Type type)
{
    // The order follows the numbers of QXmppMessage::Type, so 2 gives "chat"; a value outside 0 to
    // 4 falls back to "normal".
    static const char* const names[] = {"error", "normal", "chat", "groupchat", "headline"};
    const int index = int(type);
    return index >= 0 && index < 5 ? names[index] : names[1];
}

void writeIfNotEmpty(QXmlStreamWriter* writer, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        writer->writeAttribute(name, value);
}

} // namespace

QadMessage::QadMessage()
    : QXmppMessage(QString(), QString(), QString(), QString())
{
}

QadMessage::~QadMessage() = default;

void QadMessage::parse(const QDomElement& element)
{
    const QDomElement body = element.firstChildElement(CommandElement::BODY_TAG);
    // Without the signalling child nothing is read, not even the base fields, and every member
    // keeps its earlier value.
    if (!qadCommandElement().isIn(body))
        return;
    m_isQadMessage = true;
    QXmppMessage::parse(element);
    QString text;
    qadCommandElement().read(body, &m_command, &text);
    // An empty command leaves m_body as it was, though the message still counts as a signalling
    // one.
    if (!m_command.isEmpty())
        m_body = text;
}

void QadMessage::toXml(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(QStringLiteral("message"));
    writeIfNotEmpty(writer, QStringLiteral("xml:lang"), lang());
    writeIfNotEmpty(writer, QStringLiteral("id"), id());
    writeIfNotEmpty(writer, QStringLiteral("to"), to());
    writeIfNotEmpty(writer, QStringLiteral("from"), from());
    writer->writeAttribute(QStringLiteral("type"), QLatin1String(typeName(type())));
    if (!subject().isEmpty())
        writer->writeTextElement(QStringLiteral("subject"), subject());
    if (!m_command.isEmpty()) {
        writer->writeStartElement(CommandElement::BODY_TAG);
        writeQadElement(writer, m_command, m_body);
        writer->writeEndElement();
    }
    if (!thread().isEmpty())
        writer->writeTextElement(QStringLiteral("thread"), thread());
    error().toXml(writer);
    writer->writeEndElement();
}
