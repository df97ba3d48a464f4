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

DeviceNameOrder::NameKey DeviceNameOrder::NameKey::of(const QString& foldedName)
{
    NameKey key;
    const int size = std::min(foldedName.size(), 4 * kWords);
    for (int i = 0; i < size; ++i)
        key.words[i / 4] |= quint64(foldedName.at(i).unicode()) << (16 * (3 - i % 4));
    return key;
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
    const size_t at = find(device);
    m_order.erase(m_order.begin() + std::ptrdiff_t(at));
    m_keys.erase(m_keys.begin() + std::ptrdiff_t(at));
    device->inNameOrder = false;
}

size_t DeviceNameOrder::find(const NameRankedDevice* device) const
{
    // Ranks rise along the order, so a settled device is found by its rank.
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), device->nameRank,
                                     [](const NameRankedDevice* d, quint32 rank) { return d->nameRank < rank; });
    if (at != m_order.end() && *at == device)
        return size_t(at - m_order.begin());
    return size_t(std::find(m_order.begin(), m_order.end(), device) - m_order.begin());
}

void DeviceNameOrder::clear()
{
    for (NameRankedDevice* device : m_order)
        device->inNameOrder = false;
    for (NameRankedDevice* device : m_waiting)
        device->awaitingPlace = false;
    m_order.clear();
    m_keys.clear();
    m_waiting.clear();
    m_rankLimit = 0;
    ++m_generation;
}

namespace {

// The rank space is this many times the devices when they are ranked anew,
// and is ranked anew when they fill half of it.
constexpr qint64 kSpacePerDevice = 4;
constexpr qint64 kSmallestSpace = 64;

} // namespace

void DeviceNameOrder::takeOutMoved()
{
    std::vector<NameRankedDevice*> moved;
    for (NameRankedDevice* device : m_waiting) {
        if (device->inNameOrder)
            moved.push_back(device);
    }
    if (moved.empty())
        return;
    if (moved.size() > 64) {
        size_t kept = 0;
        for (size_t i = 0; i < m_order.size(); ++i) {
            if (m_order[i]->awaitingPlace)
                continue;
            m_order[kept] = m_order[i];
            m_keys[kept] = m_keys[i];
            ++kept;
        }
        m_order.resize(kept);
        m_keys.resize(kept);
    } else {
        for (NameRankedDevice* device : moved) {
            device->awaitingPlace = false;
            remove(device);
            device->awaitingPlace = true;
        }
    }
    for (NameRankedDevice* device : moved)
        device->inNameOrder = false;
}

