#pragma once

#include <QString>

namespace FenViewer {

// The viewer's encoding options from the group "Vistrel/Encoding".
struct RfbEncodingOptions {
    bool useCopyRect = true;
    bool use256Colors = false;
    int imageQualityLevel = 7;
    int imageCompLevel = 9;
};

namespace RfbEncodingSettings {
inline const QString Group = QStringLiteral("Vistrel/Encoding");
inline const QString UseCopyRect = QStringLiteral("UseCopyRect");
inline const QString Use256Colors = QStringLiteral("Use256Colors");
inline const QString ImageQualityLevel = QStringLiteral("ImageQualityLevel");
inline const QString ImageCompLevel = QStringLiteral("ImageCompLevel");

// Reads the stored options; absent keys keep their defaults.
RfbEncodingOptions read();
} // namespace RfbEncodingSettings

} // namespace FenViewer
