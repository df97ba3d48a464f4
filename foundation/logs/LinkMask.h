#pragma once

#include <QString>

namespace logs {

// The text with the value of every "params" query item of a link replaced by
// "***": a session link carries its credentials there and must never reach a
// log line. The value is everything up to the next "&" or "#" or the end of
// the text, whatever it holds. The item name counts in any letter case and in its
// percent-encoded spellings ("%70arams"), which a URL reader takes as the
// same name.
QString maskSessionLinks(const QString& text);

// The same for the text of one session link, where every "params=" counts,
// whatever stands before it; the name is matched in its exact case, as the
// link reader does, and in its percent-encoded spellings.
QString maskLinkParams(const QString& text);

} // namespace logs
