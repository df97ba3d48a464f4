// Session links come from the command line, the browser and the IPC start
// message: parsing any text must neither crash nor leak the params into the
// masked form.
#include "jobs/ipc/IPCCommand.h"
#include "jobs/link/LumovLink.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    LumovLink link(text);
    QStringList servers;
    link.getIceServers(servers);
    LumovLink::parseIceServers(text, servers, LumovLink::ICE_ALL);
    if (link.isValid()) {
        link.setAdditionalParam(QStringLiteral("qad_token"), text.left(16));
        if (!LumovLink(link.text()).isValid())
            std::abort();
    }
    if (link.maskedText().contains(QStringLiteral("params=")) && !link.maskedText().contains(QStringLiteral("params=***")))
        std::abort();
    IPCCommand command(text);
    IPCCommand(command.toQString());
    return 0;
}
