#pragma once

#include "filemanager/controller/SessionBtnController.h"
#include "jobs/core/ConnectionJob.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/services/sysinfo/SysInfoProvider.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>

class FileExplorerDataModel;
class FileExplorerFilterModel;
class FileManager;
class FilesManagerPanel;
class MultipleEraseController;

// Drives one panel of the file manager window over the file-system and
// system-information providers of its side: start-up (machine name, roots,
// first folder), navigation with a back history of 20, listings and their
// results (only the answer to the last request counts; re-listings of the
// shown folder fold into one), the waiter after 500 ms, the selection kept
// across re-listings, the selection line and the enabled state of every
// control, drag feedback and the connection-state display.
// GUI thread only; results that arrive after it is gone are dropped.
class FilePanelController : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr size_t kBackHistoryLimit = 20;
    static constexpr int kWaiterDelayMs = 500;
    // A result overtaken by re-listing requests is still shown when its
    // request is this old and this many requests were folded into it.
    static constexpr qint64 kStaleResultShownAfterMs = 2000;
    static constexpr quint64 kStaleResultShownAfterFolds = 4;

    // The error dialog of a failed file operation.
    struct ErrorMessage
    {
        QString header;
        QString description;
        bool refreshNeeded = false; // the list no longer matches the folder
    };
    static ErrorMessage errorMessageFileDelete(const remote::base::Error& err);
    static ErrorMessage errorMessageFileRename(const remote::base::Error& err);
    static ErrorMessage errorMessageMakeDir(const remote::base::Error& err);
    static void showErrorMessage(const ErrorMessage& message);

    // The panel is not owned. Either provider may be empty (a session that
    // offers no such service): no call is made on it.
    FilePanelController(const std::shared_ptr<remote::filesys::FileSysProvider>& fileSysProvider,
                        const std::shared_ptr<remote::sysinfo::SysInfoProvider>& sysInfoProvider,
                        FilesManagerPanel* panel, QObject* parent = nullptr);
    ~FilePanelController() override;

    // The session's new connection: its providers serve the panel from now
    // on; the next initiateFetching() lists the folder shown before.
    void setProviders(const std::shared_ptr<remote::filesys::FileSysProvider>& fileSysProvider,
                      const std::shared_ptr<remote::sysinfo::SysInfoProvider>& sysInfoProvider);
    void initiateFetching();
    // Re-lists the current folder without the waiter.
    void refresh();
    QString currentPath() const { return m_currentPath; }
    QString nativeSeparator() const { return m_separator; }
    bool currentPathValid() const { return !m_currentPath.isEmpty(); }
    bool isCurrentPathCaseSensitive() const { return m_caseSensitive; }
    FileExplorerDataModel* getModel() const { return m_dataModel; }
    FileExplorerFilterModel* getFilterModel() const { return m_filterModel; }
    // The selected entries in row order, without "..".
    remote::filesys::FileList selectedItems() const;

    void enableTransfer(bool on);
    void enableFolderTransfer(bool on) { m_folderTransferEnabled = on; }
    void enableMultipleItemsDeletion(bool on) { m_multipleItemsDeletion = on; }
    void enableControlElements(bool allowed);
    void enableDrops(bool on);
    void enableBack(bool on);

    // The connection state shown over the panel.
    void setConnected(bool connected);
    void setPanelConnected();
    void showInitializing();
    void showApproving();
    void showSuspending(const QString& text);
    void showSuspended(const QString& text);
    void showResuming();
    void showClosed(const QString& text);
    void showError(const QString& text);
    void setSessionButtonVisible(bool visible);

    // A file operation holds listings back from its confirmation to its result.
    void startFetchBlockingOperation();
    void completeFetchBlockingOperation(bool refresh);
    bool isFetchBlocked() const;
    void handleChanged();

    // The job's device and session, named in the audit records; a job id of
    // 0 marks this computer's panel.
    void setJobInfo(const ConnectionJob::ConnectionJobInfo& info) { m_jobInfo = info; }
    const ConnectionJob::ConnectionJobInfo& jobInfo() const { return m_jobInfo; }

    // Audit records and log-collector events of completed file operations.
    void logFileDelete(const QString& path, const remote::base::Error& error, bool isDir);
    void logFileRename(const QString& srcPath, const QString& dstPath, const remote::base::Error& error,
                       bool overwrite, bool isDir);
    void logMakeDir(const QString& path, const remote::base::Error& error);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    bool isWaiting() const { return m_waiting; }
    quint64 lastRequestId() const { return m_lastRequestId; }
    const std::deque<QString>& backHistory() const { return m_backHistory; }

signals:
    void sigPathValid(bool valid);
    void dragDropped(QString dir);
    void sigFilesCopy();
    void sigFilesPaste();
    void sigSessionButtonClicked(bool checked);
    void sigAppropriateButtonEnabledChanged(bool value);
    void sigAppropriateButtonToolTipChanged(QString text);

public slots:
    void logAliasChanged(const QString& path, const QString& oldAlias, const QString& newAlias);

