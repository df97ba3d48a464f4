#include "remote/host/HostProviders.h"

#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/host/ConfinedFileSysProvider.h"
#include "remote/host/SharedFolder.h"
#include "remote/services/process/LocalProcessInfoProvider.h"
#include "remote/services/process/ProcessInfoHandler.h"
#include "remote/services/service/LocalServiceInfoProvider.h"
#include "remote/services/service/ServiceBackend.h"
#include "remote/services/service/ServiceInfoHandler.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "remote/services/sysinfo/SysInfoHandler.h"

namespace remote::host {

handler::DataHandler::_ptr HostProviders::infoHandler(proto::ClientType clientType) const
{
    return std::make_shared<handler::SysInfoHandler>(std::make_shared<sysinfo::LocalSysInfoProvider>(), clientType);
}

handler::DataHandler::_ptr HostProviders::fileHandler(proto::ClientType clientType) const
{
    if (sharedFolder.isEmpty())
        return nullptr;
    // The walks below a checked path, and the operations on its entries, must
    // not leave the folder either: a folder of the path, or the folder's own
    // name, may be swapped for a link after the check. Both sides keep the
    // folder as it is taken now; one that does not exist bounds everything out.
    const SharedFolder folder(sharedFolder);
    auto local = std::make_shared<filesys::LocalFileSysProvider>();
    local->setWalkBound(folder.held());
    auto confined = std::make_shared<ConfinedFileSysProvider>(folder, std::move(local), relayAddress);
    return std::make_shared<handler::FileSysHandler>(std::move(confined), clientType);
}

handler::DataHandler::_ptr HostProviders::processHandler(proto::ClientType clientType) const
{
    return std::make_shared<handler::ProcessInfoHandler>(
        std::make_shared<process::LocalProcessInfoProvider>(killPolicy), clientType);
}

handler::DataHandler::_ptr HostProviders::serviceHandler(proto::ClientType clientType) const
{
    return std::make_shared<handler::ServiceInfoHandler>(
        std::make_shared<service::LocalServiceInfoProvider>(serviceBackend), clientType);
}

} // namespace remote::host
