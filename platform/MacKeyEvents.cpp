#include "platform/MacKeyEvents.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>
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

// Mac virtual key codes by the Linux input code of the key at the same place
// (the hardware code of the toolkit's key events is that code plus 8).
struct PlacePair {
    quint16 input;
    quint16 mac;
};
constexpr PlacePair kKeyPlaces[] = {
    {1, 0x35},   {2, 0x12},   {3, 0x13},   {4, 0x14},   {5, 0x15},   {6, 0x17},   {7, 0x16},   {8, 0x1A},
    {9, 0x1C},   {10, 0x19},  {11, 0x1D},  {12, 0x1B},  {13, 0x18},  {14, 0x33},  {15, 0x30},  {16, 0x0C},
    {17, 0x0D},  {18, 0x0E},  {19, 0x0F},  {20, 0x11},  {21, 0x10},  {22, 0x20},  {23, 0x22},  {24, 0x1F},
    {25, 0x23},  {26, 0x21},  {27, 0x1E},  {28, 0x24},  {29, 0x3B},  {30, 0x00},  {31, 0x01},  {32, 0x02},
    {33, 0x03},  {34, 0x05},  {35, 0x04},  {36, 0x26},  {37, 0x28},  {38, 0x25},  {39, 0x29},  {40, 0x27},
    {41, 0x32},  {42, 0x38},  {43, 0x2A},  {44, 0x06},  {45, 0x07},  {46, 0x08},  {47, 0x09},  {48, 0x0B},
    {49, 0x2D},  {50, 0x2E},  {51, 0x2B},  {52, 0x2F},  {53, 0x2C},  {54, 0x3C},  {55, 0x43},  {56, 0x3A},
    {57, 0x31},  {58, 0x39},  {59, 0x7A},  {60, 0x78},  {61, 0x63},  {62, 0x76},  {63, 0x60},  {64, 0x61},
    {65, 0x62},  {66, 0x64},  {67, 0x65},  {68, 0x6D},  {69, 0x47},  {71, 0x59},  {72, 0x5B},  {73, 0x5C},
    {74, 0x4E},  {75, 0x56},  {76, 0x57},  {77, 0x58},  {78, 0x45},  {79, 0x53},  {80, 0x54},  {81, 0x55},
    {82, 0x52},  {83, 0x41},  {86, 0x0A},  {87, 0x67},  {88, 0x6F},  {89, 0x5E},  {92, 0x68},  {94, 0x66},
    {96, 0x4C},  {97, 0x3E},  {98, 0x4B},  {100, 0x3D}, {102, 0x73}, {103, 0x7E}, {104, 0x74}, {105, 0x7B},
    {106, 0x7C}, {107, 0x77}, {108, 0x7D}, {109, 0x79}, {110, 0x72}, {111, 0x75}, {113, 0x4A}, {114, 0x49},
    {115, 0x48}, {117, 0x51}, {121, 0x5F}, {124, 0x5D}, {125, 0x37}, {126, 0x36}, {127, 0x6E}, {183, 0x69},
    {184, 0x6B}, {185, 0x71}, {186, 0x6A}, {187, 0x40}, {188, 0x4F}, {189, 0x50}, {190, 0x5A},
};
constexpr quint32 kHardwareCodeOffset = 8;
// Keys the Mac keyboard lacks are numbered above its codes, one per key.
constexpr quint16 kBeyondMacKeys = 0x100;

quint16 macCodeAt(quint32 hardwareCode)
{
    const quint32 input = hardwareCode - kHardwareCodeOffset;
    const auto end = std::end(kKeyPlaces);
    const auto at = std::lower_bound(std::begin(kKeyPlaces), end, input,
                                     [](const PlacePair& pair, quint32 code) { return pair.input < code; });
    if (hardwareCode >= kHardwareCodeOffset && at != end && at->input == input)
        return at->mac;
    return quint16(kBeyondMacKeys + (hardwareCode & 0xFF));
}

