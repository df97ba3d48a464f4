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

QVariant value(const QString& key, const QVariant& defaultValue);

// Placeholders only: deployments set the real values in the store.
QString defaultXmppPassword();
QString statisticsApiKey();

} // namespace app::store
