#pragma once

#include "remote/proto/RemoteConfig.h"
#include "transfer/controller/TransferFeatureSet.h"

#include <QSet>

// The file-transfer and file-management features the remote host offers in
// this session, read once from the negotiated remote-file content and then
// only queried. The words of the content speak for the host: its upload
// items let this side download, its download items let this side upload.
// Versions are compared for equality: a host lists one item per feature.
// The transfer pane reads it through TransferFeatureSet.
class FeatureAvailability : public TransferFeatureSet
{
public:
    enum Feature : int {
        Download = 0,
        Upload = 1,
        DownloadFolders = 2,
        UploadFolders = 3,
        FileOperations = 4,
        MultipleItemsDeletion = 5,
        KeepBoth = TransferFeatureSet::KeepBoth,
        PauseTransfers = TransferFeatureSet::PauseTransfers,
    };

    // Adds the features the remote-file content of `config` grants; other
    // contents and rights are ignored.
    void init(const remote::proto::RemoteConfig& config);
    // False for anything not added, also before init and outside the enum.
    bool check(int feature) const override { return m_features.contains(feature); }

private:
    void add(Feature feature) { m_features.insert(int(feature)); }

    QSet<int> m_features;
};
