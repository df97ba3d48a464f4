/*
 * Builds a command from received text or from a name and value, and writes it back as text or
 * UTF-8 bytes.
 */
#include "jobs/ipc/IPCCommand.h"

#include "jobs/ipc/CommandParser.h"

IPCCommand::IPCCommand(const QString& message)
    : m_name(CommandParser::parseCommand(message, 0).toString())
    , m_value(CommandParser::parseCommand(message, 1))
{
}

IPCCommand::IPCCommand(const QString& name, const QVariant& value)
    : m_name(name)
    , m_value(value)
{
}

QString IPCCommand::valueText() const
{
    if (m_value.type() == QVariant::ByteArray)
        return QString::fromUtf8(m_value.toByteArray());
    return m_value.toString();
}

QString IPCCommand::toQString() const
{
    // Reading splits at the first colon, so a value may contain colons but a name must not.
    return m_name + QLatin1Char(':') + valueText();
}

QByteArray IPCCommand::toQByteArray() const
{
    return toQString().toUtf8();
}
