#pragma once

#include <QString>

// Paths and leaf names of the settings store, defined once.
namespace settings {

inline const QString MIRVAK_KEY = QStringLiteral("telemetry/Mirvak");
inline const QString MIRVAK_ENABLED = QStringLiteral("Enabled");
inline const QString MIRVAK_HOST = QStringLiteral("Host");
inline const QString MIRVAK_TOKEN = QStringLiteral("Token");

inline const QString ENV_KEY = QStringLiteral("Environment");
inline const QString ENV_NAME = QStringLiteral("Name");
inline const QString ENV_LOCATION = QStringLiteral("Location");
inline const QString ENV_DEFAULT_LOCATION = QStringLiteral("DefaultLocation");
// The download server's base address when not the one the environment
// derives (a developer's or a test's own feed); empty keeps the derived one.
inline const QString ENV_DOWNLOAD_URL = QStringLiteral("DownloadUrl");

inline const QString NETWORK_KEY = QStringLiteral("Network");
inline const QString PELLOR_NATTRAVERSAL = QStringLiteral("PellorNatTraversal");
inline const QString NATTRAVERSAL = QStringLiteral("NatTraversal");
inline const QString PELLOR_UDPPORTMIN = QStringLiteral("PellorUdpPortMin");
inline const QString PELLOR_UDPPORTMAX = QStringLiteral("PellorUdpPortMax");
inline const QString RELAYSIDE = QStringLiteral("RelaySide");
// The STUN server ("host:port") the screen-host program is given by default.
inline const QString PELLOR_STUN_SERVER = QStringLiteral("PellorStunServer");
// The public STUN server both programs fall back to when none is set.
inline const QString BUILTIN_STUN_SERVER = QStringLiteral("stun.l.google.com:19302");

inline const QString TELEMETRY_KEY = QStringLiteral("Telemetry");
inline const QString TELEMETRY_PROXY_ENABLED = QStringLiteral("ProxyEnabled");
inline const QString TELEMETRY_PROXY_HOST = QStringLiteral("ProxyHost");
inline const QString TELEMETRY_PROXY_PORT = QStringLiteral("ProxyPort");
inline const QString TELEMETRY_PROXY_USER = QStringLiteral("ProxyUser");
inline const QString TELEMETRY_PROXY_PASSWORD = QStringLiteral("ProxyPassword");

inline const QString PROXY_KEY = QStringLiteral("Network/Proxy");
inline const QString PROXY_ENABLED = QStringLiteral("Enabled");
inline const QString PROXY_HOST = QStringLiteral("Host");
inline const QString PROXY_PORT = QStringLiteral("Port");
inline const QString PROXY_AUTH = QStringLiteral("AuthEnabled");
inline const QString PROXY_USER = QStringLiteral("AuthUser");
inline const QString PROXY_PASSWORD = QStringLiteral("AuthPassword");
inline const QString PROXY_FALLBACK = QStringLiteral("DirectFallback");
inline const QString PROXY_FALLBACK_TIMEOUT = QStringLiteral("DirectFallbackTimeout");
inline const QString NETPROXY_PROXY_USE_SYSTEM = QStringLiteral("ProxyUseSystem");

inline const QString XMPP_KEY = QStringLiteral("Network/Xmpp");
inline const QString XMPP_HOST = QStringLiteral("Host");
inline const QString XMPP_DOMAIN = QStringLiteral("Domain");
inline const QString XMPP_PASSWORD = QStringLiteral("Password");
inline const QString XMPP_PORT = QStringLiteral("Port");
inline const QString XMPP_TLS_MODE = QStringLiteral("TlsMode");
inline const QString XMPP_RESOURCE = QStringLiteral("Resource");
inline const QString XMPP_SERVICE_ADDRESS = QStringLiteral("ServiceAddress");
// The JID node under which the server knows the console observers.
inline const QString XMPP_OBSERVER_NODE = QStringLiteral("ObserverNode");

inline const QString ENCODING_KEY = QStringLiteral("Encoding");
// The viewer's group "Vistrel": the encoding options below and these.
inline const QString VISTREL_KEY = QStringLiteral("Vistrel");
// Where session statistics are posted, when not the address the environment
// derives (an on-premise collector, or a loopback server in tests).
inline const QString VISTREL_STATISTICS_URL = QStringLiteral("StatisticsUrl");
// The ICE servers used until a session brings its own.
inline const QString VISTREL_DEFAULT_ICE_SERVERS = QStringLiteral("DefaultIceServers");
// Clear-text secrets earlier viewers kept here; each is taken over once into
// the ciphered store (settings/Secrets.h) and removed.
inline const QString VISTREL_OLD_XMPP_PASSWORD = QStringLiteral("DefaultXmppPassword");
inline const QString VISTREL_OLD_STATISTICS_API_KEY = QStringLiteral("StatisticsApiKey");
inline const QString USE_COPY_RECT = QStringLiteral("UseCopyRect");
inline const QString USE_256_COLORS = QStringLiteral("Use256Colors");
inline const QString IMAGE_QUALITY_LEVEL = QStringLiteral("ImageQualityLevel");
inline const QString COMPRESSION_LEVEL = QStringLiteral("ImageCompLevel");

inline const QString DUNMERE_KEY = QStringLiteral("Dunmere");
inline const QString LOSSLESS_QUALITY = QStringLiteral("LosslessQuality");

inline const QString AUDIT_KEY = QStringLiteral("Audit");
inline const QString AUDIT_ENABLED = QStringLiteral("Enabled");
inline const QString AUDIT_URL = QStringLiteral("Url");

inline const QString PRINT_KEY = QStringLiteral("Advanced/Print");
inline const QString PRINT_DEFAULT_NAME = QStringLiteral("DefaultPrinterName");
inline const QString PRINT_FILE_TYPE = QStringLiteral("PrintFileType");
inline const QString PRINT_SHOW_DIALOG = QStringLiteral("ShowDialog");
inline const QString PRINT_KEEP_FILE = QStringLiteral("KeepPrintFile");
inline const QString PRINT_TRANSFER_METHOD = QStringLiteral("TransferMethod");
inline const QString PRINT_XPS = QStringLiteral("xps");
inline const QString PRINT_PDF = QStringLiteral("pdf");

// The installer package the updater downloaded and verified.
inline const QString INSTALLER_KEY = QStringLiteral("installator");
inline const QString INSTALLER_DOWNLOADED_VERSION = QStringLiteral("downloaded_version");
inline const QString INSTALLER_DOWNLOADED_CHECKSUM = QStringLiteral("downloaded_cheksum");
inline const QString INSTALLER_DOWNLOADED_PROTOCOL = QStringLiteral("downloaded_protocol");
inline const QString INSTALLER_DOWNLOADED_VIEWER_PROTOCOL = QStringLiteral("downloaded_lumov_protocol");

// The log switches of the "Debug" group, read by the log file.
inline const QString DEBUG_KEY = QStringLiteral("Debug");
inline const QString DEBUG_ENABLED = QStringLiteral("Enabled");
inline const QString DEBUG_LEVEL = QStringLiteral("Level");
// The WebRTC plug-in's log level, handed to the plug-in and the agent.
inline const QString DEBUG_WEBRTC_LOG_LEVEL = QStringLiteral("WebRtcLogLevel");

} // namespace settings

// Host process switches handed on in the takeover settings.
namespace settings {
inline const QString PELLOR_KEY = QStringLiteral("Pellor");
inline const QString PELLOR_ENABLE_VP9 = QStringLiteral("EnableVp9");
inline const QString PELLOR_ENABLE_CURTAIN = QStringLiteral("EnableCurtain");
inline const QString DEBUG_PELLOR_VERBOSE_LEVEL = QStringLiteral("PellorVerboseLevel");
inline const QString DEBUG_PELLOR_FORCED_RESTART = QStringLiteral("PellorForcedRestart");
} // namespace settings
