#pragma once

#include <cstdint>

// Key symbols of the X Window System for the keys and characters of a Mac
// keyboard, as RFB KeyEvents carry them.
namespace FenViewer::RfbMessages::SendKeyEventClientMessage {

// The keysym of a Mac virtual key code; keys without a fixed symbol use the
// typed character (0 when there is none, which is never sent).
uint32_t GetMacRfbKeyMapping(unsigned keyCode, unsigned short ch);

// The keysym of a character of 128 or more: Latin-1 characters are their
// own keysyms, the other keysym sets come from the keysym table; 0 when the
// character has no keysym.
uint32_t TranslateUnicodeChar(unsigned short ch);

// Number of pairs in the keysym table (for tests).
int unicodeTableSize();

} // namespace FenViewer::RfbMessages::SendKeyEventClientMessage
