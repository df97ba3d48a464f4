#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// One message between the console and a viewer: a command name and a value,
// written "NAME:value" (the colon also when there is no value).
class IPCCommand
{
public:
    IPCCommand() = default;
    // Reads a received message text.
    explicit IPCCommand(const QString& message);
    IPCCommand(const QString& name, const QVariant& value);

    QString name() const { return m_name; }
    QVariant value() const { return m_value; }
    QString valueText() const;

    QString toQString() const;
    QByteArray toQByteArray() const;

private:
    QString m_name;
    QVariant m_value;
};
