#pragma once

#include <QString>

// The rtc signalling between the viewer and the device agent: the element
// carried in IQ stanzas, its commands and the JSON members of its bodies.
namespace rtc {

// <rtc xmlns="urn:xmpp:rtc" command="..."><body/></rtc>
namespace xml {
inline const QString ELEMENT = QStringLiteral("rtc");
inline const QString NAMESPACE = QStringLiteral("urn:xmpp:rtc");
} // namespace xml

namespace cmd {
inline const QString PING = QStringLiteral("ping");
inline const QString PONG = QStringLiteral("pong");
inline const QString USR = QStringLiteral("usr");
inline const QString CRED = QStringLiteral("cred");
inline const QString SETT = QStringLiteral("sett");
inline const QString SDP2 = QStringLiteral("sdp2");
inline const QString SDP3 = QStringLiteral("sdp3");
inline const QString ICE_CAND = QStringLiteral("ice_cand");
inline const QString STOP = QStringLiteral("stop");
inline const QString STAR = QStringLiteral("star");
inline const QString BUSY = QStringLiteral("busy");
inline const QString FEN_SOCKET_ERROR = QStringLiteral("fen_socket_error");
inline const QString TEST_XMPP = QStringLiteral("test_xmpp");
inline const QString AUTHERR = QStringLiteral("autherr");
inline const QString DENY = QStringLiteral("deny");
} // namespace cmd

// JSON members of the bodies.
namespace key {
inline const QString MAX_PROTO = QStringLiteral("max_proto");
inline const QString CUR_PROTO = QStringLiteral("cur_proto");
inline const QString ERROR = QStringLiteral("error");
inline const QString ICE_SERVERS = QStringLiteral("ice_servers");
inline const QString WEBRTC_LOG_ENABLED = QStringLiteral("webrtc_log_enabled");
inline const QString WEBRTC_LOG_LEVEL = QStringLiteral("webrtc_log_level");
inline const QString LUMOV_PROTOCOL_VERSION = QStringLiteral("lumov_protocol_version");
} // namespace key

// Values and errors reported by the driver.
inline const QString PLUGIN_ERROR = QStringLiteral("plugin_error");
inline const QString PEER_IS_BUSY = QStringLiteral("peer_is_busy");
inline const QString FEN_SOCKET_ERROR = QStringLiteral("fen_socket_error");
inline const QString HANDSHAKE_VERSION = QStringLiteral("LUMOV_VERSION");

} // namespace rtc
