/*
 * Puts one row into the content table from the initializer of a function-local static, which C++
 * runs once, on the first call, even with concurrent callers.
 */
#include "remote/handler/FileSysContent.h"

#include "remote/client/RemoteConnectionToHost.h"
#include "remote/filesys/RemoteFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"

namespace remote::handler {

void registerFileSysContent()
{
    static const bool registered = [] {
        client::RemoteConnectionToHost::RemoteDispatcher::registerContentHandler(
            proto::REMOTE_FILE, createDataHandler<FileSysHandler, filesys::RemoteFileSysProvider>);
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace remote::handler
