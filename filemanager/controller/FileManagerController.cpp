/*
 * Drives one file manager window through the life of its session. The constructor builds the local
 * side, which lists folders before any connection exists, and then enters the approving state.
 * From there the job's progress reports arrive through the event loop at onConnectionProgress,
 * which picks the state entry to run. The first connected report creates the remote panel, and
 * later ones keep it and only swap its providers. Transfers are allowed in one place,
 * handlePathValid, which needs the connected state and a valid folder on both sides. Suspending
 * takes two steps: the transfers are paused first, and the connection is suspended when the pane
 * reports them paused.
 */
#include "filemanager/controller/FileManagerController.h"

#include "filemanager/controller/FeatureAvailability.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/controller/SessionClosing.h"
#include "filemanager/controller/TransferRequests.h"
#include "filemanager/window/FileManagerQuestionAsker.h"
#include "filemanager/window/HuxDlgCloseStateMachine.h"
#include "filemanager/window/HuxFileManagerDlg.h"
#include "jobs/data/RemoteFileJob.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "transfer/controller/TransferManagerController.h"
#include "transfer/relay/RecentRelayAddress.h"

#include <QPointer>
#include <QtDebug>

namespace {

// The relay address as the job fetches it.
class ServiceUrlGetterImpl : public ServiceUrlGetter
{
public:
    // Shares ownership of the job, so the job stays alive as long as this getter does, even after
    // the controller has let go of it.
    explicit ServiceUrlGetterImpl(std::shared_ptr<RemoteFileJob> job) : m_job(std::move(job)) {}

    void getRelayUrl(const std::function<void(const QString&)>& callback) const override
    {
        // Without a job the callback still runs, at once and with an empty address, so a caller
        // that waits for the answer is not left hanging. With a job the callback is handed on
        // unchecked.
        if (m_job)
            m_job->getRelayUrl(callback);
        else if (callback)
            callback(QString());
    }

private:
    std::shared_ptr<RemoteFileJob> m_job;
};

// The job's relay address, kept for a run of transfers.
std::unique_ptr<ServiceUrlGetter> relayAddressOf(const std::shared_ptr<RemoteFileJob>& job)
{
    // Each call makes a new wrapper around a new getter, so a move to another connection does not
    // go on with the object that was given out for the previous one.
    return std::make_unique<RecentRelayAddress>(std::make_unique<ServiceUrlGetterImpl>(job));
}

} // namespace

// ---- construction -----------------------------------------------------------------------------

