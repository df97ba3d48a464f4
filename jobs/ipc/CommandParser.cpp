/*
 * Cuts a message at its first colon only, so later colons stay in the value: "A:b:c" gives "A" and
 * "b:c".
 */
#include "jobs/ipc/CommandParser.h"

QVariant CommandParser::parseCommand(const QString& text, int segment)
{
    if (text.isEmpty())
        return QString();
    const int colon = text.indexOf(QLatin1Char(':'));
    if (segment == 0)
        return (colon < 0 ? text : text.left(colon)).trimmed();
    if (segment == 1)
        return colon < 0 ? QString() : text.mid(colon + 1).trimmed();
    return QString();
}
