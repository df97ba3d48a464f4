#include "viewer/webrtc/WebRtcDriverFactory.h"

#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/xmpp/RtcExtension.h"

void installWebRtcDriverFactory()
{
    WebRtcExtention::setDriverFactory([] { return new WebRtcHelper; });
}
