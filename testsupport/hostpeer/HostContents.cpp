#include "testsupport/hostpeer/HostContents.h"

namespace testsupport::hostpeer {

using namespace remote::proto;

namespace {

ContentDescription::Items versions(std::initializer_list<int> list)
{
    ContentDescription::Items items;
    for (const int version : list)
        items.append({PROTO_NONE, TRANSPORT_NONE, version});
    return items;
}

} // namespace

std::shared_ptr<RemoteConfig> consoleContents()
{
    const ContentDescription::Items any{ContentDescription::DescriptionItem()};
    RemoteContent info(REMOTE_INFO);
    info.description = ContentDescription{{DESCRIPTION_LIST, any}};
    // Every file right the console knows: it sends (upload) plain files and
    // folders, takes (download) files, folders, keep-both and pausing, and
    // controls single items and several at once.
    RemoteContent file(REMOTE_FILE);
    file.description = ContentDescription{{DESCRIPTION_LIST, any},
                                          {DESCRIPTION_DOWNLOAD, versions({1, 2, 3, 4})},
                                          {DESCRIPTION_UPLOAD, versions({1, 2})},
                                          {DESCRIPTION_CONTROL, versions({2, 3})}};
    RemoteContent process(REMOTE_PROCESS);
    process.description = ContentDescription{{DESCRIPTION_LIST, any}, {DESCRIPTION_KILL, any}};
    RemoteContent service(REMOTE_SERVICE);
    service.description = ContentDescription{{DESCRIPTION_LIST, any}, {DESCRIPTION_CONTROL, any}};
    return std::make_shared<RemoteConfig>(RemoteConfig{info, file, process, service});
}

} // namespace testsupport::hostpeer
