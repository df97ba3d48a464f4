#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

namespace settings {

// The stored login record, other ciphered top-level values and the first-run
// marker. Every operation opens the store, does one thing and synchronises.
class ConfigData
{
public:
    void setAuthData(const QJsonObject& data);
    // An empty object when nothing readable is stored.
    QJsonObject getAuthData() const;

    void setDataValue(const QString& key, QVariant value);
    // Invalid when absent, else the clear text.
    QVariant getDataValue(const QString& key) const;

    void setAppActivated(bool activated);
    bool getAppActivated() const;
};

} // namespace settings
