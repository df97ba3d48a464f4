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

namespace remote::handler {

// Members of a data query and of its reply.
inline const QString DATA_CMD_NAME = QStringLiteral("cmd");
inline const QString DATA_CMD_QUERY = QStringLiteral("query");
inline const QString DATA_CMD_REPLY = QStringLiteral("reply");
inline const QString DATA_CMD_PERSIST = QStringLiteral("persist");
inline const QString DATA_ERROR_INFO = QStringLiteral("error");
// The query member naming a running task or shell, in several services.
inline const QString CMD_OPT_TOKEN = QStringLiteral("token");
// The member holding a list in a reply or query, in several services.
inline const QString CMD_OPT_LIST = QStringLiteral("list");
// The text of the FAIL that replaces an answer too large to send: the one
// sign a requester has that asking for less (a page) may succeed.
inline const QString DATA_ANSWER_TOO_LARGE = QStringLiteral("Answer too large");

// Members of a content payload.
inline const QString PAYLOAD_SESSION_IMPERSONATION = QStringLiteral("impersonation");
inline const QString PAYLOAD_SESSION_IMPERSONATION_ACCOUNT = QStringLiteral("account");
inline const QString PAYLOAD_SESSION_IMPERSONATION_ACCOUNT_SYSTEM = QStringLiteral("LocalSystem");
inline const QString PAYLOAD_SESSION_IMPERSONATION_ACCOUNT_USER = QStringLiteral("LoggedInUser");

} // namespace remote::handler
