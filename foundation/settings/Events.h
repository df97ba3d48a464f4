#pragma once

#include <QtGlobal>

namespace settings {

// The change bits announced on sig_onConfigChanged, one per settings group.
enum Events : quint64 {
    EVENT_NONE = 0,           // network and telemetry proxy options: never announced
    EVENT_ENVIRONMENT = 16,
    EVENT_LANGUAGE = 32,
    EVENT_PRINT = 64,
    EVENT_PROXY = 2048,
    EVENT_XMPP = 4096,
    EVENT_MIRVAK = 8192,
    EVENT_AUDIT = 16384,
    EVENT_VISTREL = 32768,
    EVENT_DUNMERE = 65536,
};

// Base of every group record: carries the group's change bit.
template <quint64 Bit>
struct CfgEvent
{
    static constexpr quint64 event = Bit;
};

} // namespace settings
