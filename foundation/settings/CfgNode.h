#pragma once

#include <QJsonObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace settings {

// Base of every settings group record. read/write open the group's path and
// close it again, so the store's current group is unchanged afterwards.
class CfgNode
{
public:
    virtual ~CfgNode() = default;
    virtual bool read(QSettings& store) = 0;
    virtual bool write(QSettings& store) const = 0;
    virtual bool read(const QJsonObject& object) = 0;
    virtual bool write(QJsonObject& object) const = 0;
};

// The value's text when that text is not empty, else the default.
QString getStringValue(const QVariant& value, const QString& defaultValue);

} // namespace settings
