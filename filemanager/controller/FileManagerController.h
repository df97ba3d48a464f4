#pragma once

#include "jobs/core/ConnectionJob.h"
#include "transfer/controller/TransferPaneHost.h"

#include <QObject>
#include <QString>

#include <memory>

class FeatureAvailability;
class FileManagerQuestionAsker;
class FilePanelController;
class HuxDlgCloseStateMachine;
class HuxFileManagerDlg;
class RemoteFileJob;
class TransferManagerController;
class TransferRequests;

namespace remote::client {
class RemoteConnectionToHost;
}
namespace remote::filesys {
class LocalFileSysProvider;
}
namespace remote::sysinfo {
class LocalSysInfoProvider;
}

// The brain of one file manager window: it owns both panel controllers (the
// remote one from the session's first connected report on), the transfer
// pane's controller with the window's feature set and question asker, and
// the close guard, and hands the window's transfer requests (buttons, drops,
// copy and paste) to its TransferRequests. It follows the job's connection progress and keeps one
// connection state; every state change tells the window, both panels and
// the transfer pane what to show and allow. It is the pane's host. A child
// of its window; destroying it finishes the job. GUI thread only.
class FileManagerController : public QObject, public TransferPaneHost
{
    Q_OBJECT
public:
    enum ConnectionState : int {
        Closed = 0,
        Initializing = 1,
        Approving = 2,
        Connected = TransferPaneHost::Connected,
        Suspending = 4,
        Suspended = 5,
        Resuming = 6,
        Failed = 7,
    };

    // `window` is the parent and must not be null.
    FileManagerController(const std::shared_ptr<RemoteFileJob>& job, HuxFileManagerDlg* window);
    ~FileManagerController() override;

    int currentState() const override { return m_state; }
    TransferManagerPanel* transferManagerPanel() const override;
    bool isConnected() const { return m_state == Connected; }
    // The relay service address, given to the transfer pane.
    void setServiceUrl(const QString& url);

    TransferManagerController* transferManager() const { return m_transferManager.get(); }
    FilePanelController* localPanel() const { return m_localPanel.get(); }
    // Null until the session first connected.
    FilePanelController* remotePanel() const { return m_remotePanel.get(); }
    HuxDlgCloseStateMachine* closeGuard() const { return m_closeGuard; }
    TransferRequests* requests() const { return m_requests; }
    bool hasFeature(int feature) const;

protected slots:
    void doInitializing();
    void doApproving();
    void doConnected();
    void doSuspending();
    void doSuspended();
    void doResuming();
    void doClosed();
    void initRemotePart();
    // The job connected anew: the remote panel and the transfer pane move
    // to the new connection's providers.
    void moveToNewConnection();
    void doCloseWindow();
    void onConnectionProgress(ConnectionJob::ConnectionJobInfo info, ConnectionJob::ConnectionJobProgress previous,
                              ConnectionJob::ConnectionJobProgress current);
    void onCancelConnection();
    void onSessionTerminateButtonClicked(bool checked);
    void onAllTransfersArePaused();

private slots:
    void onLocalPathValid(bool valid);
    void onRemotePathValid(bool valid);

private:
    void initTransferOptions();
    void handlePathValid(bool valid);
    // A panel's drops, copies and pastes become requests; `local` names the panel.
    void connectRequests(FilePanelController* panel, bool local);
    // The remote panel's steps of a state entry, skipped before it exists.
    template <typename Step>
    void onRemotePanel(Step step);
    ConnectionJob::ConnectionJobInfo localJobInfo() const;
    // The progress the job reports, or none without a job.
    ConnectionJob::ConnectionJobProgress jobProgress() const;
    // The job's connection, when it can be suspended.
    bool suspensionSupported() const;

    HuxFileManagerDlg* m_window = nullptr;
    std::shared_ptr<RemoteFileJob> m_job;
    std::shared_ptr<remote::filesys::LocalFileSysProvider> m_localFileSys;
    std::shared_ptr<remote::sysinfo::LocalSysInfoProvider> m_localSysInfo;
    std::unique_ptr<FileManagerQuestionAsker> m_questionAsker;
    std::shared_ptr<TransferManagerController> m_transferManager;
    std::unique_ptr<FilePanelController> m_localPanel;
    std::unique_ptr<FilePanelController> m_remotePanel;
    HuxDlgCloseStateMachine* m_closeGuard = nullptr;
    TransferRequests* m_requests = nullptr;
    std::shared_ptr<FeatureAvailability> m_features;
    // The connection whose providers the remote side uses.
    std::weak_ptr<remote::client::RemoteConnectionToHost> m_remoteConnection;
    bool m_localSeparatorSent = false;
    bool m_remoteSeparatorSent = false;
    ConnectionState m_state = Closed;
};
