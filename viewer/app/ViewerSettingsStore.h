#pragma once

#include <QString>
#include <QVariant>

// The native per-user settings store that the viewer shares with the
// console, read directly.
namespace app::store {

inline const QString DEBUG_ENABLED = QStringLiteral("Debug/Enabled");
inline const QString DEBUG_WEBRTC_LOG_LEVEL = QStringLiteral("Debug/WebRtcLogLevel");
// The XMPP password used when the session gives none.
inline const QString DEFAULT_XMPP_PASSWORD = QStringLiteral("Vistrel/DefaultXmppPassword");
// The key sent in the header of the statistics endpoint.
inline const QString STATISTICS_API_KEY = QStringLiteral("Vistrel/StatisticsApiKey");
// Where session statistics are posted, when not the address the environment
// derives (an on-premise collector, or a loopback server in tests).
inline const QString STATISTICS_URL = QStringLiteral("Vistrel/StatisticsUrl");
// The ICE servers used until a session brings its own.
inline const QString DEFAULT_ICE_SERVERS = QStringLiteral("Vistrel/DefaultIceServers");

QVariant value(const QString& key, const QVariant& defaultValue);

// Placeholders only: deployments set the real values in the store.
QString defaultXmppPassword();
QString statisticsApiKey();
// Empty when the derived address applies.
QString statisticsUrl();
QString defaultIceServers();

} // namespace app::store