// Keysyms of the modifier keys, as the toolkit reports them natively.
constexpr quint32 kShiftL = 0xFFE1, kShiftR = 0xFFE2, kControlL = 0xFFE3, kControlR = 0xFFE4;
constexpr quint32 kMetaL = 0xFFE7, kMetaR = 0xFFE8, kAltL = 0xFFE9, kAltR = 0xFFEA;
constexpr quint32 kSuperL = 0xFFEB, kSuperR = 0xFFEC, kLevel3Shift = 0xFE03, kModeSwitch = 0xFF7E;
constexpr quint32 kTab = 0xFF09, kLeftTab = 0xFE20;

// The Mac modifier a layout's modifier keysym acts as; 0 for other keysyms.
// AltGr and its older form type the third level, as Option does on the Mac.
quint32 modifierOfKeysym(quint32 keysym)
{
    switch (keysym) {
    case kShiftL:
    case kShiftR: return MacModifier::Shift;
    case kControlL:
    case kControlR: return MacModifier::Control;
    case kAltL:
    case kAltR:
    case kMetaL:
    case kMetaR:
    case kLevel3Shift:
    case kModeSwitch: return MacModifier::Option;
    case kSuperL:
    case kSuperR: return MacModifier::Command;
    default: return 0;
    }
}

// The keysym sent for a layout's keysym. Shift turns Tab into a back tab and
// Alt into Meta; the remote side gets the key with Shift held instead, as it
// would from the Mac.
quint32 sentKeysym(quint32 keysym)
{
    switch (keysym) {
    case kLeftTab: return kTab;
    case kMetaL: return kAltL;
    case kMetaR: return kAltR;
    default: return keysym;
    }
}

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
    // AltGr held shows as the group switch.
    if (modifiers & (Qt::AltModifier | Qt::GroupSwitchModifier))
        flags |= MacModifier::Option;
    if (modifiers & Qt::MetaModifier)
        flags |= MacModifier::Command;
    return flags;
}

} // namespace

bool macKeyEventFromQt(const QKeyEvent& event, quint32 previousFlags, MacKeyEvent& out)
{
    const bool press = event.type() == QEvent::KeyPress;
    // Only a key of this machine's keyboard has a hardware code; its native
    // virtual key is then the keysym of the local layout.
    const quint32 hardware = event.nativeScanCode();
    const quint32 layoutKeysym = hardware != 0 ? event.nativeVirtualKey() : 0;
    out.keysym = sentKeysym(layoutKeysym);
    quint32 bit = modifierOfKeysym(layoutKeysym);
    quint16 code = 0;
    if (bit != 0 || (layoutKeysym == 0 && modifierKey(event, code, bit))) {
        // The toolkit tells press from release, which the Mac leaves to the
        // flags: a flag already set (both Shift keys held) would blur it.
        out.type = press ? MacKeyEvent::KeyDown : MacKeyEvent::KeyUp;
        out.keyCode = layoutKeysym != 0 ? macCodeAt(hardware) : code;
        out.modifierFlags = press ? (previousFlags | bit) : (previousFlags & ~bit);
        out.characters.clear();
        out.charactersIgnoringModifiers.clear();
        return true;
    }
    out.type = press ? MacKeyEvent::KeyDown : MacKeyEvent::KeyUp;
    out.modifierFlags = flagsOf(event.modifiers());
    if (hardware != 0 && layoutKeysym == 0 && !press) {
        // The key lost its symbol while it was held (xdotool binds a spare
        // key for a press and takes it away again): its release still
        // lets go of what the press typed.
        out.keyCode = macCodeAt(hardware);
        out.characters.clear();
        out.charactersIgnoringModifiers.clear();
        return true;
    }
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
    if (layoutKeysym != 0) {
        out.keyCode = macCodeAt(hardware);
        return true;
    }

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