bool DeviceNameOrder::settle(const Ranked& ranked)
{
    if (m_waiting.empty())
        return false;

    takeOutMoved();
    std::vector<std::pair<NameKey, NameRankedDevice*>> waiting;
    waiting.reserve(m_waiting.size());
    for (NameRankedDevice* device : m_waiting)
        waiting.emplace_back(NameKey::of(device->foldedDisplayName), device);
    std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
        return keyedLess(a.first, a.second, b.first, b.second);
    });

    // Where each waiting device goes among the listed ones: a gallop from
    // where the one before went, so that a page's searches stay near each
    // other instead of each crossing the whole order.
    std::vector<size_t> before(waiting.size());
    size_t from = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
        const auto& [key, device] = waiting[i];
        auto after = [&](size_t at) { return keyedLess(key, device, m_keys[at], m_order[at]); };
        size_t low = from;
        size_t step = 1;
        while (low + step <= m_order.size() && !after(low + step - 1)) {
            low += step;
            step *= 2;
        }
        size_t high = std::min(m_order.size(), low + step - 1);
        while (low < high) {
            const size_t mid = low + (high - low) / 2;
            if (after(mid))
                high = mid;
            else
                low = mid + 1;
        }
        before[i] = low;
        from = low;
    }
    // Merged in place from the end: the listed devices move up once, in
    // stretches, without a second copy of the order.
    const size_t listed = m_order.size();
    m_order.resize(listed + waiting.size());
    m_keys.resize(m_order.size());
    size_t end = listed;
    for (size_t i = waiting.size(); i-- > 0;) {
        std::move_backward(m_order.begin() + std::ptrdiff_t(before[i]), m_order.begin() + std::ptrdiff_t(end),
                           m_order.begin() + std::ptrdiff_t(end + i + 1));
        std::move_backward(m_keys.begin() + std::ptrdiff_t(before[i]), m_keys.begin() + std::ptrdiff_t(end),
                           m_keys.begin() + std::ptrdiff_t(end + i + 1));
        m_order[before[i] + i] = waiting[i].second;
        m_keys[before[i] + i] = waiting[i].first;
        end = before[i];
    }

    if (qint64(m_order.size()) * 2 > qint64(m_rankLimit)) {
        rankAll(ranked);
    } else {
        // Only the runs of waiting devices, found from where they went: a
        // pass over the whole order would visit every listed device.
        size_t done = 0;
        for (size_t i = 0; i < waiting.size(); ++i) {
            const size_t first = before[i] + i;
            // Ranked with the run or a stretch before it.
            if (first < done || !m_order[first]->awaitingPlace)
                continue;
            size_t last = first;
            while (last < m_order.size() && m_order[last]->awaitingPlace)
                ++last;
            // A stretch ranked anew with the run is no longer waiting.
            rankRun(first, last, ranked);
            done = last;
        }
    }
    for (NameRankedDevice* device : m_waiting) {
        device->inNameOrder = true;
        device->awaitingPlace = false;
    }
    m_waiting.clear();
    return true;
}

void DeviceNameOrder::rankRun(size_t first, size_t last, const Ranked& ranked)
{
    const size_t count = m_order.size();
    auto rankBelow = [this](size_t at) { return at == 0 ? qint64(-1) : qint64(m_order[at - 1]->nameRank); };
    auto rankAbove = [this, count](size_t at) { return at >= count ? qint64(m_rankLimit) : qint64(m_order[at]->nameRank); };
    if (rankAbove(last) - rankBelow(first) - 1 >= qint64(last - first)) {
        rankEvenly(first, last, rankBelow(first), rankAbove(last), ranked);
        return;
    }
    // Crowded: widen the stretch until it has room for twice its devices.
    // Devices to the right that still wait are taken in: they have no rank.
    size_t width = last - first;
    while (true) {
        first = first > width ? first - width : 0;
        last = std::min(count, last + width);
        while (last < count && m_order[last]->awaitingPlace)
            ++last;
        const qint64 room = rankAbove(last) - rankBelow(first) - 1;
        const bool whole = first == 0 && last == count;
        if (room >= 2 * qint64(last - first) || (whole && room >= qint64(last - first))) {
            rankEvenly(first, last, rankBelow(first), rankAbove(last), ranked);
            for (size_t i = first; i < last; ++i)
                m_order[i]->awaitingPlace = false;
            return;
        }
        if (whole) {
            rankAll(ranked);
            return;
        }
        width *= 2;
    }
}

void DeviceNameOrder::rankEvenly(size_t first, size_t last, qint64 below, qint64 above, const Ranked& ranked)
{
    const qint64 devices = qint64(last - first);
    const qint64 span = above - below;
    for (size_t i = first; i < last; ++i) {
        const quint32 rank = quint32(below + (qint64(i - first) + 1) * span / (devices + 1));
        NameRankedDevice* device = m_order[i];
        if (device->nameRank == rank && !device->awaitingPlace)
            continue;
        device->nameRank = rank;
        ranked(device);
    }
}

void DeviceNameOrder::rankAll(const Ranked& ranked)
{
    m_rankLimit = quint32(std::max(kSmallestSpace, kSpacePerDevice * qint64(m_order.size())));
    ++m_generation;
    rankEvenly(0, m_order.size(), -1, qint64(m_rankLimit), ranked);
    for (NameRankedDevice* device : m_order)
        device->awaitingPlace = false;
}
