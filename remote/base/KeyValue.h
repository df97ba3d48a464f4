#pragma once

#include <cstddef>

namespace remote::base {

// One entry of a constant protocol table.
template <typename K, typename V>
struct KeyValuePair
{
    K key;
    V value;
};

// First entry whose key equals `key` gives `value`; false and `value`
// untouched when none matches. Text keys compare exactly (case-sensitive).
template <typename K, typename V, std::size_t N, typename Key>
bool keyToValue(const Key& key, const KeyValuePair<K, V> (&table)[N], V& value)
{
    for (const auto& entry : table) {
        if (entry.key == key) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

// The reverse search: the first entry holding `value` gives its key, so of
// several names of one value the first one is the one written.
template <typename K, typename V, std::size_t N, typename Value>
bool keyFromValue(const Value& value, const KeyValuePair<K, V> (&table)[N], K& key)
{
    for (const auto& entry : table) {
        if (entry.value == value) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

} // namespace remote::base