FileManagerController::FileManagerController(const std::shared_ptr<RemoteFileJob>& job, HuxFileManagerDlg* window)
    : QObject(window)
    , m_window(window)
    , m_job(job)
    , m_localFileSys(std::make_shared<remote::filesys::LocalFileSysProvider>())
    , m_localSysInfo(std::make_shared<remote::sysinfo::LocalSysInfoProvider>())
{
    // qFatal ends the program. The rest of the class uses m_window without checking it, so a null
    // window must not get past this point.
    if (!m_window)
        qFatal("HuxFileManagerDlg is null!");

    // Folder downloads make their folders and files from the folder above.
    m_localFileSys->setDeepPlacing(true);
    // Has to run before the first hasFeature call and before m_features is handed on: until the
    // set exists, hasFeature answers false for everything.
    initTransferOptions();
    // The pane's controller gets this object as its host while the constructor is still running.
    // The window is already set, but the panels, the close guard and the requests are still null,
    // and currentState() still answers Closed.
    m_transferManager = TransferManagerController::create(this);
    m_questionAsker = std::make_unique<FileManagerQuestionAsker>(m_window);
    // The asker is passed as a raw pointer and stays owned here, so it must outlive the pane's use
    // of it.
    m_transferManager->setQuestionAsker(m_questionAsker.get());

    m_closeGuard = new HuxDlgCloseStateMachine(m_transferManager.get(), this, this);
    // Queued, so the dialog is accepted from the event loop and not from inside the guard's own
    // call.
    connect(m_closeGuard, &HuxDlgCloseStateMachine::sigForceClose, m_window, &QDialog::accept, Qt::QueuedConnection);
    // The handler holds a guarded pointer because the window can outlive the guard. Once the guard
    // is gone the answer is true; before that it is whatever the guard decides.
    m_window->setCloseRequestHandler([guard = QPointer<HuxDlgCloseStateMachine>(m_closeGuard)] {
        return !guard || guard->requestForClose();
    });
    m_transferManager->setFeatureAvailability(m_features);

    // The local panel needs no session: it gets its providers, its controls and its first listing
    // here, while the remote panel waits for doConnected.
    m_localPanel = std::make_unique<FilePanelController>(m_localFileSys, m_localSysInfo, m_window->localFilesPanel());
    // Records made before the session connects still name the device and the session.
    m_localPanel->setJobInfo(localJobInfo());
    // Transfers that start in the local panel are uploads, so its folder switch follows
    // UploadFolders. The remote panel uses DownloadFolders in the same way.
    m_localPanel->enableFolderTransfer(hasFeature(FeatureAvailability::UploadFolders));
    m_localPanel->enableControlElements(true);
    m_localPanel->enableMultipleItemsDeletion(hasFeature(FeatureAvailability::MultipleItemsDeletion));
    m_localPanel->initiateFetching();

    // The request dialogs have no parent widget, as the window's other questions.
    m_requests = new TransferRequests(m_localPanel.get(), nullptr, m_transferManager.get(), m_features, this, nullptr,
                                      this);
    connect(m_transferManager.get(), &TransferManagerController::sigTargetUpdateRequired, m_requests,
            &TransferRequests::onTargetUpdateRequired);
    connect(m_transferManager.get(), &TransferManagerController::sigSourceUpdateRequired, m_requests,
            &TransferRequests::onSourceUpdateRequired);

    FilePanelController* local = m_localPanel.get();
    connect(local, &FilePanelController::sigAppropriateButtonEnabledChanged, m_window,
            &HuxFileManagerDlg::setUploadBtnEnabled);
    connect(local, &FilePanelController::sigAppropriateButtonToolTipChanged, m_window,
            &HuxFileManagerDlg::setUploadBtnToolTip);
    connect(local, &FilePanelController::sigPathValid, this, &FileManagerController::onLocalPathValid);
    // connectRequests uses m_requests as receiver and captures its value, so it cannot be called
    // before the requests object is made.
    connectRequests(local, true);

    connect(m_window, &HuxFileManagerDlg::sigCancelRemoteConnection, this, &FileManagerController::onCancelConnection);
    // Queued, so a report is handled in a later turn of the event loop, after the code that raised
    // it has returned. A report raised during construction therefore cannot run before doApproving
    // below.
    if (m_job)
        connect(m_job.get(), &ConnectionJob::sig_onConnectionProgress, this,
                &FileManagerController::onConnectionProgress, Qt::QueuedConnection);
    connect(m_window, &HuxFileManagerDlg::sigDownloadButtonClicked, m_requests,
            &TransferRequests::onDownloadButtonClicked);
    connect(m_window, &HuxFileManagerDlg::sigUploadButtonClicked, m_requests, &TransferRequests::onUploadButtonClicked);

    // Approving until the job says otherwise, whatever it reported so far.
    doApproving();
}

// The order matters here: first the window loses its handler, then the job is finished, then the
// objects that use the panels go, and the panels themselves go last with the members.
FileManagerController::~FileManagerController()
{
    qDebug("~FileManagerController()");
    m_window->setCloseRequestHandler(nullptr);
    // m_job is emptied before finish() runs, so anything that calls back into this object
    // meanwhile finds no job and takes the paths for a missing one.
    if (const auto job = std::exchange(m_job, nullptr))
        job->finish(jobs::JobErrorCodes::NO_ERROR);
    // The requests and the pane reach the panels and the asker.
    delete m_requests;
    // Releases this object's share of the pane's controller while the asker and both panels still
    // exist. The requests were deleted by hand for the same reason: as a QObject child they would
    // otherwise go only after the members.
    m_transferManager.reset();
}

void FileManagerController::initTransferOptions()
{
    m_features = std::make_shared<FeatureAvailability>();
    // With no job, or a job without a configuration, the set stays as it was constructed.
    if (const auto config = m_job ? m_job->config() : nullptr)
        m_features->init(*config);
    if (!hasFeature(FeatureAvailability::Download))
        m_window->setDownloadBtnToolTip(tr("Download not supported"));
    if (!hasFeature(FeatureAvailability::Upload))
        m_window->setUploadBtnToolTip(tr("Upload not supported"));
}

