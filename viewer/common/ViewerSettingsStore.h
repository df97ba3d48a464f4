#pragma once

#include "foundation/settings/SettingsKeys.h"

#include <QString>
#include <QVariant>

// The viewer's own values in the settings store it shares with the console.
// Read off the GUI thread (the RFB client's and the driver's threads), so
// each read opens the store itself (foundation/settings/Store.h).
namespace app::store {

inline const QString DEBUG_ENABLED = settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_ENABLED;
inline const QString DEBUG_WEBRTC_LOG_LEVEL = settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_WEBRTC_LOG_LEVEL;
// Clear-text secrets of earlier viewers, taken over into the ciphered store.
inline const QString DEFAULT_XMPP_PASSWORD =
    settings::VISTREL_KEY + QLatin1Char('/') + settings::VISTREL_OLD_XMPP_PASSWORD;
inline const QString STATISTICS_API_KEY =
    settings::VISTREL_KEY + QLatin1Char('/') + settings::VISTREL_OLD_STATISTICS_API_KEY;
inline const QString STATISTICS_URL = settings::VISTREL_KEY + QLatin1Char('/') + settings::VISTREL_STATISTICS_URL;
inline const QString DEFAULT_ICE_SERVERS =
    settings::VISTREL_KEY + QLatin1Char('/') + settings::VISTREL_DEFAULT_ICE_SERVERS;

// The stored value under a full path, or defaultValue.
QVariant value(const QString& key, const QVariant& defaultValue);

// The XMPP password shared with the console (ciphered).
QString defaultXmppPassword();
// The key sent in the statistics endpoint's header (ciphered; a placeholder
// until a deployment stores its own).
QString statisticsApiKey();
// Empty when the derived address applies.
QString statisticsUrl();
QString defaultIceServers();

} // namespace app::store
