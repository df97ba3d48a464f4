/*
 * Defines the two global settings holders and creates their objects on request; until init() has
 * run, get() returns null.
 */
#include "foundation/settings/GSettings.h"

#include "foundation/common/Version.h"

namespace GSettings {

template <class T>
void SettingsHolder<T>::init()
{
    // A repeated call keeps the first object, so pointers already handed out stay valid.
    if (m_object)
        return;
    m_owner = std::make_shared<T>(common::ver::PRODUCT_NAME_SHORT, common::ver::COMPANY_NAME, nullptr);
    m_object = m_owner.get();
}

// The body of init() is visible only here, so each held type needs its instantiation in this
// place.
template class SettingsHolder<PlainSettings>;
template class SettingsHolder<EncryptedSettings>;

SettingsHolder<PlainSettings> settings;
SettingsHolder<EncryptedSettings> enc_settings;

void init()
{
    enc_settings.init();
    settings.init();
}

} // namespace GSettings
