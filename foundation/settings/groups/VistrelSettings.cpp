/*
 * Reads and writes the encoding options in a group nested inside another one. Configuration's
 * getter and setter reach these methods through readGroup and writeGroup. JSON is refused in both
 * directions with false.
 */
#include "foundation/settings/groups/VistrelSettings.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

bool VistrelSettings::read(QSettings& store)
{
    store.beginGroup(VISTREL_KEY);
    store.beginGroup(ENCODING_KEY);
    // No default is passed to these calls: the value already in the member stands in for it, such
    // as 7 for the quality of a fresh object.
    readIfPresent(store, USE_COPY_RECT, useCopyRect);
    readIfPresent(store, USE_256_COLORS, use256Colors);
    readIfPresent(store, IMAGE_QUALITY_LEVEL, imageQualityLevel);
    readIfPresent(store, COMPRESSION_LEVEL, imageCompLevel);
    // One endGroup() for each beginGroup(), the inner group first; leaving one out would keep the
    // caller's store inside the group.
    store.endGroup();
    store.endGroup();
    return true;
}

bool VistrelSettings::write(QSettings& store) const
{
    store.beginGroup(VISTREL_KEY);
    store.beginGroup(ENCODING_KEY);
    writeIfChanged(store, USE_COPY_RECT, useCopyRect);
    writeIfChanged(store, USE_256_COLORS, use256Colors);
    writeIfChanged(store, IMAGE_QUALITY_LEVEL, int(imageQualityLevel));
    writeIfChanged(store, COMPRESSION_LEVEL, int(imageCompLevel));
    store.endGroup();
    store.endGroup();
    return true;
}

bool VistrelSettings::read(const QJsonObject&) { return false; }

bool VistrelSettings::write(QJsonObject&) const { return false; }

bool Configuration::getVistrel(VistrelSettings& settings) const { return readGroup(settings); }

void Configuration::setVistrel(const VistrelSettings& settings) { writeGroup(settings, VistrelSettings::event); }

} // namespace settings
