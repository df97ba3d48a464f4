/*
 * Reads and writes a data element whose kind sits in its name attribute, leaving format, encoding
 * and text to MessageJson. The base gets an empty tag, since the element is opened and closed
 * here.
 */
#include "remote/proto/MessageData.h"

#include "remote/proto/ProtocolNames.h"
#include "remote/proto/ProtocolTables.h"

#include <QDomElement>
#include <QXmlStreamWriter>

namespace remote::proto {

MessageData::MessageData(MessageDataType type, const QString& format, const QString& encoding)
    : MessageJson(format, encoding, QString())
    , type(type)
{
}

bool MessageData::parseXml(const QDomElement& element)
{
    if (element.isNull())
        return true;
    // A missing name reads as the table's empty name, kind 0.
    if (!base::keyToValue(element.attribute(REMOTE_ATTR_NAME), MessageDataTypes, type))
        return false;
    return readBody(element);
}

void MessageData::toXml(QXmlStreamWriter* writer) const
{
    if (type == DATA_NONE)
        return;
    writer->writeStartElement(REMOTE_TAG_DATA);
    const QString name = nameOf(type, MessageDataTypes);
    if (!name.isEmpty())
        writer->writeAttribute(REMOTE_ATTR_NAME, name);
    // The name has to be written before this, because the body's text ends the start tag.
    writeBody(writer);
    writer->writeEndElement();
}

} // namespace remote::proto
