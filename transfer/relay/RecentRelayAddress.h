#pragma once

#include "transfer/relay/ServiceUrlGetter.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// The relay address of a session, asked for once for many transfers: an
// answer serves every transfer that asks within kKeepMs of it, and the
// transfers that ask while a question is out wait for its answer instead of
// asking again, so a folder of many files asks the portal about once a
// minute rather than once a file. An empty answer is not kept; a question
// unanswered for kKeepMs is asked again.
class RecentRelayAddress : public ServiceUrlGetter
{
public:
    static constexpr qint64 kKeepMs = 60 * 1000;
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;

    explicit RecentRelayAddress(std::unique_ptr<ServiceUrlGetter> source, Clock clock = Clock());

    void getRelayUrl(const std::function<void(const QString&)>& callback) const override;

private:
    struct State
    {
        QString address;
        qint64 answeredAt = 0;
        bool asking = false;
        qint64 askedAt = 0;
        std::vector<std::function<void(const QString&)>> waiting;
    };

    std::unique_ptr<ServiceUrlGetter> m_source;
    Clock m_clock;
    // Shared with the answer to come, which may outlive this getter.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
