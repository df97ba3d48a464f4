#pragma once

#include <QString>

// The product's identity texts, shared by both programs.
namespace common::ver {

inline const QString COMPANY_NAME = QStringLiteral("ORVANE");
inline const QString COMPANY_NAME_FULL = QStringLiteral("Orvane Software Ltd.");
// The year of the About dialog's copyright line, beside COMPANY_NAME_FULL.
inline const QString COPYRIGHT_YEAR = QStringLiteral("2024");
inline const QString PRODUCT_NAME = QStringLiteral("Orvane Remote Control");
inline const QString PRODUCT_NAME_SHORT = QStringLiteral("ZevoruRareziz");
inline const QString PRODUCT_NAME_GAPLESS = QStringLiteral("OrvaneRemoteControl");
inline const QString PRODUCT_VERSION = QStringLiteral(KV_PRODUCT_VERSION);
inline const QString ORVANE_PRODUCT_NAME_GAPLESS = QStringLiteral("OrvaneRemoteControl");
inline const QString QUELMAR_PRODUCT_NAME_GAPLESS = QStringLiteral("RemoteControlbyQuelmar");
inline const QString PRODUCT_TESSIK = QStringLiteral("Tessik");
inline const QString PRODUCT_TESSIK_SERVICE = QStringLiteral("TessikService");
inline const QString PRODUCT_KORVINAL = QStringLiteral("Korvinal");
inline const QString PRODUCT_BROLLAN = QStringLiteral("Brollan");
inline const QString PRODUCT_DUNMERE = QStringLiteral("Dunmere");
inline const QString PRODUCT_VISTREL = QStringLiteral("Vistrel");
inline const QString PRODUCT_APPNAME = PRODUCT_NAME_SHORT;
inline const QString LUMOV_PROTOCOL_VERSION = QStringLiteral("0");
inline const QString PRODUCT_APP_USERID = COMPANY_NAME + QLatin1Char('.') + PRODUCT_APPNAME;

} // namespace common::ver
