#pragma once

#include <atomic>
#include <cstdint>

namespace mdmchannel {
class StressPacket;
class ResultStressPacket;
} // namespace mdmchannel

// Lock-free counters of a channel stress test: stress packets one way,
// stress results back.
struct WebRtcTestData
{
    std::atomic<uint64_t> startTimeUs{0};
    std::atomic<uint64_t> stressSent{0};
    std::atomic<uint64_t> stressSentBytes{0};
    std::atomic<uint64_t> stressSendFailures{0};
    std::atomic<uint64_t> lastStressSentSequence{0};
    std::atomic<uint64_t> lastResultStressSequence{0};
    std::atomic<uint64_t> resultsReceived{0};
    std::atomic<uint64_t> resultsFailed{0};
    std::atomic<uint64_t> stressReceived{0};
    std::atomic<uint64_t> stressReceivedBytes{0};
    std::atomic<uint64_t> stressReceivedInvalid{0};
    std::atomic<uint64_t> lastStressReceivedSequence{0};

    void addStressTestSentToStats(const mdmchannel::StressPacket& packet, bool sent);
    void addStressTestResultToStats(const mdmchannel::ResultStressPacket& result);
    void addStressTestInputToStats(const mdmchannel::StressPacket& packet, unsigned int size);
};
