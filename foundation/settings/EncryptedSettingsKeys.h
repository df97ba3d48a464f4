#pragma once

#include <QString>

// Keys of the ciphered settings access: the login record at the top level
// and the lower-case groups "proxy", "xmpp", "statistics" and "installer".
// Every value under them is cipher text.
namespace settings::keys {

inline const QString KEY_AUTH_DATA = QStringLiteral("AuthData");
inline const QString KEY_JID = QStringLiteral("jid");
inline const QString KEY_DEVICE_ID = QStringLiteral("device_id");
inline const QString KEY_DEVICE_PASSWORD = QStringLiteral("device_password");
inline const QString KEY_PROXY_USE = QStringLiteral("proxy/use");
inline const QString KEY_PROXY_TYPE = QStringLiteral("proxy/type");
inline const QString KEY_PROXY_HOST = QStringLiteral("proxy/host");
inline const QString KEY_PROXY_PORT = QStringLiteral("proxy/port");
inline const QString KEY_PROXY_USER = QStringLiteral("proxy/user");
inline const QString KEY_PROXY_PASSWORD = QStringLiteral("proxy/password");
inline const QString KEY_XMPP_HOST = QStringLiteral("xmpp/host");
inline const QString KEY_XMPP_DOMAIN = QStringLiteral("xmpp/domain");
inline const QString KEY_XMPP_PORT = QStringLiteral("xmpp/port");
inline const QString KEY_XMPP_PASSWORD = QStringLiteral("xmpp/password");
inline const QString KEY_XMPP_PASSWORD_VIEWER = QStringLiteral("xmpp/password_viewer");
inline const QString KEY_XMPP_PASSWORD_REMOTING = QStringLiteral("xmpp/password_remoting");
inline const QString KEY_XMPP_TLSMODE = QStringLiteral("xmpp/tls_mode");
inline const QString KEY_XMPP_RESOURCE = QStringLiteral("xmpp/resource");
// The password both programs use for XMPP accounts that were given none.
inline const QString KEY_XMPP_DEFAULT_PASSWORD = QStringLiteral("xmpp/default_password");
// The Base64 AES-256 key of the one-time XMPP passwords.
inline const QString KEY_XMPP_OTP_KEY = QStringLiteral("xmpp/otp_key");
// The key the viewer sends in the statistics endpoint's header.
inline const QString KEY_STATISTICS_API_KEY = QStringLiteral("statistics/api_key");
// The key the main window signs the QML code's requests with (15 characters).
inline const QString KEY_REQUEST_SIGNING_KEY = QStringLiteral("signing/request_key");
inline const QString KEY_REFRESH_TOKEN = QStringLiteral("refresh_token");
inline const QString KEY_MACHINE_ID = QStringLiteral("machine_id");
inline const QString KEY_AUTH_TOKEN = QStringLiteral("auth_token");
inline const QString KEY_NEED_AUTH_CONFIRMATION = QStringLiteral("need_auth_confirmation");
inline const QString KEY_HOST_URL = QStringLiteral("host_url");
inline const QString KEY_INSTALLER_DL_VERSION = QStringLiteral("installer/downloaded_version");
inline const QString KEY_INSTALLER_DL_CHECKSUM = QStringLiteral("installer/downloaded_checksum");
inline const QString KEY_INSTALLER_DL_PROTOCOL = QStringLiteral("installer/downloaded_protocol");
inline const QString KEY_INSTALLER_DL_LUMOV_PROTOCOL = QStringLiteral("installer/downloaded_lumov_protocol");

} // namespace settings::keys
