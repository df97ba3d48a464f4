#pragma once

#include "foundation/common/DeclarePtr.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace remote::host {

// The screen host of takeover sessions: an outside program that captures and
// streams the screen. A takeover connection starts one host session on it and
// hears of the host's state through a StateHandler, held weakly.
class HostTransmitter : public common::DeclarePtr<HostTransmitter>
{
public:
    enum Status : int {
        Inactive = 0,
        Starting = 1,
        Started = 2,
        HostConnected = 3,
        XmppConnected = 4,
        RemoteConnected = 5,
    };

    // The host session's observer; each call is made on the GUI thread.
    class StateHandler
    {
    public:
        virtual ~StateHandler() = default;
        // The host's own signalling is up; restart = the client must reconnect.
        virtual void onHostSignalingConnected(bool restart) = 0;
        virtual void onHostSignalingDisconnected() = 0;
        virtual void onHostClientConnected() = 0;
        // reason: the host's error code, negative when the host itself went away.
        virtual void onHostClientDisconnected(int reason) = 0;
    };

    virtual ~HostTransmitter() = default;

    virtual void setStatus(Status status) { m_status = status; }
    // Options of the session, its tokens joined by "|" and its observer.
    virtual bool startHostSession(const QJsonObject& options, const QString& tokens,
                                  const std::shared_ptr<StateHandler>& handler) = 0;
    // keepRunning: end only the remote session, not the host program.
    virtual void stopHostSession(bool keepRunning) = 0;
    virtual QString createHostTokens() = 0;

    Status status() const { return m_status; }
    // Log name of a status; "?" for an unknown value.
    static const char* statusName(Status status)
    {
        static const char* const names[] = {"Inactive",      "Starting",      "Started",
                                            "HostConnected", "XmppConnected", "RemoteConnected"};
        const int index = static_cast<int>(status);
        return index >= 0 && index < 6 ? names[index] : "?";
    }

protected:
    Status m_status = Inactive;
};

} // namespace remote::host
