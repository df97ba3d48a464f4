/*
 * Interface of the settings classes: implementations supply setValue() and value(), and the text
 * helpers are built on these.
 */
#pragma once

#include <QString>
#include <QVariant>

// Key-value access to the settings store.
class ISettings
{
public:
    virtual ~ISettings() = default;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue) const = 0;

    // Goes through the virtual setValue(), so whatever an implementation does to values applies to
    // texts too.
    virtual void setStringValue(const QString& key, const QString& text) { setValue(key, QVariant(text)); }
    virtual QString stringValue(const QString& key, const QString& defaultText) const
    {
        return value(key, QVariant(defaultText)).toString();
    }
};
