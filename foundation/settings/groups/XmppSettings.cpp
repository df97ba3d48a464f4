/*
 * Loads and saves the stored part of the XMPP options, one key for each member, and connects the
 * group to Configuration through readGroup and writeGroup. JSON is refused in both directions with
 * false.
 */
#include "foundation/settings/groups/XmppSettings.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

// Leaves domain, password and tlsMode as they were, so a fresh object has them empty or 0 after a
// read.
bool XmppSettings::read(QSettings& store)
{
    store.beginGroup(XMPP_KEY);
    host = readText(store, XMPP_HOST);
    // The default of 0 equals the member's initial value, so a missing port looks the same as one
    // never set.
    port = readPort(store, XMPP_PORT, 0);
    resource = readText(store, XMPP_RESOURCE);
    serviceAddress = readText(store, XMPP_SERVICE_ADDRESS);
    store.endGroup();
    return true;
}

bool XmppSettings::write(QSettings& store) const
{
    store.beginGroup(XMPP_KEY);
    writeIfChanged(store, XMPP_HOST, host);
    writeIfChanged(store, XMPP_PORT, int(port));
    writeIfChanged(store, XMPP_RESOURCE, resource);
    writeIfChanged(store, XMPP_SERVICE_ADDRESS, serviceAddress);
    store.endGroup();
    return true;
}

bool XmppSettings::read(const QJsonObject&) { return false; }

bool XmppSettings::write(QJsonObject&) const { return false; }

bool Configuration::getXmpp(XmppSettings& settings) const { return readGroup(settings); }

void Configuration::setXmpp(const XmppSettings& settings) { writeGroup(settings, XmppSettings::event); }

} // namespace settings
