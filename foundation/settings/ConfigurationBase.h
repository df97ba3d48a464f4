#pragma once

#include <QObject>
#include <QSettings>

#include <memory>

namespace settings {

// Holds the open settings store and announces changes by their bits.
class ConfigurationBase : public QObject
{
    Q_OBJECT

public:
    explicit ConfigurationBase(QObject* parent = nullptr);
    ~ConfigurationBase() override;

signals:
    void sig_onConfigChanged(quint64 mask);

protected:
    std::unique_ptr<QSettings> m_store;
};

} // namespace settings