// Can be called on each connected report. The first call builds the remote panel and makes its
// connections; later calls change something only if the job now has a different connection. In
// every case m_remotePanel is set afterwards, which doConnected relies on.
void FileManagerController::initRemotePart()
{
    const auto connection = m_job ? m_job->connection() : nullptr;
    if (m_remotePanel) {
        // If the old connection is already destroyed, lock() gives null, which differs from the
        // live one, so the move still happens. If the job has no connection at all, the panel
        // keeps the providers it has.
        if (connection && connection != m_remoteConnection.lock())
            moveToNewConnection();
        return;
    }
    // Held weakly, so remembering the connection for the comparison does not keep it alive.
    m_remoteConnection = connection;
    const auto fileSys = connection ? connection->getProvider<remote::filesys::FileSysProvider>() : nullptr;
    const auto sysInfo = connection ? connection->getProvider<remote::sysinfo::SysInfoProvider>() : nullptr;
    m_remotePanel = std::make_unique<FilePanelController>(fileSys, sysInfo, m_window->remoteFilesPanel());

    FilePanelController* remote = m_remotePanel.get();
    connect(remote, &FilePanelController::sigAppropriateButtonEnabledChanged, m_window,
            &HuxFileManagerDlg::setDownloadBtnEnabled);
    connect(remote, &FilePanelController::sigAppropriateButtonToolTipChanged, m_window,
            &HuxFileManagerDlg::setDownloadBtnToolTip);
    remote->enableFolderTransfer(hasFeature(FeatureAvailability::DownloadFolders));
    connect(remote, &FilePanelController::sigPathValid, this, &FileManagerController::onRemotePathValid);
    // The requests were created with a null remote panel, and this fills it in before the panel's
    // drops, copies and pastes can reach them.
    m_requests->setRemotePanel(remote);
    connectRequests(remote, false);
    if (suspensionSupported())
        remote->setSessionButtonVisible(true);
    connect(remote, &FilePanelController::sigSessionButtonClicked, this,
            &FileManagerController::onSessionTerminateButtonClicked);

    m_transferManager->setServiceUrlGetter(relayAddressOf(m_job));
    m_transferManager->setProviders(m_localFileSys, fileSys);
}

// Needs a job, a live connection and an existing remote panel; initRemotePart checks all three
// before calling. The panel object stays the same, so its signals are not connected again: a
// second connect would run each slot twice per signal.
void FileManagerController::moveToNewConnection()
{
    const auto connection = m_job->connection();
    m_remoteConnection = connection;
    const auto fileSys = connection->getProvider<remote::filesys::FileSysProvider>();
    qInfo("File manager moves to the session's new connection");
    m_remotePanel->setProviders(fileSys, connection->getProvider<remote::sysinfo::SysInfoProvider>());
    m_remotePanel->setSessionButtonVisible(suspensionSupported());
    m_transferManager->setServiceUrlGetter(relayAddressOf(m_job));
    m_transferManager->moveToProviders(m_localFileSys, fileSys);
}

// ---- queries ----------------------------------------------------------------------------------

TransferManagerPanel* FileManagerController::transferManagerPanel() const
{
    return m_window->transferManagerPanel();
}

void FileManagerController::setServiceUrl(const QString& url)
{
    if (m_transferManager)
        m_transferManager->setServiceUrl(url);
}

bool FileManagerController::hasFeature(int feature) const
{
    return m_features && m_features->check(feature);
}

// A snapshot taken at the time of the call, so doConnected asks for it again to replace what the
// constructor stored. Apart from the job id the job's values are kept.
ConnectionJob::ConnectionJobInfo FileManagerController::localJobInfo() const
{
    ConnectionJob::ConnectionJobInfo info = m_job ? ConnectionJob::ConnectionJobInfo(*m_job) : ConnectionJob::ConnectionJobInfo();
    info.jobId = 0; // this computer's panel
    return info;
}

ConnectionJob::ConnectionJobProgress FileManagerController::jobProgress() const
{
    return m_job ? m_job->progress() : ConnectionJob::PROGRESS_NONE;
}

// True also means that the job and its connection are not null. The suspend and resume calls rely
// on this when they use the connection without a check of their own.
bool FileManagerController::suspensionSupported() const
{
    const auto connection = m_job ? m_job->connection() : nullptr;
    return connection && connection->isSuspensionSupported();
}

template <typename Step>
void FileManagerController::onRemotePanel(Step step)
{
    if (m_remotePanel)
        step(*m_remotePanel);
}

// ---- path validity ----------------------------------------------------------------------------

void FileManagerController::onLocalPathValid(bool valid)
{
    // The separator is sent with the first valid folder and the flag then stops repeats, so moving
    // between folders does not send it again.
    if (valid && !m_localSeparatorSent) {
        m_transferManager->setLocalPanelSeparator(m_localPanel->nativeSeparator());
        m_localSeparatorSent = true;
    }
    handlePathValid(valid && m_remotePanel && m_remotePanel->currentPathValid());
}

// Only the remote panel's own signal leads here, so that panel exists and can be used unchecked.
// The local panel is made in the constructor and is there as well.
void FileManagerController::onRemotePathValid(bool valid)
{
    if (valid && !m_remoteSeparatorSent) {
        m_transferManager->setRemotePanelSeparator(m_remotePanel->nativeSeparator());
        m_remoteSeparatorSent = true;
    }
    handlePathValid(valid && m_localPanel->currentPathValid());
}

