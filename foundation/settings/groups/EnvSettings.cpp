/*
 * Loads and stores the environment's name and location; the two domain fields are neither read nor
 * written here, and the JSON forms succeed without doing anything.
 */
#include "foundation/settings/groups/EnvSettings.h"

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"

namespace settings {

using namespace typed;

bool EnvSettings::read(QSettings& store)
{
    store.beginGroup(ENV_KEY);
    QString stored = readText(store, ENV_LOCATION);
    // An empty "Location" counts as absent. With no "DefaultLocation" either, the field keeps its
    // current value.
    if (stored.isEmpty())
        stored = readText(store, ENV_DEFAULT_LOCATION, location);
    location = stored;
    name = readText(store, ENV_NAME, name);
    store.endGroup();
    return true;
}

bool EnvSettings::write(QSettings& store) const
{
    store.beginGroup(ENV_KEY);
    store.setValue(ENV_NAME, name);
    store.setValue(ENV_LOCATION, location);
    store.endGroup();
    return true;
}

bool EnvSettings::read(const QJsonObject&) { return true; }

bool EnvSettings::write(QJsonObject&) const { return true; }

} // namespace settings
