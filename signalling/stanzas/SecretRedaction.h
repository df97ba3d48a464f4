#pragma once

#include <QString>

// The one rule both programs follow for what their XMPP traces and command
// log lines may show: no secret ever reaches a log.
// - The SASL exchange is replaced whole by its length.
// - The body of the rtc "cred" command (TURN credentials) is replaced by its
//   length; settings command bodies are left out.
// - The values of "password", "session_key", "token", "qad_token", "auth"
//   and of a remote session's authentication members ("user-token",
//   "auth-key", "key") are masked, in plain JSON or XML-escaped inside a
//   stanza.
// - Session tokens in viewer JIDs ("-<token>.") are masked.
// - The ICE password of an SDP ("a=ice-pwd:") is masked.
namespace signalling::redaction {

// Any trace text, stanza or not, fit for a log line.
QString redactSecrets(const QString& text);

// A command body fit for a log line.
QString redactBody(const QString& command, const QString& body);

// A stanza for the log: well-formed XML indented by 2 and trimmed, then
// redacted; other text redacted as it stands.
QString stanzaTextForLog(const QString& stanza);

// The text with the session tokens of viewer JIDs masked.
QString maskJidTokens(const QString& text);

// True for texts of the SASL authentication exchange.
bool isSaslText(const QString& text);

} // namespace signalling::redaction
