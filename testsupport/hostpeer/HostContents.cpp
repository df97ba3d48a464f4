#include "testsupport/hostpeer/HostContents.h"

namespace testsupport::hostpeer {

using namespace remote::proto;

std::shared_ptr<RemoteConfig> consoleContents()
{
    const ContentDescription::Items any{ContentDescription::DescriptionItem()};
    RemoteContent info(REMOTE_INFO);
    info.description = ContentDescription{{DESCRIPTION_LIST, any}};
    RemoteContent file(REMOTE_FILE);
    file.description = ContentDescription{
        {DESCRIPTION_LIST, any}, {DESCRIPTION_DOWNLOAD, any}, {DESCRIPTION_UPLOAD, any}, {DESCRIPTION_CONTROL, any}};
    RemoteContent process(REMOTE_PROCESS);
    process.description = ContentDescription{{DESCRIPTION_LIST, any}, {DESCRIPTION_KILL, any}};
    RemoteContent service(REMOTE_SERVICE);
    service.description = ContentDescription{{DESCRIPTION_LIST, any}, {DESCRIPTION_CONTROL, any}};
    return std::make_shared<RemoteConfig>(RemoteConfig{info, file, process, service});
}

} // namespace testsupport::hostpeer
