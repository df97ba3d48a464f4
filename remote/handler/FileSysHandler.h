#pragma once

#include "remote/filesys/FileSysProvider.h"
#include "remote/handler/DataHandler.h"

namespace remote::handler {

class FileSysTransmitter;

// The data handler of the "remote-file" content of one session. It serves the
// peer's commands from its provider and makes the session's transmitter, which
// it gives the provider as its peer: a remote provider sends its requests
// through it, a local one pushes its progress notifications. Answers carry a
// copy of the reply function, so a provider that calls back after the handler
// is gone still answers. GUI thread only.
//
// Over a remote provider (the requesting side) only the peer's notifications
// are served: every command that needs a right is refused with 3006, whatever
// description the session stored, so a peer's request never reaches back into
// the requesting side's files.
class FileSysHandler : public ProviderDataHandler<filesys::FileSysProvider>
{
public:
    FileSysHandler(std::shared_ptr<filesys::FileSysProvider> provider, proto::ClientType clientType);
    ~FileSysHandler() override;

    // Pauses the provider's running tasks (a local provider's).
    void freeze() override;
    void setImpersonation(proto::ImpersonationType type) override;

    std::shared_ptr<FileSysTransmitter> transmitter() const { return m_transmitter; }

private:
    void onDriveList(const QJsonObject& data, ReplyFunction reply);
    void onFileList(const QJsonObject& data, ReplyFunction reply);
    void onPathCanonicalize(const QJsonObject& data, ReplyFunction reply);
    void onFileErase(const QJsonObject& data, ReplyFunction reply);
    void onFileRename(const QJsonObject& data, ReplyFunction reply);
    void onMakeDir(const QJsonObject& data, ReplyFunction reply);
    void onFileUpload(const QJsonObject& data, ReplyFunction reply);
    void onFileDownload(const QJsonObject& data, ReplyFunction reply);
    void onEraseMultiple(const QJsonObject& data, ReplyFunction reply);
    void onTransferStatus(const QJsonObject& data, ReplyFunction reply);
    void onTransferCancel(const QJsonObject& data, ReplyFunction reply);
    void onTransferPause(const QJsonObject& data, ReplyFunction reply);
    void onTransferResume(const QJsonObject& data, ReplyFunction reply);
    void onTransferProgress(const QJsonObject& data, ReplyFunction reply);
    void onTransferAdjust(const QJsonObject& data, ReplyFunction reply);
    void onEraseMultipleCancel(const QJsonObject& data, ReplyFunction reply);
    void onEraseMultipleAdjust(const QJsonObject& data, ReplyFunction reply);
    void onEraseMultipleProgress(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<FileSysTransmitter> m_transmitter;
};

} // namespace remote::handler
