/*
 * Reads and writes roster requests whose query child is in the ns_veskroster namespace, leaving
 * the items to QXmpp's own parser and writer; parsing looks at tag names alone, so isQadRosterIqEx
 * has to be asked first.
 */
#include "signalling/roster/QadXmppRosterIqEx.h"

#include <QDomElement>
#include <QXmlStreamWriter>

namespace {
const QString kQueryTag = QStringLiteral("query");
const QString kItemTag = QStringLiteral("item");
} // namespace

bool QadXmppRosterIqEx::isQadRosterIqEx(const QDomElement& element)
{
    return element.firstChildElement(kQueryTag).namespaceURI() == QLatin1String(ns_veskroster);
}

void QadXmppRosterIqEx::parseElementFromChild(const QDomElement& element)
{
    const QDomElement query = element.firstChildElement(kQueryTag);
    // A missing query gives a null element, so the loop ends at once and no item is added.
    for (QDomElement child = query.firstChildElement(kItemTag); !child.isNull();
         child = child.nextSiblingElement(kItemTag)) {
        QXmppRosterIq::Item item;
        item.parse(child);
        addItem(item);
    }
}

void QadXmppRosterIqEx::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(kQueryTag);
    writer->writeAttribute(QStringLiteral("xmlns"), QLatin1String(ns_veskroster));
    const auto list = items();
    for (const auto& item : list)
        item.toXml(writer);
    writer->writeEndElement();
}
