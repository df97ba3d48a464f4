#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/process/ProcessKillPolicy.h"

#include <QString>

#include <memory>

namespace remote::service {
class ServiceBackend;
}

namespace remote::host {

// What a host serves its peers from this machine, set by the program that
// sets the host up and shared by all its connections. Each factory makes a
// fresh provider and its handler for one session. The defaults serve the
// least: system information; no files (no shared folder); processes listed
// but none ended (an empty allow-list); services answered NOT_SUPPORTED (no
// backend).
class HostProviders
{
public:
    // The one folder a file session may use; empty for none.
    QString sharedFolder;
    // The relay service address file transfers go to; empty lets each
    // session's first transfer name it (SessionRelay.h).
    QString relayAddress;
    process::ProcessKillPolicy killPolicy;
    std::shared_ptr<const service::ServiceBackend> serviceBackend;

    // remote-info: a SysInfoHandler over this machine's provider.
    handler::DataHandler::_ptr infoHandler(proto::ClientType clientType) const;
    // remote-file: a FileSysHandler over this machine's files confined to
    // the shared folder; null without one.
    handler::DataHandler::_ptr fileHandler(proto::ClientType clientType) const;
    // remote-process: a ProcessInfoHandler with the kill policy.
    handler::DataHandler::_ptr processHandler(proto::ClientType clientType) const;
    // remote-service: a ServiceInfoHandler over the backend.
    handler::DataHandler::_ptr serviceHandler(proto::ClientType clientType) const;
};

} // namespace remote::host
