/*
 * Walks a settings store and a nested QVariantMap in step: a group matches an inner map, a key
 * matches a leaf, and the caller's hook converts each leaf. The recursion keeps its place in the
 * store's current group, so each beginGroup needs its endGroup before the next sibling is handled.
 */
#include "foundation/settings/SettingsTree.h"

#include "foundation/settings/Store.h"

namespace settings::tree {

namespace {

void writeLevel(QSettings& store, const QVariantMap& tree, const Encode& encode)
{
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
        // A value that converts to a map becomes a group, so an empty map writes nothing. Stored
        // keys that the tree lacks are left in place.
        if (it.value().canConvert<QVariantMap>()) {
            store.beginGroup(it.key());
            writeLevel(store, it.value().toMap(), encode);
            store.endGroup();
        } else {
            store.setValue(it.key(), encode(it.value()));
        }
    }
}

QVariantMap readLevel(QSettings& store, const Decode& decode)
{
    QVariantMap map;
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        const QVariant stored = store.value(key, QVariant());
        if (!stored.isValid())
            continue;
        const QVariant value = decode(fullKey(store, key), stored);
        if (value.isValid())
            map.insert(key, value);
    }
    const QStringList groups = store.childGroups();
    for (const QString& group : groups) {
        store.beginGroup(group);
        // Groups come after keys, so where one name is both, the subtree replaces the value. A
        // subtree whose values were all left out still appears, as an empty map.
        map.insert(group, readLevel(store, decode));
        store.endGroup();
    }
    return map;
}

} // namespace

void write(QSettings& store, const QString& group, const QVariantMap& tree, const Encode& encode)
{
    if (group.isEmpty()) {
        writeLevel(store, tree, encode);
        return;
    }
    store.beginGroup(group);
    writeLevel(store, tree, encode);
    store.endGroup();
}

QVariantMap read(QSettings& store, const QString& group, const Decode& decode)
{
    if (group.isEmpty())
        return readLevel(store, decode);
    // Matches only a direct child of the current group, in exact case.
    if (!store.childGroups().contains(group, Qt::CaseSensitive))
        return QVariantMap();
    store.beginGroup(group);
    const QVariantMap map = readLevel(store, decode);
    store.endGroup();
    return map;
}

} // namespace settings::tree
