#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The settings rule both programs follow:
// - On the GUI thread, read and write through Configuration (its groups and
//   its change events).
// - Off the GUI thread, open the store here, read the group needed and let
//   the store go (as the RFB client reads its encoding options); never touch
//   the process-wide objects from another thread, and never open a QSettings
//   of your own with Qt's fallbacks on.
// - Secrets are kept only as cipher text (settings/Secrets.h).
// - Every key and group name is defined once, in SettingsKeys.h or
//   EncryptedSettingsKeys.h.
namespace settings {

// The per-user settings store shared by both programs. On Linux the native
// store is an untyped INI file, so readers convert each value to the type its
// key declares. Qt's fallback to the system scope is off: the system scope is
// read only where it is asked for by name (openSystemStore).
std::unique_ptr<QSettings> openUserStore();

// The per-user store of any organisation and application, opened the same
// way. A settings file that is neither a regular file nor a folder (a FIFO,
// a socket, a device) is never opened, since reading it could block for
// ever: the store then reads as empty and keeps nothing.
std::unique_ptr<QSettings> openUserStore(const QString& organization, const QString& application);

// The system scope of the same store, only ever read.
std::unique_ptr<QSettings> openSystemStore();

// The key with the group the store is in, as log lines name a setting.
QString fullKey(const QSettings& store, const QString& key);

// The file of the per-user store, found without opening it.
QString userStorePath();
QString userStorePath(const QString& organization, const QString& application);

// Why the programs run on defaults instead of the per-user store, in words
// for the log (the file, never its values); empty when the store is usable
// or simply absent. Reads nothing a serialized value could abort on.
QString userStoreProblem();

} // namespace settings
