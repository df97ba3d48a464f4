#pragma once

#include <QString>

// The text of an XMPP stanza for the log: SASL exchanges and the ICE
// credentials of the rtc "cred" command are replaced by their length, and
// session tokens in JIDs are masked.
// Well-formed XML comes back indented by 2 and trimmed; text that is not
// XML comes back unchanged unless it may carry a secret.
QString stanzaTextForLog(const QString& stanza);

// The text with the session tokens of viewer JIDs ("-<token>.") masked.
QString maskJidTokens(const QString& text);
