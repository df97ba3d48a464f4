/*
 * Builds the JSON object of takeover settings in three steps: switches from two store groups,
 * network values through NetworkSettings, and server URLs from the link. Everything is gathered in
 * one variant map and converted at the end. The verbosity and the switches are always present,
 * whereas flags, ports and servers are left out when there is nothing usable to send.
 */
#include "foundation/takeover/TakeoverSettings.h"

#include "foundation/settings/NativeValue.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/NetworkSettings.h"

#include <QVariantMap>

namespace common {

namespace {

const QString KEY_VERBOSE_LEVEL = QStringLiteral("verbose_level");
const QString KEY_FORCED_RESTART = QStringLiteral("forced_restart");
const QString KEY_ENABLE_VP9 = QStringLiteral("enable_vp9");
const QString KEY_ENABLE_CURTAIN = QStringLiteral("enable_curtain");
const QString KEY_NETWORK_FLAGS = QStringLiteral("network_settings_flags");
const QString KEY_UDP_PORT_MIN = QStringLiteral("udp_port_min");
const QString KEY_UDP_PORT_MAX = QStringLiteral("udp_port_max");
const QString KEY_ICE_SERVERS = QStringLiteral("ice_servers");

} // namespace

QJsonObject constructTakeoverSettings(const IceServerSource& link, bool bothSidesRelay)
{
    using settings::NetworkOptions;
    auto store = settings::openUserStore();
    QVariantMap values;

    store->beginGroup(settings::DEBUG_KEY);
    bool ok = false;
    const int verbose = store->value(settings::DEBUG_PELLOR_VERBOSE_LEVEL).toInt(&ok);
    // toInt() clears ok for an absent or non-numeric value, which then counts as level 0.
    values.insert(KEY_VERBOSE_LEVEL, ok ? verbose : 0);
    values.insert(KEY_FORCED_RESTART,
                  settings::typed::nativeValue(store->value(settings::DEBUG_PELLOR_FORCED_RESTART, 0)));
    store->endGroup();

    store->beginGroup(settings::PELLOR_KEY);
    values.insert(KEY_ENABLE_VP9, store->value(settings::PELLOR_ENABLE_VP9, false).toBool());
    values.insert(KEY_ENABLE_CURTAIN, store->value(settings::PELLOR_ENABLE_CURTAIN, false).toBool());
    store->endGroup();

    settings::NetworkSettings network;
    // read() opens its group relative to the store's current position, so the groups above must be
    // closed before this call.
    network.read(*store);
    const qint32 flags = network.hostNatTraversal.value();
    // Both 0 (none set) and -1 (invalid) fail this test, the latter because 0xFFFFFFFF has bits
    // outside the mask; the key is then omitted.
    if (settings::NatTraversalFlags::validateNetworkFlags(unsigned(flags)))
        values.insert(KEY_NETWORK_FLAGS, flags);
    // The range goes out whole or not at all: a minimum of 50000 with a maximum of -1 sends
    // neither key.
    if (network.udpPortMin != -1 && network.udpPortMax != -1) {
        values.insert(KEY_UDP_PORT_MIN, network.udpPortMin);
        values.insert(KEY_UDP_PORT_MAX, network.udpPortMax);
    }

    // An explicit side overrides bothSidesRelay, which counts only for Default. With Viewer the
    // host gets STUN servers alone, even if both sides could relay.
    const bool hostMayRelay = network.relaySide == NetworkOptions::Host || network.relaySide == NetworkOptions::Both
                              || (network.relaySide == NetworkOptions::Default && bothSidesRelay);
    QStringList servers;
    if (hostMayRelay)
        link.getIceServers(servers);
    else
        link.getStunServers(servers);
    // The calls' results are not needed: a failed read that adds nothing and an empty list both
    // end here without the key.
    if (!servers.isEmpty())
        values.insert(KEY_ICE_SERVERS, servers);

    return QJsonObject::fromVariantMap(values);
}

} // namespace common
