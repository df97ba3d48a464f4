/*
 * Keeps two lookup tables, from key to scan and from scan to key, and answers whether a code
 * counts as special under given modifier flags. bind writes both directions of a pair, and the
 * built-in pairs are bound during static initialisation. The getters and the special checks read
 * the same tables, so a later bind takes effect in all of them at once.
 */
#include "viewer/window/SpecialKeys.h"

namespace special_keys {

uint32_t g_key2scan[256];
uint32_t g_scan2key[256];

namespace {
// Everything above the low 8 bits, which hold the paired code.
constexpr uint32_t kConditionMask = ~uint32_t(0xFF);

struct Pair {
    uint8_t key;
    uint8_t scan;
    uint32_t flags;
};

constexpr Pair kPairs[] = {
    // letters, special only with Command
    {0, 4, kCommandCondition},   {1, 22, kCommandCondition},  {2, 7, kCommandCondition},
    {3, 9, kCommandCondition},   {4, 11, kCommandCondition},  {5, 10, kCommandCondition},
    {6, 29, kCommandCondition},  {7, 27, kCommandCondition},  {8, 6, kCommandCondition},
    {9, 25, kCommandCondition},  {11, 5, kCommandCondition},  {12, 20, kCommandCondition},
    {13, 26, kCommandCondition}, {14, 8, kCommandCondition},  {15, 21, kCommandCondition},
    {16, 28, kCommandCondition}, {17, 23, kCommandCondition}, {31, 18, kCommandCondition},
    {32, 24, kCommandCondition}, {34, 12, kCommandCondition}, {35, 19, kCommandCondition},
    {37, 15, kCommandCondition}, {38, 13, kCommandCondition}, {40, 14, kCommandCondition},
    {45, 17, kCommandCondition}, {46, 16, kCommandCondition},
    // always special
    {18, 30, 0}, {19, 31, 0}, {20, 32, 0}, {21, 33, 0}, {22, 35, 0}, {23, 34, 0}, {25, 38, 0},
    {26, 36, 0}, {28, 37, 0}, {29, 39, 0}, {48, 43, 0}, {49, 44, 0}, {54, 231, 0}, {55, 227, 0},
    {56, 225, 0}, {57, 57, 0}, {59, 224, 0}, {60, 229, 0}, {62, 228, 0}, {72, 128, 0}, {115, 74, 0},
    {119, 77, 0}, {123, 80, 0}, {124, 79, 0}, {125, 81, 0}, {126, 82, 0},
    // special under the Function condition
    {53, 41, kFunctionCondition},  {58, 226, kFunctionCondition}, {61, 230, kFunctionCondition},
    {122, 58, kFunctionCondition}, {120, 59, kFunctionCondition}, {99, 60, kFunctionCondition},
    {118, 61, kFunctionCondition}, {96, 62, kFunctionCondition},  {97, 63, kFunctionCondition},
    {98, 64, kFunctionCondition},  {100, 65, kFunctionCondition}, {101, 66, kFunctionCondition},
    {109, 67, kFunctionCondition}, {103, 68, kFunctionCondition}, {111, 69, kFunctionCondition},
};

// The tables are there from program start.
const bool kTablesSet = (set_special_keys(), true);

// All condition bits of the entry must be set in flags; other flags do not matter. Entry 0x100016
// matches flags 0x120000, and an entry without condition bits matches any flags. A zero entry
// means unbound, so key 0 can be bound only with a condition.
bool matches(uint32_t entry, uint32_t flags)
{
    return entry != 0 && (entry & kConditionMask & flags) == (entry & kConditionMask);
}
} // namespace

void bind(uint32_t scan, uint32_t key, uint32_t flags)
{
    // Drops low bits of flags that would otherwise mix with the stored code.
    flags &= kConditionMask;
    // Scan 22 with key 1 under Command stores 0x100001 here and 0x100016 in the other table.
    g_scan2key[scan & 0xFF] = (key & 0xFF) | flags;
    g_key2scan[key & 0xFF] = (scan & 0xFF) | flags;
}

void set_special_keys()
{
    // The rows list the key first, while bind takes the scan first.
    for (const Pair& pair : kPairs)
        bind(pair.scan, pair.key, pair.flags);
}

// Returns 0 both for an unbound scan and for scan 4, whose key is 0; isScanSpecial can tell them
// apart.
uint32_t getKey(uint32_t scan)
{
    return g_scan2key[scan & 0xFF] & 0xFF;
}

uint32_t getScan(uint32_t key)
{
    return g_key2scan[key & 0xFF] & 0xFF;
}

uint32_t getScanFlags(uint32_t scan)
{
    return g_scan2key[scan & 0xFF] & kConditionMask;
}

// Codes of 256 and above are refused here, whereas the getters wrap them to their low 8 bits.
bool isKeySpecial(uint32_t key, uint32_t flags)
{
    return key < 256 && matches(g_key2scan[key], flags);
}

bool isScanSpecial(uint32_t scan, uint32_t flags)
{
    return scan < 256 && matches(g_scan2key[scan], flags);
}

} // namespace special_keys
