#pragma once

#include <QSettings>
#include <QString>

// Reads of the untyped INI store by the type a key declares. An absent key
// gives the default; a stored value of another kind converts as QVariant
// converts it (a text that is not a number reads as 0).
namespace settings::typed {

bool readBool(const QSettings& store, const QString& key, bool defaultValue);
int readInt(const QSettings& store, const QString& key, int defaultValue);
QString readText(const QSettings& store, const QString& key, const QString& defaultValue = {});
// A 16-bit port; a stored value outside 0 to 65535 reads as 0.
quint16 readPort(const QSettings& store, const QString& key, quint16 defaultValue);

} // namespace settings::typed
