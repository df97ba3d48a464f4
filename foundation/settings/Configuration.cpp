/*
 * Serves typed settings from one store that stays open from initialize to shutdown. Outside that
 * span m_store is null: getters return empty, invalid or false values and setters do nothing.
 * QSettings keeps its current group as state, so each access to a group must close it again before
 * returning. Changes announced by writeGroup and setAppLangId reach Subscriber through the
 * connection made in initialize.
 */
#include "foundation/settings/Configuration.h"

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/Subscriber.h"

namespace settings {

namespace {
const QString KEY_LANGUAGE = QStringLiteral("ProductLanguage");
const QString KEY_XMPP_KEY = XMPP_KEY;
const QString KEY_XMPP_RESOURCE = XMPP_RESOURCE;
const QString KEY_DEBUG_KEY = DEBUG_KEY;
const QString KEY_FORCE_LUMOV = QStringLiteral("ForceLumov");
const QString KEY_FORCE_WEBRTC = QStringLiteral("ForceWebRtc");
const QString KEY_FORCE_SOFTWARE_RENDERING = QStringLiteral("ForceSoftwareRendering");
const QString KEY_DISABLE_HARDWARE_GL = QStringLiteral("DisableHardwareGl");
const QString KEY_DISABLE_ANGLE_GL = QStringLiteral("DisableAngleGl");

// The store keeps ids as text; hand them back as numbers when they are.
QVariant asLanguageId(const QVariant& stored)
{
    // "7" becomes the number 7 and "en" stays text. An invalid variant fails the conversion too
    // and is returned still invalid.
    bool ok = false;
    const int id = stored.toInt(&ok);
    return ok ? QVariant(id) : stored;
}
} // namespace

Configuration* Configuration::instance() { return RMM::Singleton<Configuration>::instance(); }

void Configuration::initialize()
{
    m_store = openUserStore();
    connect(this, &ConfigurationBase::sig_onConfigChanged, Subscriber::instance(), &Subscriber::onConfigChanged);
    setInitialized(true);
}

void Configuration::shutdown()
{
    if (!isInitialized())
        return;
    // initialize connects on every call, so a connection left here would deliver each change twice
    // after a restart.
    disconnect(this, nullptr, Subscriber::instance(), nullptr);
    m_store.reset();
    setInitialized(false);
}

// The store is tested first, so a group's read gets a real one. A const unique_ptr does not make
// its target const, which lets a const method pass it on.
bool Configuration::readGroup(CfgNode& group) const { return m_store && group.read(*m_store); }

void Configuration::writeGroup(const CfgNode& group, quint64 event)
{
    if (!m_store)
        return;
    group.write(*m_store);
    // Synchronised before the signal, so a listener that opens the store itself finds the new
    // values.
    m_store->sync();
    emit sig_onConfigChanged(event);
}

QString Configuration::getXmppResource() const
{
    return readXmppText(KEY_XMPP_RESOURCE);
}

QString Configuration::getXmppObserverNode() const
{
    return readXmppText(XMPP_OBSERVER_NODE);
}

QString Configuration::readXmppText(const QString& key) const
{
    if (!m_store)
        return {};
    m_store->beginGroup(KEY_XMPP_KEY);
    const QString text = m_store->value(key).toString();
    // A group left open would prefix the keys of every later access to the shared store.
    m_store->endGroup();
    return text;
}

void Configuration::setXmppResource(const QString& resource)
{
    if (!m_store)
        return;
    m_store->beginGroup(KEY_XMPP_KEY);
    // Unlike writeGroup, this write emits no change signal.
    m_store->setValue(KEY_XMPP_RESOURCE, resource);
    m_store->endGroup();
    m_store->sync();
}

QString Configuration::getDownloadUrl() const
{
    if (!m_store)
        return {};
    m_store->beginGroup(ENV_KEY);
    // Trimmed, so a value of blanks alone counts as empty, meaning none is set.
    const QString url = m_store->value(ENV_DOWNLOAD_URL).toString().trimmed();
    m_store->endGroup();
    return url;
}

bool Configuration::debugSwitch(const QString& key) const
{
    if (!m_store)
        return false;
    m_store->beginGroup(KEY_DEBUG_KEY);
    // A switch that is not stored counts as off.
    const bool on = m_store->value(key, false).toBool();
    m_store->endGroup();
    return on;
}

bool Configuration::getForceLumov() const { return debugSwitch(KEY_FORCE_LUMOV); }
bool Configuration::getForceWebRtc() const { return debugSwitch(KEY_FORCE_WEBRTC); }
bool Configuration::forceSoftwareRendering() const { return debugSwitch(KEY_FORCE_SOFTWARE_RENDERING); }
bool Configuration::disableHardwareGl() const { return debugSwitch(KEY_DISABLE_HARDWARE_GL); }
bool Configuration::disableAngleGl() const { return debugSwitch(KEY_DISABLE_ANGLE_GL); }

QVariant Configuration::getAppLangId() const
{
    if (!m_store)
        return {};
    const QVariant user = m_store->value(KEY_LANGUAGE);
    // A value in the user scope wins even when it is not a number; the system store is opened only
    // when there is none.
    if (user.isValid())
        return asLanguageId(user);
    const QVariant system = openSystemStore()->value(KEY_LANGUAGE);
    return asLanguageId(system);
}

void Configuration::setAppLangId(QVariant id)
{
    if (!m_store)
        return;
    // Written at the top level, which relies on the other methods having closed their groups.
    m_store->setValue(KEY_LANGUAGE, id);
    m_store->sync();
    emit sig_onConfigChanged(EVENT_LANGUAGE);
}

} // namespace settings
