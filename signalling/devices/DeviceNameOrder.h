#pragma once

// The devices that have a row, kept in the device tree's name order (display
// name case-insensitively, then company name, id and token), each with its
// rank in that order. The proxy then compares two numbers per comparison
// instead of two records, which keeps sorting 100,000 rows in cache.

#include "signalling/devices/DeviceInfo.h"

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
    // Places the waiting devices and renumbers the ranks, telling ranked()
    // of every device's new rank; false (and no call) when nothing waited.
    bool settle(const std::function<void(NameRankedDevice*)>& ranked);
    size_t size() const { return m_order.size(); }
    // Every rank is below this bound (ranks leave gaps when devices go).
    quint32 rankLimit() const { return m_rankLimit; }
    // Counts the renumberings: ranks compare only within one.
    quint64 generation() const { return m_generation; }

    static bool less(const NameRankedDevice* a, const NameRankedDevice* b);

private:
    std::vector<NameRankedDevice*> m_order;
    std::vector<NameRankedDevice*> m_waiting;
    quint32 m_rankLimit = 0;
    quint64 m_generation = 0;
};
