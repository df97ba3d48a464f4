#pragma once

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace common {

// Items that each fall due after their own delay, handed to one callback in
// the order they fall due, behind one timer: thousands of waits cost the
// thread's timer list no more than one (a single-shot timer apiece makes
// every new timer of the thread slower). Items cannot be taken back; the
// callback decides whether one still matters. The timer is a child of the
// owner and lives on its thread, where the callback runs; the callback may
// add items, or destroy the owner.
template <typename Item>
class ExpiryQueue
{
public:
    using Due = std::function<void(Item)>;

    ExpiryQueue(QObject* owner, Qt::TimerType type, Due due)
        : m_timer(owner)
        , m_due(std::move(due))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(type);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { handOver(); });
    }
    ExpiryQueue(const ExpiryQueue&) = delete;
    ExpiryQueue& operator=(const ExpiryQueue&) = delete;
    ~ExpiryQueue() { *m_alive = false; }

    void add(int delayMs, Item item)
    {
        const Clock::time_point due = Clock::now() + std::chrono::milliseconds(std::max(0, delayMs));
        // Mostly appended; an item with a shorter delay goes further in.
        auto place = m_items.end();
        while (place != m_items.begin() && std::prev(place)->first > due)
            --place;
        const bool first = place == m_items.begin();
        m_items.emplace(place, due, std::move(item));
        if (first)
            arm();
    }

    std::size_t size() const { return m_items.size(); }

private:
    using Clock = std::chrono::steady_clock;

    void handOver()
    {
        const std::shared_ptr<bool> alive = m_alive;
        const Clock::time_point now = Clock::now();
        while (!m_items.empty() && m_items.front().first <= now) {
            Item item = std::move(m_items.front().second);
            m_items.pop_front();
            m_due(std::move(item));
            if (!*alive)
                return;
        }
        arm();
    }

    void arm()
    {
        if (m_items.empty()) {
            m_timer.stop();
            return;
        }
        // A coarse timer may fire a little early: handOver() then waits again.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_items.front().first - Clock::now());
        m_timer.start(int(std::clamp<qint64>(left.count(), 0, std::numeric_limits<int>::max())));
    }

    std::deque<std::pair<Clock::time_point, Item>> m_items;
    QTimer m_timer;
    Due m_due;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace common
