#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "transfer/relay/ServiceUrlGetter.h"
#include "transfer/relay/TransferProviderTaskRelay.h"
#include "transfer/tasks/TransferManagerProvider.h"

#include <QObject>

#include <memory>

// The queue's provider over this computer's and the device's file systems:
// every file goes through the relay (TransferProviderTaskRelay), folders and
// listings go to the side they concern. Outlives the tasks it made, which
// keep a plain pointer to its getter. GUI thread only.
class TransferManagerProviderRelay : public QObject, public TransferManagerProvider
{
    Q_OBJECT
public:
    // `pauseOnRecoverableError`: the device allows pausing, so an expired
    // step suspends its transfer instead of failing it.
    TransferManagerProviderRelay(const std::shared_ptr<remote::filesys::FileSysProvider>& local,
                                 const std::shared_ptr<remote::filesys::FileSysProvider>& remote,
                                 bool pauseOnRecoverableError);

    // The fixed relay address, used while no getter answers with another.
    void setServiceUrl(const QString& url) { m_serviceUrl = url; }
    void setServiceUrlGetter(std::unique_ptr<ServiceUrlGetter> getter) { m_getter = std::move(getter); }
    void setProgressRefreshTimeout(int ms) { m_progressRefreshTimeout = ms; }
    // How long a task waits for the device before it names the device as
    // the cause of a failure (TransferProviderTaskRelay).
    void setDeviceAnswerWait(int ms) { m_deviceAnswerWaitMs = ms; }

    // The local provider for Local, the remote one for any other side.
    std::shared_ptr<remote::filesys::FileSysProvider> providerForSide(TransferSide side) const;

    std::unique_ptr<TransferProviderTask> transfer(const TransferParams& params) override;
    void makeDir(const QString& path, remote::filesys::File::Flags flags,
                 remote::filesys::File::Permissions permissions, TransferSide side,
                 remote::filesys::FileOperationCallback callback) override;
    void getEntryList(const EntryListParams& params, remote::filesys::FileListCallback callback) override;

private:
    std::shared_ptr<remote::filesys::FileSysProvider> m_local;
    std::shared_ptr<remote::filesys::FileSysProvider> m_remote;
    QString m_serviceUrl;
    std::unique_ptr<ServiceUrlGetter> m_getter;
    int m_progressRefreshTimeout = 1000;
    int m_deviceAnswerWaitMs = TransferProviderTaskRelay::kDeviceAnswerWaitMs;
    bool m_pauseOnRecoverableError;
};