void FileManagerController::handlePathValid(bool valid)
{
    // A listing can finish after the session was suspended or closed. Without this check, its
    // valid path would switch on the transfers that the state entry has just switched off.
    if (m_state != Connected || !m_remotePanel)
        return;
    // Each direction the host offers follows both panels' folders.
    if (hasFeature(FeatureAvailability::Download)) {
        // A download starts in the remote panel or is dropped on the local one, so both switches
        // move together; an upload mirrors this. If the host offers only Download and both folders
        // are valid, the remote panel can send and the local one takes drops, while the upload
        // switches stay untouched.
        m_remotePanel->enableTransfer(valid);
        m_localPanel->enableDrops(valid);
    }
    if (hasFeature(FeatureAvailability::Upload)) {
        m_localPanel->enableTransfer(valid);
        m_remotePanel->enableDrops(valid);
    }
}

// ---- connection states ------------------------------------------------------------------------

void FileManagerController::onConnectionProgress(ConnectionJob::ConnectionJobInfo, ConnectionJob::ConnectionJobProgress,
                                                 ConnectionJob::ConnectionJobProgress current)
{
    // Suspending and resuming are not entered from here but from the session button, before the
    // job reports the outcome.
    switch (current) {
    case ConnectionJob::PROGRESS_APPROVING: doApproving(); break;
    case ConnectionJob::PROGRESS_CONNECTED: doConnected(); break;
    case ConnectionJob::PROGRESS_SUSPENDED: doSuspended(); break;
    case ConnectionJob::PROGRESS_CLOSED: doClosed(); break;
    default: break; // connecting and resuming change nothing
    }
}

void FileManagerController::doInitializing()
{
    m_state = Initializing;
    m_window->doInitializing();
    m_transferManager->updateButtonsStates();
    onRemotePanel([](FilePanelController& remote) {
        remote.enableTransfer(false);
        remote.showInitializing();
    });
    m_localPanel->enableTransfer(false);
}

void FileManagerController::doApproving()
{
    // The state is set before the other steps, here and in the other entries, so that a
    // currentState() call made during them already sees the new value.
    m_state = Approving;
    m_window->doApproving();
    m_transferManager->updateButtonsStates();
    onRemotePanel([](FilePanelController& remote) {
        remote.enableTransfer(false);
        remote.showApproving();
    });
    m_localPanel->enableTransfer(false);
}

void FileManagerController::doConnected()
{
    // Must come before handlePathValid below, which does nothing in another state.
    m_state = Connected;
    // Runs before all other remote steps, since they use m_remotePanel without a check.
    initRemotePart();
    m_remotePanel->enableControlElements(hasFeature(FeatureAvailability::FileOperations));
    m_remotePanel->enableMultipleItemsDeletion(hasFeature(FeatureAvailability::MultipleItemsDeletion));
    m_remotePanel->setPanelConnected();
    m_window->doConnected();
    if (m_job)
        m_transferManager->setJobInfo(*m_job);
    m_transferManager->updateButtonsStates();
    // Runs on every connected report, so after a suspension or a new connection the remote folder
    // is listed again.
    m_remotePanel->initiateFetching();
    if (m_job)
        m_remotePanel->setJobInfo(ConnectionJob::ConnectionJobInfo(*m_job));
    m_localPanel->setJobInfo(localJobInfo());
    // Send and Receive follow both folders: the remote one may still be listed.
    handlePathValid(m_localPanel->currentPathValid() && m_remotePanel->currentPathValid());
    // Comes last, when the providers, the relay address and the job's details are in place. It
    // runs on the first connection as well as after a suspension.
    m_transferManager->resumeAll();
}

void FileManagerController::doSuspending()
{
    m_state = Suspending;
    m_window->doSuspending();
    onRemotePanel([](FilePanelController& remote) {
        remote.enableTransfer(false);
        remote.showSuspending(QString());
    });
    m_localPanel->enableTransfer(false);
    m_transferManager->updateButtonsStates();
    // Suspended once every transfer is paused: at once when none runs.
    connect(m_transferManager.get(), &TransferManagerController::sigAllTransfersArePaused, this,
            &FileManagerController::onAllTransfersArePaused, Qt::UniqueConnection);
    m_closeGuard->terminateSheduledClose();
    // Must follow the connect above: if nothing is running, the signal can come during this call
    // and would be missed. The unique connection keeps a second click on the session button from
    // adding another one.
    m_transferManager->pauseAll();
}

