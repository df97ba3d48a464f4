/*
 * Parses a stanza, swaps the content of secret-bearing elements for its length, writes the tree
 * out again and masks JID tokens in the result. Text that does not parse is hidden whole or kept
 * whole, depending on a search for marker strings, before the same masking.
 */
#include "viewer/xmpp/XmppLogRedaction.h"

#include "viewer/xmpp/RtcNames.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QString SaslNamespace = QStringLiteral("urn:ietf:params:xml:ns:xmpp-sasl");
const QString CredCommand = QStringLiteral("cred");

QString hiddenText(int length)
{
    return QStringLiteral("[hidden, %1 characters]").arg(length);
}

void hideText(QDomElement element)
{
    const QString text = element.text();
    if (text.isEmpty())
        return;
    // Every child goes, not just the text nodes, because text() also gathers the text of nested
    // elements.
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(hiddenText(text.size())));
}

void redact(QDomElement element)
{
    for (; !element.isNull(); element = element.nextSiblingElement()) {
        // The namespace can be read as a plain attribute because redactedStanza parses without
        // namespace processing.
        if (element.attribute(QStringLiteral("xmlns")) == SaslNamespace) {
            hideText(element);
            continue;
        }
        if (element.tagName() == rtcxml::ELEMENT
            && element.attribute(rtcxml::COMMAND_ATTRIBUTE) == CredCommand) {
            hideText(element.firstChildElement(rtcxml::BODY_ELEMENT));
            continue;
        }
        redact(element.firstChildElement());
    }
}

bool mayCarrySecret(const QString& text)
{
    // A broad substring test that prefers hiding too much: unparsable text with the word "credit"
    // is hidden as well, since it contains "cred".
    return text.contains(SaslNamespace) || text.contains(QStringLiteral("<auth"))
        || text.contains(QStringLiteral("<response")) || text.contains(CredCommand);
}

QString redactedStanza(const QString& stanza)
{
    QDomDocument doc;
    // Read without namespace processing, so the text comes back as it was sent.
    if (!doc.setContent(stanza, false))
        return mayCarrySecret(stanza) ? hiddenText(stanza.size()) : stanza;
    redact(doc.documentElement());
    QString text;
    QTextStream stream(&text);
    doc.documentElement().save(stream, 2);
    return text.trimmed();
}

} // namespace

QString maskJidTokens(const QString& text)
{
    // Matches a hyphen, 32 to 40 letters or digits and a dot; a run of 31 stays as it is.
    static const QRegularExpression token(QStringLiteral("-[0-9A-Za-z]{32,40}\\."));
    QString masked = text;
    return masked.replace(token, QStringLiteral("-***."));
}

QString stanzaTextForLog(const QString& stanza)
{
    return maskJidTokens(redactedStanza(stanza));
}

