/*
 * Translates the item versions listed under three rights of the remote-file content into a set of
 * features; features are only ever added.
 */
#include "filemanager/controller/FeatureAvailability.h"

using namespace remote::proto;

void FeatureAvailability::init(const RemoteConfig& config)
{
    // Without remote-file content nothing is added, so check() keeps its earlier answers.
    const auto content = config.constFind(REMOTE_FILE);
    if (content == config.constEnd())
        return;
    const auto& rights = content->description.items;

    // Any item grants plain downloads, whatever its version. Version 2 adds folders and ends the
    // loop, as later items could add nothing new.
    for (const auto& item : rights.value(DESCRIPTION_UPLOAD)) {
        add(Download);
        if (item.version == 2) {
            add(DownloadFolders);
            break;
        }
    }
    // Here each break leaves only the switch, so items of versions 2, 3 and 4 together grant all
    // three extras.
    for (const auto& item : rights.value(DESCRIPTION_DOWNLOAD)) {
        add(Upload);
        switch (item.version) {
        case 2: add(UploadFolders); break;
        case 3: add(KeepBoth); break;
        case 4: add(PauseTransfers); break;
        default: break;
        }
    }
    for (const auto& item : rights.value(DESCRIPTION_CONTROL)) {
        if (item.version == 2)
            add(FileOperations);
        else if (item.version == 3)
            add(MultipleItemsDeletion);
    }
}