void FileManagerController::onAllTransfersArePaused()
{
    // Works once per request. If it stayed connected, a later pause of all transfers would suspend
    // the session without anyone asking for it.
    disconnect(m_transferManager.get(), &TransferManagerController::sigAllTransfersArePaused, this,
               &FileManagerController::onAllTransfersArePaused);
    qDebug("All active transfers were paused.");
    // Checked again because time may have passed since the click. If the session closed while the
    // transfers were pausing, the progress is no longer connected and nothing is suspended.
    if (jobProgress() == ConnectionJob::PROGRESS_CONNECTED && suspensionSupported())
        m_job->connection()->suspend();
}

// Dropping a pending wait first matters for the next connection: a wait left over would pass the
// connected check after a resume and suspend the session again.
void FileManagerController::doSuspended()
{
    // The session may have been suspended before every transfer paused.
    disconnect(m_transferManager.get(), &TransferManagerController::sigAllTransfersArePaused, this,
               &FileManagerController::onAllTransfersArePaused);
    m_state = Suspended;
    m_transferManager->suspendAll();
    m_window->doSuspended();
    onRemotePanel([](FilePanelController& remote) {
        remote.enableTransfer(false);
        remote.showSuspended(QString());
    });
    m_localPanel->enableTransfer(false);
}

// Shows the waiting state only; the caller asks the connection to resume. Transfers stay off until
// a connected report leads to doConnected.
void FileManagerController::doResuming()
{
    m_state = Resuming;
    m_transferManager->updateButtonsStates();
    m_window->doResuming();
    onRemotePanel([](FilePanelController& remote) {
        remote.enableTransfer(false);
        remote.showResuming();
    });
    m_localPanel->enableTransfer(false);
}

void FileManagerController::onSessionTerminateButtonClicked(bool)
{
    // Decides by the job's progress and not by m_state, so a click during approval, or with no job
    // at all, falls through to the default and does nothing.
    switch (jobProgress()) {
    case ConnectionJob::PROGRESS_CONNECTED:
        doSuspending();
        break;
    case ConnectionJob::PROGRESS_SUSPENDED:
        if (suspensionSupported()) {
            doResuming();
            m_job->connection()->resume();
        }
        break;
    default:
        break;
    }
}

void FileManagerController::doClosed()
{
    // A missing job is treated like a session that ended with OK. The result decides the state,
    // the code given to the transfers and the text shown.
    const SessionClosing closing = sessionClosing(m_job ? m_job->sessionError() : remote::proto::OK);
    // The cast checks nothing, so the number has to be one of the ConnectionState values, such as
    // 0 for Closed or 7 for Failed.
    m_state = ConnectionState(closing.state);
    m_transferManager->terminateAll(closing.transferCode);
    m_localPanel->enableTransfer(false);
    if (m_remotePanel) {
        // The text goes over the remote list; the window only shows the state.
        if (closing.shownAsClosed) {
            m_window->doClosed(QStringLiteral(""));
            m_remotePanel->showClosed(closing.text);
        } else {
            m_window->doError(QStringLiteral(""));
            m_remotePanel->showError(closing.text);
        }
        m_remotePanel->setConnected(false);
        return;
    }
    // Never connected: the window shows the text itself.
    if (closing.shownAsClosed)
        m_window->doClosed(closing.text);
    else
        m_window->doError(closing.text);
    // The Download button otherwise follows the remote panel's signal, and here no such panel
    // exists, so it is switched off directly. Upload follows the local panel, disabled above.
    m_window->setDownloadBtnEnabled(false);
}

// Only asks the job to stop. The window and the panels keep their state until the job's closed
// report leads to doClosed.
void FileManagerController::onCancelConnection()
{
    if (m_job)
        m_job->stop(remote::proto::OK);
}

void FileManagerController::doCloseWindow()
{
    m_window->accept();
}

// ---- transfer requests ----------------------------------------------------------------------

void FileManagerController::connectRequests(FilePanelController* panel, bool local)
{
    // The requests object is also the context of these connections, so Qt drops them when it is
    // destroyed and the captured raw pointer is not used afterwards. Call this once per panel, or
    // each drop, copy and paste would be requested twice.
    connect(panel, &FilePanelController::dragDropped, m_requests,
            [requests = m_requests, local](const QString& dir) { requests->onDragDrop(local, dir); });
    connect(panel, &FilePanelController::sigFilesCopy, m_requests,
            [requests = m_requests, local] { requests->onFilesCopy(local); });
    connect(panel, &FilePanelController::sigFilesPaste, m_requests,
            [requests = m_requests, local] { requests->onFilesPaste(local); });
}
