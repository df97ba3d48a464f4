/*
 * Fetches values as QVariant and converts them to the declared type; the default replaces an
 * absent key, not a value that fails to convert.
 */
#include "foundation/settings/TypedValue.h"

namespace settings::typed {

bool readBool(const QSettings& store, const QString& key, bool defaultValue)
{
    return store.value(key, defaultValue).toBool();
}

int readInt(const QSettings& store, const QString& key, int defaultValue)
{
    return store.value(key, defaultValue).toInt();
}

QString readText(const QSettings& store, const QString& key, const QString& defaultValue)
{
    return store.value(key, defaultValue).toString();
}

quint16 readPort(const QSettings& store, const QString& key, quint16 defaultValue)
{
    bool ok = false;
    const uint port = store.value(key, defaultValue).toUInt(&ok);
    // A stored "70000" converts but exceeds 65535, and "abc" leaves ok false; both give 0.
    return ok && port <= 0xffff ? quint16(port) : quint16(0);
}

} // namespace settings::typed
