#pragma once

#include <QHash>
#include <QString>

// The settings file read as plain text, without QSettings. QSettings decodes
// every serialized value of a group ("@Variant(...)") as soon as one key of
// it is read, and some types (an icon, a pixmap) abort the program while no
// application object exists. What must be read before one (the log
// switches) is read here; a serialized value is left out, never decoded.
// Only regular files are read.
namespace settings::ini {

// The keys of one group with their texts, quotes and escapes of the INI form
// undone; keys whose value is serialized are left out. Empty when the file
// or the group is absent.
QHash<QString, QString> readPlainGroup(const QString& filePath, const QString& group);

// Whether the file holds at least one line of the form key=value.
bool holdsAnyValue(const QString& filePath);

// Whether the file holds what no settings file is made of: a control
// character, or a line that is neither blank, a comment, a [group] header,
// key=value nor the continuation of a line ending in a backslash. Noise
// read by QSettings turns into a few odd keys without a word, so this is
// how a damaged file is told.
bool holdsDamagedLines(const QString& filePath);

} // namespace settings::ini
