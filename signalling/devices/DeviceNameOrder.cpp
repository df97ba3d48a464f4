#include "signalling/devices/DeviceNameOrder.h"

#include <algorithm>

bool DeviceNameOrder::less(const NameRankedDevice* a, const NameRankedDevice* b)
{
    if (const int byName = a->foldedDisplayName.compare(b->foldedDisplayName))
        return byName < 0;
    const DeviceInfo& x = *a->info;
    const DeviceInfo& y = *b->info;
    if (const int byCompany = x.companyName.compare(y.companyName))
        return byCompany < 0;
    if (x.id != y.id)
        return x.id < y.id;
    return x.mdmToken.compare(y.mdmToken) < 0;
}

void DeviceNameOrder::place(NameRankedDevice* device)
{
    if (device->awaitingPlace)
        return;
    device->awaitingPlace = true;
    m_waiting.push_back(device);
}

void DeviceNameOrder::remove(NameRankedDevice* device)
{
    if (device->awaitingPlace) {
        m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), device));
        device->awaitingPlace = false;
    }
    if (!device->inNameOrder)
        return;
    // Ranks rise along the order, so a settled device is found by its rank.
    auto at = std::lower_bound(m_order.begin(), m_order.end(), device->nameRank,
                               [](const NameRankedDevice* d, quint32 rank) { return d->nameRank < rank; });
    if (at == m_order.end() || *at != device)
        at = std::find(m_order.begin(), m_order.end(), device);
    m_order.erase(at);
    device->inNameOrder = false;
}

void DeviceNameOrder::clear()
{
    for (NameRankedDevice* device : m_order)
        device->inNameOrder = false;
    for (NameRankedDevice* device : m_waiting)
        device->awaitingPlace = false;
    m_order.clear();
    m_waiting.clear();
    m_rankLimit = 0;
    ++m_generation;
}

bool DeviceNameOrder::settle(const std::function<void(NameRankedDevice*)>& ranked)
{
    if (m_waiting.empty())
        return false;

    // Devices that moved leave their old place first.
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                 [](const NameRankedDevice* d) { return d->awaitingPlace; }),
                  m_order.end());
    std::sort(m_waiting.begin(), m_waiting.end(), less);

    std::vector<NameRankedDevice*> merged;
    merged.reserve(m_order.size() + m_waiting.size());
    auto from = m_order.begin();
    for (NameRankedDevice* device : m_waiting) {
        const auto to = std::upper_bound(from, m_order.end(), device, less);
        merged.insert(merged.end(), from, to);
        merged.push_back(device);
        from = to;
    }
    merged.insert(merged.end(), from, m_order.end());
    m_order.swap(merged);
    m_waiting.clear();
    m_rankLimit = quint32(m_order.size());
    ++m_generation;

    for (size_t i = 0; i < m_order.size(); ++i) {
        NameRankedDevice* device = m_order[i];
        device->nameRank = quint32(i);
        device->inNameOrder = true;
        device->awaitingPlace = false;
        ranked(device);
    }
    return true;
}
