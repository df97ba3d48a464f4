#pragma once

#include <QString>
#include <QVariant>

// Splits an IPC message "NAME:value" at its first colon.
class CommandParser
{
public:
    // Segment 0 is the name and segment 1 the value, each trimmed; without a
    // colon the whole text is the name and the value is empty.
    static QVariant parseCommand(const QString& text, int segment);
};
