/*
 * Converts the command child of a stanza between XML and a pair of strings, for whichever tag and
 * namespace the object was built with; isIn tests both, while read matches only the tag, so a
 * caller checks with isIn first.
 */
#include "signalling/stanzas/CommandElement.h"

#include <QXmlStreamWriter>

const QString CommandElement::COMMAND_ATTRIBUTE = QStringLiteral("command");
const QString CommandElement::BODY_TAG = QStringLiteral("body");

CommandElement::CommandElement(QString tag, QString ns)
    : m_tag(std::move(tag))
    , m_ns(std::move(ns))
{
}

bool CommandElement::isIn(const QDomElement& parent) const
{
    const QDomElement child = parent.firstChildElement(m_tag);
    return !child.isNull() && child.namespaceURI() == m_ns;
}

void CommandElement::read(const QDomElement& parent, QString* command, QString* body) const
{
    // A missing child is a null element whose attribute and text are empty, so both outputs are
    // overwritten in that case too.
    const QDomElement child = parent.firstChildElement(m_tag);
    *command = child.attribute(COMMAND_ATTRIBUTE);
    *body = child.firstChildElement(BODY_TAG).text();
}

void CommandElement::write(QXmlStreamWriter* writer, const QString& command, const QString& body) const
{
    writer->writeStartElement(m_tag);
    writer->writeAttribute(QStringLiteral("xmlns"), m_ns);
    if (!command.isEmpty())
        writer->writeAttribute(COMMAND_ATTRIBUTE, command);
    if (body.isEmpty())
        writer->writeEmptyElement(BODY_TAG);
    else
        writer->writeTextElement(BODY_TAG, body);
    writer->writeEndElement();
}
