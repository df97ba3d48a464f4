/*
 * Stores settings values as they are given, with the same interface for single values and subtrees
 * as the ciphered variant. Single writes are synced at once, while subtree writes only reach the
 * store object and wait for a later sync.
 */
#include "foundation/settings/PlainSettings.h"

#include "foundation/settings/SettingsTree.h"
#include "foundation/settings/Store.h"

namespace {

// The tree writer expects a conversion for each value; this one passes it through.
QVariant unchanged(const QVariant& value)
{
    return value;
}

} // namespace

// The store opener takes the organization first, the reverse of this constructor's order.
PlainSettings::PlainSettings(const QString& application, const QString& organization, QObject* parent)
    : QObject(parent)
    , m_store(settings::openUserStore(organization, application))
{
}

void PlainSettings::setValue(const QString& key, const QVariant& value)
{
    m_store->setValue(key, value);
    m_store->sync();
}

QVariant PlainSettings::value(const QString& key, const QVariant& defaultValue) const
{
    const QVariant stored = m_store->value(key, QVariant());
    // A stored null counts as absent and gives the default.
    return stored.isNull() ? defaultValue : stored;
}

void PlainSettings::setStructure(const QVariantMap& tree)
{
    setStructure(QString(), tree);
}

void PlainSettings::setStructure(const QString& group, const QVariantMap& tree)
{
    settings::tree::write(*m_store, group, tree, unchanged);
}

QVariantMap PlainSettings::structure() const
{
    return structure(QString());
}

QVariantMap PlainSettings::structure(const QString& group) const
{
    return settings::tree::read(*m_store, group, [](const QString&, const QVariant& stored) { return stored; });
}
