#pragma once

#include <QString>
#include <QVariant>

// Identity and duration texts shown to the user, and variant defaults.
namespace common {

// The part of the JID before the first "@" (all of it without one).
QString quelmarIdFromJid(const QString& jid);

// The text without white space, with the delimiter before each further group
// of groupSize characters; a group size of 0 only removes the white space.
QString insertGroupDelimeters(const QString& text, int groupSize, QChar delimiter);

// "Quelmar ID:" and the id in groups of three.
QString quelmarUserFromId(const QString& id);

// A duration as "hh:mm:ss", rounded to whole seconds; hours may exceed 99.
QString sessionTimeFormat(qint64 milliseconds);

int getIntDefault(const QVariant& value, int defaultValue);
bool getBoolDefault(const QVariant& value, bool defaultValue);

// "application name/application version" of the running program.
QString getUserAgent();

} // namespace common
