#include "platform/MacKeyEvents.h"

#include <QKeyEvent>

#include <unordered_map>

namespace platform {

namespace {

// Mac virtual key codes of the keys with a name of their own.
const std::unordered_map<int, quint16>& namedKeys()
{
    static const std::unordered_map<int, quint16> keys = {
        {Qt::Key_Return, 36},   {Qt::Key_Enter, 76},    {Qt::Key_Tab, 48},     {Qt::Key_Backtab, 48},
        {Qt::Key_Space, 49},    {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53}, {Qt::Key_CapsLock, 57},
        {Qt::Key_F1, 122},      {Qt::Key_F2, 120},      {Qt::Key_F3, 99},      {Qt::Key_F4, 118},
        {Qt::Key_F5, 96},       {Qt::Key_F6, 97},       {Qt::Key_F7, 98},      {Qt::Key_F8, 100},
        {Qt::Key_F9, 101},      {Qt::Key_F10, 109},     {Qt::Key_F11, 103},    {Qt::Key_F12, 111},
        {Qt::Key_F13, 105},     {Qt::Key_F14, 107},     {Qt::Key_F15, 113},    {Qt::Key_F16, 106},
        {Qt::Key_F17, 64},      {Qt::Key_F18, 79},      {Qt::Key_F19, 80},     {Qt::Key_Help, 114},
        {Qt::Key_Home, 115},    {Qt::Key_PageUp, 116},  {Qt::Key_Delete, 117}, {Qt::Key_End, 119},
        {Qt::Key_PageDown, 121}, {Qt::Key_Left, 123},   {Qt::Key_Right, 124},  {Qt::Key_Down, 125},
        {Qt::Key_Up, 126},      {Qt::Key_Clear, 71},
    };
    return keys;
}

// Keys of the main block by their unshifted character.
const std::unordered_map<char16_t, quint16>& characterKeys()
{
    static const std::unordered_map<char16_t, quint16> keys = {
        {u'a', 0},  {u's', 1},  {u'd', 2},  {u'f', 3},  {u'h', 4},  {u'g', 5},  {u'z', 6},  {u'x', 7},
        {u'c', 8},  {u'v', 9},  {u'b', 11}, {u'q', 12}, {u'w', 13}, {u'e', 14}, {u'r', 15}, {u'y', 16},
        {u't', 17}, {u'1', 18}, {u'2', 19}, {u'3', 20}, {u'4', 21}, {u'6', 22}, {u'5', 23}, {u'=', 24},
        {u'9', 25}, {u'7', 26}, {u'-', 27}, {u'8', 28}, {u'0', 29}, {u']', 30}, {u'o', 31}, {u'u', 32},
        {u'[', 33}, {u'i', 34}, {u'p', 35}, {u'l', 37}, {u'j', 38}, {u'\'', 39}, {u'k', 40}, {u';', 41},
        {u'\\', 42}, {u',', 43}, {u'/', 44}, {u'n', 45}, {u'm', 46}, {u'.', 47}, {u'`', 50},
    };
    return keys;
}

// Keypad keys by their character.
const std::unordered_map<char16_t, quint16>& keypadKeys()
{
    static const std::unordered_map<char16_t, quint16> keys = {
        {u'.', 65}, {u'*', 67}, {u'+', 69}, {u'/', 75}, {u'-', 78}, {u'=', 81}, {u'0', 82}, {u'1', 83},
        {u'2', 84}, {u'3', 85}, {u'4', 86}, {u'5', 87}, {u'6', 88}, {u'7', 89}, {u'8', 91}, {u'9', 92},
    };
    return keys;
}

// X keysyms of the right-hand modifiers, as the toolkit reports them natively.
constexpr quint32 kShiftR = 0xFFE2, kControlR = 0xFFE4, kAltR = 0xFFEA, kSuperR = 0xFFEC;

bool modifierKey(const QKeyEvent& event, quint16& code, quint32& bit)
{
    const quint32 native = event.nativeVirtualKey();
    switch (event.key()) {
    case Qt::Key_Shift: bit = MacModifier::Shift; code = native == kShiftR ? 60 : 56; return true;
    case Qt::Key_Control: bit = MacModifier::Control; code = native == kControlR ? 62 : 59; return true;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: bit = MacModifier::Option; code = native == kAltR || event.key() == Qt::Key_AltGr ? 61 : 58;
        return true;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        bit = MacModifier::Command;
        code = native == kSuperR || event.key() == Qt::Key_Super_R ? 54 : 55;
        return true;
    default: return false;
    }
}

quint32 flagsOf(Qt::KeyboardModifiers modifiers)
{
    quint32 flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= MacModifier::Shift;
    if (modifiers & Qt::ControlModifier)
        flags |= MacModifier::Control;
    if (modifiers & Qt::AltModifier)
        flags |= MacModifier::Option;
    if (modifiers & Qt::MetaModifier)
        flags |= MacModifier::Command;
    return flags;
}

} // namespace

bool macKeyEventFromQt(const QKeyEvent& event, quint32 previousFlags, MacKeyEvent& out)
{
    const bool press = event.type() == QEvent::KeyPress;
    quint32 bit = 0;
    quint16 code = 0;
    if (modifierKey(event, code, bit)) {
        out.type = MacKeyEvent::FlagsChanged;
        out.keyCode = code;
        out.modifierFlags = press ? (previousFlags | bit) : (previousFlags & ~bit);
        out.characters.clear();
        out.charactersIgnoringModifiers.clear();
        return true;
    }
    out.type = press ? MacKeyEvent::KeyDown : MacKeyEvent::KeyUp;
    out.modifierFlags = flagsOf(event.modifiers());
    const int key = event.key();
    QString text = event.text();
    // The key's own character: letters lower case, other keys as typed.
    QString plain;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        plain = QChar(char16_t(u'a' + (key - Qt::Key_A)));
    else if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis)
        plain = QChar(char16_t(key)).toLower();
    if (!text.isEmpty() && text.at(0).unicode() < 0x20 && key != Qt::Key_Return && key != Qt::Key_Enter
        && key != Qt::Key_Tab && key != Qt::Key_Escape && key != Qt::Key_Backspace)
        text = (event.modifiers() & Qt::ShiftModifier) ? plain.toUpper() : plain;
    out.characters = text;
    out.charactersIgnoringModifiers = plain.isEmpty() ? text : plain;

    const auto named = namedKeys().find(key);
    if (event.modifiers() & Qt::KeypadModifier && !text.isEmpty()) {
        const auto pad = keypadKeys().find(text.at(0).unicode());
        if (pad != keypadKeys().end()) {
            out.keyCode = pad->second;
            return true;
        }
    }
    if (named != namedKeys().end()) {
        out.keyCode = named->second;
        return true;
    }
    if (!plain.isEmpty()) {
        const auto byChar = characterKeys().find(plain.at(0).unicode());
        // Characters outside the main block use a code without a fixed keysym.
        out.keyCode = byChar != characterKeys().end() ? byChar->second : 10;
        return true;
    }
    if (!text.isEmpty()) {
        out.keyCode = 10;
        return true;
    }
    return false;
}

bool macKeyEventFromNative(void*, MacKeyEvent&)
{
    return false;
}

} // namespace platform
