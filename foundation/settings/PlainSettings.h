/*
 * Declares a QObject that serves ISettings from one QSettings store, by single value or as whole
 * nested maps. The object is the sole owner of that store, which is destroyed with it.
 */
#pragma once

#include "foundation/settings/ISettings.h"

#include <QObject>
#include <QSettings>
#include <QVariantMap>

#include <memory>

// Key-value access to the settings store without the cipher.
class PlainSettings : public QObject, public ISettings
{
public:
    PlainSettings(const QString& application, const QString& organization, QObject* parent = nullptr);

    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue) const override;

    void setStructure(const QVariantMap& tree);
    void setStructure(const QString& group, const QVariantMap& tree);
    QVariantMap structure() const;
    QVariantMap structure(const QString& group) const;

private:
    std::unique_ptr<QSettings> m_store;
};
