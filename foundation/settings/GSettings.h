#pragma once

#include "foundation/settings/EncryptedSettings.h"
#include "foundation/settings/PlainSettings.h"

#include <memory>

// The process-wide settings objects through which the QML bridge reads and
// writes values. Each is created by its holder's first init().
namespace GSettings {

class ISettingsHolder
{
public:
    virtual ~ISettingsHolder() = default;
    virtual void init() = 0;
};

template <class T>
class SettingsHolder : public ISettingsHolder
{
public:
    void init() override;

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    std::shared_ptr<T> m_owner;
    T* m_object = nullptr;
};

extern SettingsHolder<PlainSettings> settings;
extern SettingsHolder<EncryptedSettings> enc_settings;

// init() of the ciphered holder, then of the plain one.
void init();

} // namespace GSettings
