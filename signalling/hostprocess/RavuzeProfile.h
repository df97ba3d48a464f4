#pragma once

#include "signalling/jid/QadXmppClientPointInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <utility>

// The JSON profile the supervisor hands the screen-host program in CONFIG:
// its keys, how it is built from the XMPP connection point and a session's
// options, and its log form without passwords.
namespace remote::host::profile {

inline const QString kXmppTlsMode = QStringLiteral("xmpp_tls_mode");
inline const QString kIceServers = QStringLiteral("ice_servers");
inline const QString kEnableVp9 = QStringLiteral("enable_vp9");
inline const QString kEnableCurtain = QStringLiteral("enable_curtain");
inline const QString kXmppServerAddress = QStringLiteral("xmpp_server_address");
inline const QString kLocalJid = QStringLiteral("local_jid");
inline const QString kXmppProxyUrl = QStringLiteral("xmpp_proxy_url");
inline const QString kXmppProxyFallback = QStringLiteral("xmpp_proxy_fallback");
inline const QString kVerboseLevel = QStringLiteral("verbose_level");
inline const QString kForcedRestart = QStringLiteral("forced_restart");
inline const QString kNetworkSettingsFlags = QStringLiteral("network_settings_flags");
inline const QString kUdpPortMin = QStringLiteral("udp_port_min");
inline const QString kUdpPortMax = QStringLiteral("udp_port_max");

constexpr quint16 kDefaultXmppPort = 5222;

// The STUN server ("host:port") of the default ICE list: the setting
// Network/PellorStunServer, else the viewer's built-in default. Opens the
// store for the one read, as TakeoverSettings does.
QString stunServerSetting();

// The profile every session starts from. stunServer is "host:port".
QJsonObject makeBaseProfile(const QadXmppClientPointInfo& point, const QString& stunServer);

// The base profile with a session's options laid over it; the UDP ports come
// from the options only when both ends are there, else both from `range`.
QJsonObject mergeSessionOptions(const QJsonObject& base, const QJsonObject& options, std::pair<int, int> range);

// The profile as JSON text with the passwords of "local_jid" and
// "xmpp_proxy_url" left out.
QString profileTextForLog(const QJsonObject& profile, QJsonDocument::JsonFormat format);

} // namespace remote::host::profile
