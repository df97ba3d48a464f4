#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace settings {

// A key-value view on one group of a settings store, living for one
// operation: it opens the group when built and, when it goes, closes the
// group and synchronises the store.
class CfgStorage
{
public:
    virtual ~CfgStorage() = default;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue) const = 0;
};

// Values stored as they are.
class CfgStoragePlain : public CfgStorage
{
public:
    CfgStoragePlain(std::shared_ptr<QSettings> store, const QString& group);
    ~CfgStoragePlain() override;

    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue) const override;
    void remove(const QString& key);

protected:
    std::shared_ptr<QSettings> m_store;
};

// Values stored as the cipher text of their text form and read back as text.
class CfgStorageEncrypted : public CfgStoragePlain
{
public:
    using CfgStoragePlain::CfgStoragePlain;

    void setValue(const QString& key, const QVariant& value) override;
    // The caller's default when the key is absent; otherwise the clear text
    // (empty when it does not decipher).
    QVariant value(const QString& key, const QVariant& defaultValue) const override;
};

} // namespace settings
