/*
 * Turns the queue's requests into work on two file systems, this computer's and the device's. A
 * file transfer becomes a task that is started before it is handed back, built from the settings
 * held at that moment, so later changes reach only new tasks. Creating a folder or listing entries
 * makes no task: the request goes straight to the provider of the side named, together with the
 * caller's callback.
 */
#include "transfer/relay/TransferManagerProviderRelay.h"

#include "transfer/relay/TransferProviderTaskRelay.h"

TransferManagerProviderRelay::TransferManagerProviderRelay(
    const std::shared_ptr<remote::filesys::FileSysProvider>& local,
    const std::shared_ptr<remote::filesys::FileSysProvider>& remote, bool pauseOnRecoverableError)
    : m_local(local)
    , m_remote(remote)
    , m_pauseOnRecoverableError(pauseOnRecoverableError)
{
}

std::shared_ptr<remote::filesys::FileSysProvider> TransferManagerProviderRelay::providerForSide(
    TransferSide side) const
{
    return side == TransferSide::Local ? m_local : m_remote;
}

std::unique_ptr<TransferProviderTask> TransferManagerProviderRelay::transfer(const TransferParams& params)
{
    // The destination's provider comes first because it is the one that downloads from the relay;
    // for an upload from this computer that is the device's.
    auto task = std::make_unique<TransferProviderTaskRelay>(params, m_getter.get(), m_serviceUrl,
                                                            providerForSide(destinationSide(params.type)),
                                                            providerForSide(sourceSide(params.type)));
    // Set before start(), which can reach the providers before it returns when the address is
    // known at once.
    task->setGoingToPauseOnRecoverableError(m_pauseOnRecoverableError);
    task->setProgressRefreshTimeout(m_progressRefreshTimeout);
    task->setDeviceAnswerWait(m_deviceAnswerWaitMs);
    task->start();
    return task;
}

void TransferManagerProviderRelay::makeDir(const QString& path, remote::filesys::File::Flags flags,
                                           remote::filesys::File::Permissions permissions, TransferSide side,
                                           remote::filesys::FileOperationCallback callback)
{
    providerForSide(side)->makeDir(remote::filesys::MakeDirRequest{path, flags, permissions}, std::move(callback));
}

void TransferManagerProviderRelay::getEntryList(const EntryListParams& params,
                                                remote::filesys::FileListCallback callback)
{
    remote::filesys::FileListRequest request;
    request.path = params.path;
    request.token = params.token;
    request.recursive = true;
    request.refresh = false;
    request.offset = params.offset;
    request.count = params.count;
    request.sortFlags = remote::filesys::SORT_NONE;
    request.clearAfterFetching = params.clearAfterFetching;
    providerForSide(params.side)->fetchFilesEx(request, std::move(callback));
}
