#pragma once

#include "remote/proto/ProtocolTypes.h"

namespace remote::host {

// The events of a screen host for one takeover connection, from the host
// program's handler or from the viewer link's channel reports.
class HostObserver
{
public:
    class StateHandler
    {
    public:
        virtual void onHostConnected() = 0;
        virtual void onHostError() = 0;
        virtual void onHostDisconnected() = 0;
        virtual void onHostClientConnected() = 0;
        virtual void onHostClientUpdated() = 0;
        virtual void onHostClientDisconnected(proto::SessionError error) = 0;

    protected:
        // Not owned through this interface.
        ~StateHandler() = default;
    };
};

} // namespace remote::host
