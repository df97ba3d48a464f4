#pragma once

#include <cstdint>

// Keys the window system would keep for itself, which special-key capture
// takes below it: Mac virtual key codes paired with USB HID keyboard usages.
// An entry holds the other code in its low 8 bits and its condition above:
// 0 always special, 0x100000 only while Command is held, 0x800000 only while
// the Function condition holds.
namespace special_keys {

constexpr uint32_t kCommandCondition = 0x100000;
constexpr uint32_t kFunctionCondition = 0x800000;

extern uint32_t g_key2scan[256];
extern uint32_t g_scan2key[256];

void bind(uint32_t scan, uint32_t key, uint32_t flags);
void set_special_keys();
uint32_t getKey(uint32_t scan);
uint32_t getScan(uint32_t key);
uint32_t getScanFlags(uint32_t scan);
bool isKeySpecial(uint32_t key, uint32_t flags);
bool isScanSpecial(uint32_t scan, uint32_t flags);

} // namespace special_keys
