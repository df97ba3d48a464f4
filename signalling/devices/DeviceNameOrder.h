#pragma once

// The devices that have a row, kept in the device tree's name order (display
// name case-insensitively, then company name, id and token), each with its
// rank in that order. The proxy then compares two numbers per comparison
// instead of two records, which keeps sorting 100,000 rows in cache.
//
// Ranks leave gaps (the rank space is a few times the number of devices), so
// that a page of new devices takes free ranks between its neighbours: only
// the devices of a crowded stretch are ranked anew, and all of them only
// when the space fills up.

#include "signalling/devices/DeviceInfo.h"

#include <algorithm>
#include <functional>
#include <vector>

struct NameRankedDevice {
    std::shared_ptr<DeviceInfo> info;
    QString foldedDisplayName;
    quint32 nameRank = 0;
    bool inNameOrder = false;
    bool awaitingPlace = false;
};

class DeviceNameOrder {
public:
    // The device is new to the order or its name, company or id changed.
    void place(NameRankedDevice* device);
    // The device leaves the order (its row goes away).
    void remove(NameRankedDevice* device);
    void clear();
    // Places the waiting devices, telling ranked() of every device whose rank
    // changed; false (and no call) when nothing waited.
    bool settle(const std::function<void(NameRankedDevice*)>& ranked);
    size_t size() const { return m_order.size(); }
    // Every rank is below this bound.
    quint32 rankLimit() const { return m_rankLimit; }
    // Counts the times every device was ranked anew in a new rank space:
    // ranks compare only within one.
    quint64 generation() const { return m_generation; }

    static bool less(const NameRankedDevice* a, const NameRankedDevice* b);

private:
    // The first twelve code units of a folded name, in their order: most
    // comparisons end here, in the order's own array, without reaching the
    // device or its name (names often share a prefix such as "desktop-").
    struct NameKey {
        static constexpr int kWords = 3;
        quint64 words[kWords] = {};
        static NameKey of(const QString& foldedName);
        bool operator<(const NameKey& other) const
        {
            return std::lexicographical_compare(words, words + kWords, other.words, other.words + kWords);
        }
        bool operator==(const NameKey& other) const { return std::equal(words, words + kWords, other.words); }
    };
    static bool keyedLess(const NameKey& keyA, const NameRankedDevice* a, const NameKey& keyB,
                          const NameRankedDevice* b)
    {
        if (!(keyA == keyB))
            return keyA < keyB;
        return less(a, b);
    }
    size_t find(const NameRankedDevice* device) const;

    using Ranked = std::function<void(NameRankedDevice*)>;
    void takeOutMoved();
    // Ranks the waiting devices of m_order[first, last) between their
    // neighbours, widening the stretch ranked anew while it is crowded.
    void rankRun(size_t first, size_t last, const Ranked& ranked);
    void rankEvenly(size_t first, size_t last, qint64 below, qint64 above, const Ranked& ranked);
    void rankAll(const Ranked& ranked);

    std::vector<NameRankedDevice*> m_order;
    std::vector<NameKey> m_keys; // of m_order, index by index
    std::vector<NameRankedDevice*> m_waiting;
    quint32 m_rankLimit = 0;
    quint64 m_generation = 0;
};
