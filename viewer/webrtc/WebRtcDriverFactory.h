#pragma once

// Makes the rtc extension of every XMPP client drive the WebRTC plug-in
// through WebRtcHelper.
void installWebRtcDriverFactory();
