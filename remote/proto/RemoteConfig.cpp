/*
 * Describes what a session may do, as contents that hold rights and, for each right, the protocol,
 * transport and version combinations it is offered with. RemoteConfig maps a content type to one
 * RemoteContent, which reads and writes its own element and leaves the description part to
 * parseXmlDesc and toXmlDesc. Two configurations can be narrowed to their common part with
 * intersect, and testContent checks one for needed rights. Where a content type turns up twice in
 * the input, the first usable one is kept.
 */
#include "remote/proto/RemoteConfig.h"

#include "foundation/common/JsonText.h"
#include "remote/proto/ProtocolNames.h"
#include "remote/proto/ProtocolTables.h"

#include <QDomElement>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace remote::proto {

namespace {
template <typename V, std::size_t N>
V valueOr(const QString& name, const NameTable<V> (&table)[N], V fallback)
{
    // The lookup's result is not checked: an unknown name gives the fallback because value starts
    // with it, which relies on keyToValue leaving it alone when nothing matches.
    V value = fallback;
    base::keyToValue(name, table, value);
    return value;
}
} // namespace

ContentDescription::ContentDescription()
    : xmlns(XML_SCHEME)
{
}

ContentDescription::ContentDescription(Rights rights)
    : ContentDescription()
{
    addDesc(rights);
}

void ContentDescription::addDesc(Rights rights)
{
    // A right already present keeps its list: adding it again with other items neither replaces
    // nor joins the old ones.
    for (const auto& [right, list] : rights) {
        if (!items.contains(right))
            items.insert(right, list);
    }
}

RemoteContent::RemoteContent(ContentType type, const QString& creator, const QJsonObject& payload)
    : type(type)
    , creator(creator)
    , payload(payload)
{
}

bool RemoteContent::parseXml(const QDomElement& content)
{
    creator = content.attribute(CREATOR_ATTR);
    if (!base::keyToValue(content.attribute(NAME_ATTR), ContentTypes, type))
        return false;
    if (!parseXmlDesc(content.firstChildElement(DESC_TAG)))
        return false;

    const QString text = content.firstChildElement(PAYLOAD_TAG).text();
    if (text.isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug("description's payload json isn't valid");
        return false;
    }
    // Valid JSON that is an array gives an empty object here, and the content is still accepted.
    payload = document.object();
    return true;
}

bool RemoteContent::parseXmlDesc(const QDomElement& desc)
{
    if (desc.isNull()) {
        qDebug("content must have a description");
        return false;
    }
    // Gathered in a local map first, so a description without a known right leaves the old one as
    // it was.
    QMap<DescriptionType, ContentDescription::Items> rights;
    for (QDomNode node = desc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        if (element.isNull()) {
            qDebug("null element");
            continue;
        }
        DescriptionType right;
        if (!base::keyToValue(element.tagName(), DescriptionTypes, right)) {
            qDebug("unknown description type");
            continue;
        }
        ContentDescription::DescriptionItem item;
        item.proto = valueOr(element.attribute(PROTO_ATTR, NONE_VALUE), ProtoTypes, PROTO_NONE);
        item.transport = valueOr(element.attribute(TRANSPORT_ATTR, NONE_VALUE), TransportTypes, TRANSPORT_NONE);
        // A version that isn't a number reads as 0, as a missing one does.
        item.version = element.attribute(VERSION_ATTR, QStringLiteral("0")).toInt();
        // The list is created when a right is first seen, so two "download" elements become two
        // items of one right.
        rights[right].append(item);
    }
    if (rights.isEmpty())
        return false;
    // With namespace processing the reader shows "xmlns" as the namespace.
    description.xmlns = desc.hasAttribute(XMLNS_ATTR) ? desc.attribute(XMLNS_ATTR) : desc.namespaceURI();
    description.items = rights;
    return true;
}

void RemoteContent::toXml(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(CONTENT_TAG);
    if (!creator.isEmpty())
        writer->writeAttribute(CREATOR_ATTR, creator);
    const QString name = nameOf(type, ContentTypes);
    if (!name.isEmpty())
        writer->writeAttribute(NAME_ATTR, name);
    toXmlDesc(writer);
    if (!payload.isEmpty())
        writer->writeTextElement(PAYLOAD_TAG, common::jsonToString(payload));
    writer->writeEndElement();
}

