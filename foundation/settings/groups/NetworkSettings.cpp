/*
 * Loads the network group from the store into the option members, with a fallback for values that
 * are absent or unusable. Nothing is written back, and the JSON overloads report success without
 * touching their object.
 */
#include "foundation/settings/groups/NetworkSettings.h"

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"

namespace settings {

using namespace typed;

QString NetworkOptions::relaySideName(RelaySide side)
{
    switch (side) {
    case Default:
        return QStringLiteral("Default");
    case Viewer:
        return QStringLiteral("Viewer");
    case Host:
        return QStringLiteral("Host");
    case Both:
        return QStringLiteral("Both");
    }
    return QStringLiteral("Unknown");
}

bool NetworkSettings::read(QSettings& store)
{
    store.beginGroup(NETWORK_KEY);
    // A stored -1 becomes 0xFFFFFFFF as unsigned, fails the mask test and is held as -1 again.
    hostNatTraversal.setFlags(unsigned(readInt(store, PELLOR_NATTRAVERSAL, 0)));
    natTraversal.setFlags(unsigned(readInt(store, NATTRAVERSAL, 0)));
    const int side = readInt(store, RELAYSIDE, 0);
    // The range check keeps numbers without an enumerator out of relaySide; a fresh object stays
    // at Default for them.
    if (side >= Viewer && side <= Both)
        relaySide = RelaySide(side);
    udpPortMin = readInt(store, PELLOR_UDPPORTMIN, -1);
    udpPortMax = readInt(store, PELLOR_UDPPORTMAX, -1);
    pellorStunServer = store.value(PELLOR_STUN_SERVER, BUILTIN_STUN_SERVER).toString().trimmed();
    // The default above covers only an absent key; a stored text that is blank after trimming
    // needs this second fallback.
    if (pellorStunServer.isEmpty())
        pellorStunServer = BUILTIN_STUN_SERVER;
    store.endGroup();
    return true;
}

bool NetworkSettings::write(QSettings&) const { return true; }

bool NetworkSettings::read(const QJsonObject&) { return true; }

bool NetworkSettings::write(QJsonObject&) const { return true; }

} // namespace settings
