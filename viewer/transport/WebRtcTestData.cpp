#include "viewer/transport/WebRtcTestData.h"

#include "viewer/packets/ResultStressPacket.h"
#include "viewer/packets/StressPacket.h"

void WebRtcTestData::addStressTestSentToStats(const mdmchannel::StressPacket& packet, bool sent)
{
    ++stressSent;
    if (sent) {
        stressSentBytes += packet.fullSize();
        lastStressSentSequence = packet.sequence;
    } else {
        ++stressSendFailures;
    }
}

void WebRtcTestData::addStressTestResultToStats(const mdmchannel::ResultStressPacket& result)
{
    ++resultsReceived;
    lastResultStressSequence = result.stressSequence;
    if (!result.result)
        ++resultsFailed;
}

void WebRtcTestData::addStressTestInputToStats(const mdmchannel::StressPacket& packet, unsigned int size)
{
    ++stressReceived;
    stressReceivedBytes += size;
    lastStressReceivedSequence = packet.sequence;
    if (!packet.isValid())
        ++stressReceivedInvalid;
}
