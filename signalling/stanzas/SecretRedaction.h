#pragma once

#include <QString>

// Log texts of the signalling never carry secrets: these helpers replace the
// values of the secret JSON fields and whole settings bodies, and recognise
// the stream's SASL exchange.
namespace signalling::redaction {

// The text with the values of "password", "session_key", "token",
// "qad_token" and "auth" replaced and the bodies of settings commands left
// out; JSON in plain form or XML-escaped inside a stanza.
QString redactSecrets(const QString& text);

// A command body made fit for a log line.
QString redactBody(const QString& command, const QString& body);

// True for texts of the SASL authentication exchange.
bool isSaslText(const QString& text);

} // namespace signalling::redaction
