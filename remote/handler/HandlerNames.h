#pragma once

#include <QString>

// Names shared by the data services and their bodies on the wire.
namespace remote::handler {

// Body formats and encodings: "json" goes with "plain", the deflated forms
// with "base64".
inline const QString CMD_FORMAT_JSON = QStringLiteral("json");
inline const QString CMD_FORMAT_JSON_DEFLATE = QStringLiteral("json-deflate");
inline const QString CMD_FORMAT_BINARY_DEFLATE = QStringLiteral("binary-deflate");
inline const QString CMD_ENCODING_PLAIN = QStringLiteral("plain");
inline const QString CMD_ENCODING_BASE64 = QStringLiteral("base64");

} // namespace remote::handler
