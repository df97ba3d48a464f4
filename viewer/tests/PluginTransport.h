#pragma once

// The viewer's real transport (XMPP and the WebRTC plug-in driver) over the
// plug-in copy in a folder: the driver loads the plug-in while it is made
// with that folder as the current directory.

#include "viewer/rfb/RfbTransport.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/xmpp/XmppClient.h"
#include "viewer/xmpp/XmppRfbTransport.h"

#include <QDir>
#include <QString>

namespace testwebrtc {

inline FenViewer::RfbTransportFactory pluginTransportFactory(const QString& pluginFolder)
{
    return [pluginFolder] {
        const QString here = QDir::currentPath();
        QDir::setCurrent(pluginFolder);
        auto* transport = new XmppRfbTransport(new XmppClient(new WebRtcHelper));
        QDir::setCurrent(here);
        return transport;
    };
}

} // namespace testwebrtc
