/*
 * Picks the word a log may use for a stanza error. The children of the error element are searched
 * for a condition, and its name is then checked against a fixed table, so a peer's own wording
 * does not reach the caller.
 */
#include "remote/signaling/StanzaErrorCondition.h"

#include <QDomElement>

#include <algorithm>
#include <iterator>

namespace remote::signaling {

namespace {

const char kStanzaErrorsNamespace[] = "urn:ietf:params:xml:ns:xmpp-stanzas";
const char kText[] = "text";
const char kUndefinedCondition[] = "undefined-condition";
const char kNoCondition[] = "no condition";

// Every defined condition of a stanza error (RFC 6120, 8.3.3).
const char* const kDefinedConditions[] = {
    "bad-request", "conflict", "feature-not-implemented", "forbidden", "gone", "internal-server-error",
    "item-not-found", "jid-malformed", "not-acceptable", "not-allowed", "not-authorized", "policy-violation",
    "recipient-unavailable", "redirect", "registration-required", "remote-server-not-found",
    "remote-server-timeout", "resource-constraint", "service-unavailable", "subscription-required",
    kUndefinedCondition, "unexpected-request",
};

// The comparison is exact and case-sensitive: "Forbidden" is not a defined condition.
bool isDefinedCondition(const QString& name)
{
    return std::any_of(std::begin(kDefinedConditions), std::end(kDefinedConditions),
                       [&name](const char* defined) { return name == QLatin1String(defined); });
}

} // namespace

QString loggedErrorCondition(const QDomElement& stanza)
{
    const QString errors = QLatin1String(kStanzaErrorsNamespace);
    const QDomElement error = stanza.firstChildElement(QStringLiteral("error"));
    // Without an error element `error` is null and has no children, so the loop is skipped and "no
    // condition" is returned.
    for (QDomElement child = error.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // Elements of other namespaces, such as application-specific conditions, may stand beside
        // the defined one and are passed over.
        if (child.namespaceURI() != errors || child.tagName() == QLatin1String(kText))
            continue;
        // The first candidate decides, even when its name is unknown and a defined one follows.
        return isDefinedCondition(child.tagName()) ? child.tagName() : QLatin1String(kUndefinedCondition);
    }
    return QLatin1String(kNoCondition);
}

} // namespace remote::signaling
