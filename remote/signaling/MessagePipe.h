#pragma once

#include <Qt>

namespace remote::signaling {

// Joins two ends of a two-way message channel: what the client end sends
// towards the host leaves through the host end, and what the host end sends
// to its client arrives at the client end. T has the signals sigSendToHost
// and sigSendToClient; several client ends may share one host end.
template <typename T>
class TMessagePipe
{
public:
    // Called on the client end; signal-to-signal connections of `type`.
    void bindToHost(T* host, Qt::ConnectionType type)
    {
        if (!host)
            return;
        T* self = static_cast<T*>(this);
        T::connect(host, &T::sigSendToClient, self, &T::sigSendToClient, type);
        T::connect(self, &T::sigSendToHost, host, &T::sigSendToHost, type);
    }

protected:
    ~TMessagePipe() = default;
};

} // namespace remote::signaling
