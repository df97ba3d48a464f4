/*
 * Loads the viewer's encoding options from the application's default QSettings store.
 */
#include "viewer/rfb/RfbEncodingSettings.h"

#include <QSettings>

namespace FenViewer::RfbEncodingSettings {

RfbEncodingOptions read()
{
    RfbEncodingOptions options;
    QSettings store;
    store.beginGroup(Group);
    // The struct's own defaults are still in options here, so each field serves as the fallback
    // for its missing key.
    options.useCopyRect = store.value(UseCopyRect, options.useCopyRect).toBool();
    options.use256Colors = store.value(Use256Colors, options.use256Colors).toBool();
    options.imageQualityLevel = store.value(ImageQualityLevel, options.imageQualityLevel).toInt();
    options.imageCompLevel = store.value(ImageCompLevel, options.imageCompLevel).toInt();
    return options;
}

} // namespace FenViewer::RfbEncodingSettings