void RemoteContent::toXmlDesc(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(DESC_TAG);
    if (!description.xmlns.isEmpty())
        writer->writeAttribute(XMLNS_ATTR, description.xmlns);
    for (auto right = description.items.cbegin(); right != description.items.cend(); ++right) {
        const QString rightName = nameOf(right.key(), DescriptionTypes);
        for (const auto& item : right.value()) {
            // The attributes written next still belong to this element, since QXmlStreamWriter
            // keeps it open for them.
            writer->writeEmptyElement(rightName);
            if (item.proto != PROTO_NONE)
                writer->writeAttribute(PROTO_ATTR, nameOf(item.proto, ProtoTypes));
            if (item.transport != TRANSPORT_NONE)
                writer->writeAttribute(TRANSPORT_ATTR, nameOf(item.transport, TransportTypes));
            writer->writeAttribute(VERSION_ATTR, QString::number(item.version));
        }
    }
    writer->writeEndElement();
}

RemoteConfig::RemoteConfig(std::initializer_list<RemoteContent> contents)
{
    for (const auto& content : contents) {
        if (!contains(content.type))
            insert(content.type, content);
    }
}

bool RemoteConfig::parseXml(const QDomNodeList& contents)
{
    for (int i = 0; i < contents.size(); ++i) {
        const QDomElement element = contents.at(i).toElement();
        ContentType type;
        // A node that is not an element has no name attribute here, and ContentTypes has no empty
        // name, so it is skipped too.
        if (!base::keyToValue(element.attribute(NAME_ATTR), ContentTypes, type)) {
            qDebug("unknown content type");
            continue;
        }
        RemoteContent content;
        if (content.parseXml(element) && !contains(type))
            insert(type, content);
    }
    // Skipped contents don't make the reading fail, so true says nothing about how many were
    // taken.
    return true;
}

void RemoteConfig::toXml(QXmlStreamWriter* writer) const
{
    for (const auto& content : *this)
        content.toXml(writer);
}

RemoteConfig RemoteConfig::intersect(const RemoteConfig& other, bool copyContent, bool fromOther) const
{
    RemoteConfig result;
    for (auto mine = cbegin(); mine != cend(); ++mine) {
        const auto theirs = other.constFind(mine.key());
        if (theirs == other.cend())
            continue;
        ContentDescription common;
        const auto& myRights = mine->description.items;
        for (auto right = myRights.cbegin(); right != myRights.cend(); ++right) {
            const auto otherRight = theirs->description.items.constFind(right.key());
            if (otherRight == theirs->description.items.cend())
                continue;
            // Items keep this side's order: [a, b, c] against [c, a] keeps [a, c]. An empty list
            // on either side keeps nothing, and the right is dropped.
            ContentDescription::Items kept;
            for (const auto& item : right.value()) {
                if (otherRight->contains(item))
                    kept.append(item);
            }
            if (!kept.isEmpty())
                common.items.insert(right.key(), kept);
        }
        // A content with no shared right is left out, so a key in the result means at least one
        // common item.
        if (common.items.isEmpty())
            continue;
        RemoteContent content;
        content.description = common;
        // Without copyContent the entry carries the rights only, fromOther has no effect, and the
        // type is to be taken from the key. In both cases xmlns is the default of a new
        // ContentDescription, not that of either side.
        if (copyContent) {
            const RemoteContent& source = fromOther ? *theirs : *mine;
            content.type = source.type;
            content.creator = source.creator;
            content.payload = source.payload;
        }
        result.insert(mine.key(), content);
    }
    return result;
}

bool RemoteConfig::testContent(ContentType type, const ContentDescription& required) const
{
    const auto content = constFind(type);
    if (content == cend())
        return false;
    const auto& granted = content->description.items;
    for (auto right = required.items.cbegin(); right != required.items.cend(); ++right) {
        const auto have = granted.constFind(right.key());
        if (have == granted.cend())
            return false;
        // An empty required list asks just for the right itself; a filled one must be wholly
        // contained in the granted list. With [a] granted, [a] passes and [a, b] fails.
        if (right->isEmpty())
            continue;
        if (have->isEmpty())
            return false;
        for (const auto& item : right.value()) {
            if (!have->contains(item))
                return false;
        }
    }
    // Also reached when no right is required, so then the presence of the content is enough.
    return true;
}

} // namespace remote::proto
