#pragma once

// The condition of a stanza error as a log may name it: a peer's error
// element is outside input, and only the names stanza errors define are
// words of ours; anything else a peer writes there is told as the catch-all.

#include <QString>

class QDomElement;

namespace remote::signaling {

// The condition of `stanza`'s error: its first child in the stanza-error
// namespace other than the text; "undefined-condition" for a name that
// stanza errors do not define, "no condition" when there is none.
QString loggedErrorCondition(const QDomElement& stanza);

} // namespace remote::signaling
