#pragma once

#include "portal/bridge/QmlResponse.h"

#include <QString>

#include <functional>

namespace portal {

// What the jobs ask of the portal. The bridge implements it by handing each
// call to the QML portal client (see PortalRequestWords.h for the road);
// holders keep it as a weak reference, since the bridge goes away with the
// main window.
//
// Call on the GUI thread. Every callback runs exactly once, on the GUI
// thread and never inside the call that made it: with the portal's answer,
// or with an invalid (empty) one when the portal did not answer in time or
// the bridge is destroyed first. A callback may call the bridge again.
class PortalRequests
{
public:
    using RelayUrlCallback = std::function<void(const QString& url)>;
    using DeviceDetailsCallback = std::function<void(qmltransport::DeviceDetailDataResponse& response)>;
    using LinkCallback = std::function<void(const qmltransport::QmlResponse& response)>;

    virtual ~PortalRequests() = default;

    // The relay address of file transfers; empty when there is none.
    virtual void relayUrl(RelayUrlCallback callback) = 0;
    // The portal's detailed description of one device.
    virtual void deviceDetails(const QString& deviceToken, DeviceDetailsCallback callback) = 0;
    // The portal's takeover link of a device; `variant` is the takeover type.
    virtual void takeoverLink(const QString& deviceToken, int variant, LinkCallback callback) = 0;
    // The portal's session link of a device for one tool (1 file transfer,
    // 2 device information); its data holds the link.
    virtual void toolLink(const QString& deviceToken, int tool, LinkCallback callback) = 0;
};

} // namespace portal
