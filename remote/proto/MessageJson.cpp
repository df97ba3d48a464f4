/*
 * Turns a JSON object into the attributes and text of an XML element and back. Reading takes
 * format and encoding from the element and hands the text to decodeBody; writing goes through
 * encodedBody, which keeps its last result. A derived message can handle its element itself and
 * use readBody and writeBody alone.
 */
#include "remote/proto/MessageJson.h"

#include "remote/handler/HandlerNames.h"
#include "remote/proto/BodyCodec.h"
#include "remote/proto/ProtocolNames.h"

#include <QDomElement>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace remote::proto {

namespace {
// The element's own text nodes, not those of its children.
QString ownText(const QDomElement& element)
{
    // With the text "ab", a child element holding "cd", then the text "ef", the result is "abef".
    QString text;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            text += node.toText().data();
    }
    return text;
}
} // namespace

MessageJson::MessageJson(const QString& format, const QString& encoding, const QString& tag)
    : tag(tag)
    , format(format)
    , encoding(encoding)
{
}

bool MessageJson::parseXml(const QDomElement& element)
{
    // A missing element is accepted, and json, format, encoding and decodeError keep their former
    // values.
    if (element.isNull())
        return true;
    if (!tag.isEmpty() && element.tagName() != tag)
        return false;
    return readBody(element);
}

bool MessageJson::readBody(const QDomElement& element)
{
    format = element.attribute(REMOTE_ATTR_FORMAT);
    encoding = element.attribute(REMOTE_ATTR_ENCODING);
    const QString text = ownText(element);
    auto [decoded, error] = decodeBody(text, format, encoding);
    json = decoded;
    decodeError = error;
    // Bodies carry tokens, paths and command output: name the size only.
    if (error.errorCode() != base::OK)
        qWarning().noquote() << QStringLiteral("Body <%1> of %2 characters not decoded: %3")
                                    .arg(element.tagName())
                                    .arg(text.size())
                                    .arg(error.text());
    // Bad Base64 or a damaged deflate stream still returns true with json empty, so the caller has
    // to look at decodeError to tell that from a body that was really empty.
    return error.errorCode() != base::NOT_SUPPORTED;
}

void MessageJson::toXml(QXmlStreamWriter* writer) const
{
    if (!tag.isEmpty())
        writer->writeStartElement(tag);
    writeBody(writer);
    if (!tag.isEmpty())
        writer->writeEndElement();
}

void MessageJson::writeBody(QXmlStreamWriter* writer) const
{
    // Attributes come first because QXmlStreamWriter takes them only right after the start
    // element, before any characters.
    writer->writeAttribute(REMOTE_ATTR_FORMAT, format);
    writer->writeAttribute(REMOTE_ATTR_ENCODING, encoding);
    writer->writeCharacters(encodedBody());
}

QString MessageJson::encodedBody() const
{
    // A body not changed since shares its data with the copy kept, so the
    // comparison is a pointer's.
    if (!m_encoded || m_encoded->format != format || m_encoded->encoding != encoding || m_encoded->json != json)
        m_encoded = Encoded{json, format, encoding, encodeBody(json, format, encoding).first};
    return m_encoded->text;
}

MessageAuth::MessageAuth(QJsonObject json)
    : MessageJson(handler::CMD_FORMAT_JSON, handler::CMD_ENCODING_PLAIN, REMOTE_TAG_AUTH)
{
    // The parameter hides the member of the same name, so the field is reached through this.
    this->json = std::move(json);
}

MessageInfo::MessageInfo(QJsonObject json)
    : MessageJson(handler::CMD_FORMAT_JSON, handler::CMD_ENCODING_PLAIN, REMOTE_TAG_INFO)
{
    this->json = std::move(json);
}

} // namespace remote::proto
