#pragma once

#include <QString>
#include <QtGlobal>

class QKeyEvent;

namespace platform {

// One key event as the Mac window system reports it.
struct MacKeyEvent {
    enum Type { KeyDown = 10, KeyUp = 11, FlagsChanged = 12 };
    int type = KeyDown;
    QString characters;
    QString charactersIgnoringModifiers;
    quint32 modifierFlags = 0;
    quint16 keyCode = 0;
    // The keysym the local keyboard layout gave the key, where this platform
    // reports one; 0 leaves it to the translation of keyCode and characters.
    quint32 keysym = 0;
};

// The key code of text that has no key of its own (an input method's commit).
constexpr quint16 kNoKeyCode = 0xFFFF;

namespace MacModifier {
constexpr quint32 Shift = 0x20000;
constexpr quint32 Control = 0x40000;
constexpr quint32 Option = 0x80000;
constexpr quint32 Command = 0x100000;
constexpr quint32 Function = 0x800000;
} // namespace MacModifier

// The Mac form of a toolkit key event: the virtual key code of the key, the
// typed characters and the modifier flags. A modifier key's press or release
// has the flags `previousFlags` with the key's bit set or cleared. A
// character typed with Control held is given as the key's own character, so
// that Control+C reaches the remote side as Control and "c". A key of this
// machine's keyboard (the event carries its hardware code and keysym) gets the
// Mac code of the key at its place and the keysym its layout produced; a key
// the Mac keyboard lacks gets a code above the Mac range, one per key. The
// release of such a key gets its code even when the key has no symbol any
// more. False for keys this keyboard layer does not know.
bool macKeyEventFromQt(const QKeyEvent& event, quint32 previousFlags, MacKeyEvent& out);

// A native event of the window system, when this platform has them (it has not).
bool macKeyEventFromNative(void* message, MacKeyEvent& out);

} // namespace platform
