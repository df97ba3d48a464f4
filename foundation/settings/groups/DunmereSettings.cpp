/*
 * Loads and stores the single lossless flag, and defines the Configuration accessors that pass the
 * record to readGroup and writeGroup. There is no JSON form: both overloads return false and leave
 * their argument alone.
 */
#include "foundation/settings/groups/DunmereSettings.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

bool DunmereSettings::read(QSettings& store)
{
    store.beginGroup(DUNMERE_KEY);
    store.beginGroup(ENCODING_KEY);
    // The full key is "Dunmere/Encoding/LosslessQuality"; while it is absent, the flag keeps the
    // value it had before the call.
    readIfPresent(store, LOSSLESS_QUALITY, losslessQuality);
    store.endGroup();
    store.endGroup();
    return true;
}

bool DunmereSettings::write(QSettings& store) const
{
    store.beginGroup(DUNMERE_KEY);
    store.beginGroup(ENCODING_KEY);
    writeIfChanged(store, LOSSLESS_QUALITY, losslessQuality);
    store.endGroup();
    store.endGroup();
    return true;
}

bool DunmereSettings::read(const QJsonObject&) { return false; }

bool DunmereSettings::write(QJsonObject&) const { return false; }

bool Configuration::getDunmere(DunmereSettings& settings) const { return readGroup(settings); }

void Configuration::setDunmere(const DunmereSettings& settings) { writeGroup(settings, DunmereSettings::event); }

} // namespace settings
