/*
 * Tests each change bit on its own, so a mask with both set emits both signals, the proxy one
 * first.
 */
#include "foundation/settings/Subscriber.h"

#include "foundation/settings/Events.h"

namespace settings {

Subscriber* Subscriber::instance() { return RMM::Singleton<Subscriber>::instance(); }

void Subscriber::onConfigChanged(quint64 mask)
{
    if (mask & EVENT_PROXY)
        emit sig_onProxyChanged();
    if (mask & EVENT_LANGUAGE)
        emit sig_onLangChanged();
}

} // namespace settings
