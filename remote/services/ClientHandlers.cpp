/*
 * Gives the dispatcher of the data connections one factory function per content type, each joining
 * a handler to the provider that feeds it.
 */
#include "remote/services/ClientHandlers.h"

#include "remote/client/RemoteConnectionToHost.h"
#include "remote/services/process/ProcessInfoHandler.h"
#include "remote/services/process/RemoteProcessInfoProvider.h"
#include "remote/services/service/RemoteServiceInfoProvider.h"
#include "remote/services/service/ServiceInfoHandler.h"
#include "remote/services/syslog/RemoteSysLogProvider.h"
#include "remote/services/syslog/SysLogHandler.h"
#include "remote/services/sysinfo/RemoteSysInfoProvider.h"
#include "remote/services/sysinfo/SysInfoHandler.h"

namespace remote::services {

void registerClientHandlers()
{
    // A static local is initialized once, even when threads race for the first call, so the lambda
    // cannot enter the rows twice.
    static const bool registered = [] {
        using Dispatcher = client::RemoteConnectionToHost::RemoteDispatcher;
        // The template instance is passed as a function, not called, so no handler is created
        // here.
        Dispatcher::registerContentHandler(
            proto::REMOTE_INFO, handler::createDataHandler<handler::SysInfoHandler, sysinfo::RemoteSysInfoProvider>);
        Dispatcher::registerContentHandler(
            proto::REMOTE_PROCESS,
            handler::createDataHandler<handler::ProcessInfoHandler, process::RemoteProcessInfoProvider>);
        Dispatcher::registerContentHandler(
            proto::REMOTE_SERVICE,
            handler::createDataHandler<handler::ServiceInfoHandler, service::RemoteServiceInfoProvider>);
        Dispatcher::registerContentHandler(
            proto::REMOTE_SYSLOG, handler::createDataHandler<handler::SysLogHandler, syslog::RemoteSysLogProvider>);
        // The value means nothing; the static just needs one to be initialized with.
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace remote::services
