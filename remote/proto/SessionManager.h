#pragma once

#include "remote/proto/ProtocolTypes.h"

#include <QMap>

#include <functional>
#include <memory>

namespace remote::proto {

class RemoteConfig;
class Session;

// What every session manager offers: the content sets per client type and
// the admission of sessions that peers open.
class SessionManager
{
public:
    enum SetupRole : int {
        ROLE_NONE = 0,
        ROLE_CLIENT = 1,
        ROLE_HOST = 2,
    };

    enum SessionVerdict : int {
        ACCEPT = 0,
        REJECT = 1,
        REJECT_OVERLOAD = 2,
        // Send the peer to the viewer channel: a brokered takeover is
        // answered "restart_with_lumov", a viewer-channel one is admitted.
        USE_LUMOV = 3,
    };

    using SessionAcceptor = std::function<void(const std::shared_ptr<Session>&, SessionVerdict&)>;

    explicit SessionManager(SetupRole role) : m_role(role) {}
    virtual ~SessionManager() = default;

    virtual void setSessionAcceptor(SessionAcceptor acceptor) = 0;
    virtual void removeSessionBySid(const QString& sid) = 0;

    // The set stored for the client type; a missing entry is created empty
    // and gives null.
    std::shared_ptr<RemoteConfig> config(ClientType clientType);
    void setConfig(ClientType clientType, std::shared_ptr<RemoteConfig> config);

    SetupRole role() const { return m_role; }

protected:
    SetupRole m_role;
    QMap<ClientType, std::shared_ptr<RemoteConfig>> m_configs;
};

} // namespace remote::proto
