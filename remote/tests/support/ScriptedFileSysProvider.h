#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <map>
#include <memory>

namespace testsupport {

// A FileSysProvider that does no file work: it records every call with its
// arguments and keeps the callbacks, so that a test answers them when and how
// it likes (for error codes, odd records and late answers).
class ScriptedFileSysProvider : public remote::filesys::FileSysProvider
{
public:
    struct Call
    {
        QString operation; // the contract's name, e.g. "fetchFilesEx"
        QVariantMap arguments;
        std::shared_ptr<void> resultCallback;

        // This call's result callback, for answering calls out of order.
        template <typename Result>
        std::shared_ptr<common::Callback<Result>> callback() const
        {
            return std::static_pointer_cast<common::Callback<Result>>(resultCallback);
        }
    };

    explicit ScriptedFileSysProvider(ProviderType type = LOCAL);

    void freezeProvider() override { ++frozen; }
    void fetchFiles(const QString& path, remote::filesys::FileListCallback cb) override;
    void fetchFilesEx(const remote::filesys::FileListRequest& request, remote::filesys::FileListCallback cb) override;
    void fetchVolumes(remote::filesys::VolumeListCallback cb) override;
    void canonicalizePath(const QString& path, remote::filesys::PathCallback cb) override;
    void erase(const QString& path, remote::filesys::FileOperationCallback cb) override;
    void rename(const QString& path, const QString& newPath, bool overwrite,
                remote::filesys::FileOperationCallback cb) override;
    void copy(const QString& path, const QString& newPath, bool overwrite,
              remote::filesys::FileOperationCallback cb) override;
    void makeDir(const remote::filesys::MakeDirRequest& request, remote::filesys::FileOperationCallback cb) override;
    void upload(const remote::filesys::FileTransferRequest& request, remote::filesys::FileTransferCallback resultCb,
                remote::filesys::FileTransferCallback progressCb) override;
    void download(const remote::filesys::FileTransferRequest& request, remote::filesys::FileTransferCallback resultCb,
                  remote::filesys::FileTransferCallback progressCb) override;
    void transferStatus(const QString& token, remote::filesys::FileTransferCallback cb) override;
    void transferCancel(const QString& token, remote::filesys::FileTransferCallback cb) override;
    void transferProgress(const remote::filesys::FileTransferResponseResult& progress) override;
    void transferAdjust(const remote::filesys::FileTransferResponseResult& adjustment) override;
    void transferPause(const remote::filesys::FileTransferPauseRequest& request) override;
    void transferResume(const remote::filesys::FileTransferResumeRequest& request) override;
    void eraseMultiple(const remote::filesys::MultipleItemsEraseRequest& request,
                       remote::filesys::MultipleItemsEraseCallback resultCb,
                       remote::filesys::MultipleItemsEraseCallback progressCb) override;
    void eraseMultipleCancel(const QString& token) override;
    void eraseMultipleProgress(const remote::filesys::MultipleItemsEraseResponseResult& progress) override;
    void eraseMultipleAdjust(const QString& token, const QJsonObject& decision) override;

    // The result callback of the last call of an operation, or null; the
    // progress callback of the last eraseMultiple is "eraseMultiple.progress".
    template <typename Result>
    std::shared_ptr<common::Callback<Result>> callback(const QString& operation) const
    {
        const auto found = m_callbacks.find(operation);
        return found == m_callbacks.end() ? nullptr
                                          : std::static_pointer_cast<common::Callback<Result>>(found->second);
    }
    // The calls of one operation, in order.
    QList<Call> callsOf(const QString& operation) const;

    QList<Call> calls;
    QList<remote::filesys::FileTransferResponseResult> transferNotices; // progress and adjustments
    QList<remote::filesys::MultipleItemsEraseResponseResult> eraseNotices;
    int frozen = 0;

private:
    void record(const QString& operation, const QVariantMap& arguments, std::shared_ptr<void> callback = nullptr);

    std::map<QString, std::shared_ptr<void>> m_callbacks;
};

} // namespace testsupport
