/*
 * Holds the texts that link parsing and link building share, at two levels: the schemes and the
 * query item name appear openly in the link, the other names only inside the decoded item.
 */
#pragma once

#include <QString>

// Schemes of session links and names of the parameters inside their Base64
// "params" query.
namespace link_params {

// The pattern in LumovLink.cpp spells out these four schemes again, so a new one must be added
// there too.
inline const QString SCHEME_LUMOV = QStringLiteral("lumov");
inline const QString SCHEME_LUMOVC = QStringLiteral("lumovc");
inline const QString SCHEME_HUX = QStringLiteral("hux");
inline const QString SCHEME_HUXC = QStringLiteral("huxc");

inline const QString QUERY_PARAMS = QStringLiteral("params");

// Lookups are case-sensitive, so "turnparams" would not be found as "turnParams".
inline const QString TOKEN = QStringLiteral("token");
inline const QString VERSION = QStringLiteral("version");
inline const QString TURN_PARAMS = QStringLiteral("turnParams");
inline const QString OS_TYPE = QStringLiteral("os_type");
inline const QString HOST = QStringLiteral("host");
inline const QString PORT = QStringLiteral("port");
inline const QString PASSWORD = QStringLiteral("password");
inline const QString TLS_MODE = QStringLiteral("tls_mode");
inline const QString QAD_TOKEN = QStringLiteral("qad_token");
inline const QString TOOL_TYPE = QStringLiteral("tool_type");
inline const QString LINK_VER = QStringLiteral("link_ver");
inline const QString RBAC = QStringLiteral("rbac");
inline const QString FEATURES = QStringLiteral("features");
inline const QString JID = QStringLiteral("jid");

} // namespace link_params