private slots:
    void onDelete();
    void onRename(const QString& originalName, const QString& targetName);
    void onMakeDir(const QString& name);
    void onFileDeleteResultOccured(const QString& path, const remote::filesys::Error& err, bool isDir);
    void onFileRenameResultOccured(const QString& srcPath, const QString& dstPath, const remote::filesys::Error& err,
                                   bool overwrite, bool isDir);
    void onMakeDirResultOccured(const QString& path, const remote::filesys::Error& err);
    void onMultipleItemsErasingResult();
    void onGoToDir(const QString& name);
    void onGoToPath(const QString& path);
    void onGoUp();
    void onGoHome();
    void onGoBack();
    void onPathComboChanged(int index);
    void onPanelRefresh();
    void onSelectionChanged();
    void onCurrentChanged(const QModelIndex& index);
    void onDragMoved(const QModelIndex& index);
    void onDragLeft();
    void onDragDropped(const QModelIndex& index);
    void onFilesFetchResult(const QString& queryPath, qulonglong id, const remote::filesys::FileListResponse& result,
                            const remote::filesys::Error& err);
    void onRootObtained(const remote::filesys::VolumeList& volumes, const remote::filesys::Error& err);
    void onFetchUnblocked();

private:
    void makeFileManager();
    void onSystemInfoResultOccured(const remote::sysinfo::SystemInfo& info, const remote::base::Error& err);
    void onInitialRootObtained(const remote::filesys::VolumeList& volumes, const remote::filesys::Error& err);
    // The roots of the side, or the no-drive text without a provider.
    void requestRoots(std::function<void(const remote::filesys::VolumeList&, const remote::filesys::Error&)> then);
    // False (and the no-drive text) for an error or no roots; else shows them.
    bool acceptRoots(const remote::filesys::VolumeList& volumes, const remote::filesys::Error& err);
    // Takes the separator and the roots over and lists the system volume.
    void adoptRoots(const remote::filesys::VolumeList& volumes);
    void showState(bool disabledPartly, bool hideSessionButton, bool sessionReady,
                   const std::function<void()>& showOnPanel);
    void goToDir(QString path, bool refresh, bool force, bool skipHistory);
    void updateBackHistory(const QString& newPath, const QString& previousPath);
    void setRootDirs(const remote::filesys::VolumeList& volumes);
    void learnSeparator(const QString& separator);
    void handleNoDrives();
    void onNoData(const QString& text);
    void cleanOnFetchingError();
    void successfulFetchingAfterError();
    void showListing(const remote::filesys::FileListResponse& result);
    void startWaiting();
    void stopWaiting();
    void enableElements(bool enabled);
    void doEnableControlElements(bool on);
    void saveSelection();
    void clearRestoreInfo();
    void restore();
    void emitDefaultToolTip();
    // The entry of the panel's (sorted) index, or null.
    const remote::filesys::File* entryOf(const QModelIndex& viewIndex) const;
    QString joined(const QString& path, const QString& name) const;
    // The common end of an operation's result; false when nothing more is to be done.
    bool operationResultShown(const remote::base::Error& err, const ErrorMessage& message);
    bool isRemote() const { return m_jobInfo.jobId != 0; }

    std::shared_ptr<remote::filesys::FileSysProvider> m_fileSysProvider;
    std::shared_ptr<remote::sysinfo::SysInfoProvider> m_sysInfoProvider;
    FileManager* m_fileManager = nullptr;
    FileExplorerDataModel* m_dataModel = nullptr;
    FileExplorerFilterModel* m_filterModel = nullptr;
    QPointer<FilesManagerPanel> m_panel;
    std::deque<QString> m_backHistory;
    QString m_currentPath;
    QString m_requestedPath;
    bool m_lastFetchFailed = false;
    bool m_rootsRefreshRequested = false;
    QString m_currentRoot;
    QString m_separator;
    remote::filesys::VolumeList m_rootDirs;
    bool m_disconnected = false;
    bool m_waiting = false;
    bool m_elementsEnabled = true;
    bool m_controlElementsAllowed = false;
    bool m_controlElementsEnabled = false;
    bool m_deleteBlocked = true;
    bool m_renameBlocked = true;
    bool m_backEnabled = false;
    bool m_homeAllowed = false;
    bool m_upAllowed = false;
    bool m_transferEnabled = false;
    bool m_folderTransferEnabled = false;
    bool m_atRoot = false;
    bool m_caseSensitive = false;
    QTimer m_waiterTimer;
    std::unordered_set<QString> m_savedSelection;
    QString m_currentItemName;
    int m_currentItemColumn = 0;
    quint64 m_lastRequestId = ~quint64(0);
    bool m_fetching = false;
    bool m_fetchBlocked = false;
    bool m_refreshPending = false;
    quint64 m_pendingRefreshCount = 0;
    qint64 m_fetchStartedMs = 0;
    bool m_multipleItemsDeletion = false;
    std::shared_ptr<MultipleEraseController> m_eraseController;
    // The provider the running deletion talks to, kept until its end was
    // handled: a move to a new connection must not leave it dangling.
    std::shared_ptr<remote::filesys::FileSysProvider> m_eraseProvider;
    ConnectionJob::ConnectionJobInfo m_jobInfo;
    std::unique_ptr<SessionBtnController> m_sessionBtnController;
    Clock m_clock;
};
