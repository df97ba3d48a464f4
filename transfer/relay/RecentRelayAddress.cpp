/*
 * Answers address requests from a remembered value while it is fresh, and otherwise queues the
 * caller and puts one question to the wrapped source, whose reply updates the shared state and
 * then serves the whole queue.
 */
#include "transfer/relay/RecentRelayAddress.h"

#include <QDeadlineTimer>

RecentRelayAddress::RecentRelayAddress(std::unique_ptr<ServiceUrlGetter> source, Clock clock)
    : m_source(std::move(source))
    , m_clock(clock ? std::move(clock) : Clock([] { return QDeadlineTimer::current().deadline(); }))
{
}

void RecentRelayAddress::getRelayUrl(const std::function<void(const QString&)>& callback) const
{
    if (!m_source) {
        if (callback)
            callback(QString());
        return;
    }
    State& state = *m_state;
    const qint64 now = m_clock();
    if (!state.address.isEmpty() && now - state.answeredAt < kKeepMs) {
        if (callback)
            callback(state.address);
        return;
    }
    if (callback)
        state.waiting.push_back(callback);
    // With a question asked at 0 ms, a caller at 59999 only waits, while one at 60000 asks again;
    // whichever reply comes first serves both.
    if (state.asking && now - state.askedAt < kKeepMs)
        return;
    state.asking = true;
    state.askedAt = now;
    const std::weak_ptr<State> weak = m_state;
    const Clock clock = m_clock;
    // The source may answer inside this call.
    m_source->getRelayUrl([weak, clock](const QString& address) {
        const std::shared_ptr<State> answered = weak.lock();
        if (!answered)
            return;
        answered->asking = false;
        if (!address.isEmpty()) {
            answered->address = address;
            answered->answeredAt = clock();
        }
        // Moved out first, so a waiter that asks again from its callback joins a new list, not the
        // one being walked.
        const auto waiting = std::move(answered->waiting);
        answered->waiting.clear();
        for (const auto& waiter : waiting)
            waiter(address);
    });
}
