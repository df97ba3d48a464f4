#pragma once

#include "foundation/settings/groups/XmppSettings.h"

#include <QJsonObject>
#include <QString>

namespace bench::journeys {

// What the console hands Vistrel for a takeover of the demo device: the
// viewer link the portal answers with and the console's XMPP options.
struct TakeoverStart
{
    QString link;
    settings::XmppOptions xmpp;
};

// The demo device's takeover start, from the running demo service's
// description and the portal fixture it wrote; false with `error`.
bool demoTakeoverStart(const QJsonObject& description, TakeoverStart& start, QString& error);

// Milliseconds from the link handed to the viewer window to each stage, -1
// for a stage not reached.
struct VistrelStages
{
    double signedIn = -1;    // the viewer's XMPP sign-in on prosody
    double checked = -1;     // the device's check answered over prosody
    double channelOpen = -1; // offer and answer, ICE, DTLS, the data channel open
    double serverInit = -1;  // the RFB handshake through the channel
    double firstUpdate = -1; // the first full update decoded
    double painted = -1;     // the first paint of the screen widget after it
    bool complete() const { return painted >= 0; }
};

// One takeover in the viewer's own window, in this process, as Vistrel runs
// it on the console's START: the window gets the link and is shown, its RFB
// client reaches the device through XMPP and the WebRTC plug-in copy in
// `pluginFolder`. The window is closed again before this returns.
VistrelStages takeoverInVistrel(const TakeoverStart& start, const QString& pluginFolder, int limitMs);

} // namespace bench::journeys
