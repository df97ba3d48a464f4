#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FileSysProvider.h"
#include "transfer/controller/StateCounter.h"
#include "transfer/controller/TransferFeatureSet.h"
#include "transfer/controller/TransferPaneHost.h"
#include "transfer/controller/TransferQuestionAsker.h"
#include "transfer/queue/TransferInfo.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/ServiceUrlGetter.h"
#include "transfer/table/QueuedTabModel.h"
#include "transfer/table/QueuedTabProxyModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class CheckBoxHeader;
class QTableView;
class TransferManagerPanel;
class TransferSearchPanel;

// The transfer pane of one file manager window: owns the queue (over the
// relay provider), the rows of the table with their model and proxy, and
// wires them to the pane. Queue signals are gathered into one
// synchronisation per turn of the event loop (progress at most once a
// second, while a row is In progress); conflicts are asked one at a time
// through the window's question asker; the pane's buttons act on the
// checked rows. Set-up order: feature set, relay address and getter, then
// setProviders, then setJobInfo. GUI thread only.
class TransferManagerController : public QObject, public std::enable_shared_from_this<TransferManagerController>
{
    Q_OBJECT
public:
    using Tokens = QList<unsigned long long>;

    // One file or folder the window queues.
    struct TransferItem
    {
        TransferType type = TransferType::Download;
        QString destinationPath;
        QString sourcePath;
        QString destinationFolder; // shown by the destination panel when queued
        QString sourceFolder;      // shown by the source panel when queued
        remote::filesys::File file;
        qint32 conflictResolution = conflictresolution::None; // the window's answer about existing items
        bool overwrite = false;
    };

    // What a queue signal changed in a row, not yet shown.
    struct ChangedTransferInfo
    {
        QPointer<const TransferTask> task;
        bool progressChanged = false;
        bool totalSizeChanged = false;
        bool destinationChanged = false;
    };

    // `host` must outlive the controller.
    static std::shared_ptr<TransferManagerController> create(TransferPaneHost* host);
    ~TransferManagerController() override;

    void setFeatureAvailability(std::shared_ptr<const TransferFeatureSet> features);
    void setQuestionAsker(TransferQuestionAsker* asker) { m_asker = asker; }
    void setServiceUrl(const QString& url) { m_serviceUrl = url; }
    void setServiceUrlGetter(std::unique_ptr<ServiceUrlGetter>&& getter) { m_serviceUrlGetter = std::move(getter); }
    void setLocalPanelSeparator(const QString& separator) { m_localSeparator = separator; }
    void setRemotePanelSeparator(const QString& separator) { m_remoteSeparator = separator; }
    // Once: a later call changes nothing.
    void setProviders(const std::shared_ptr<remote::filesys::FileSysProvider>& local,
                      const std::shared_ptr<remote::filesys::FileSysProvider>& remote);
    // The session's new connection: a new queue over its providers (set the
    // getter again first). What still ran over the old one ends as failed;
    // the rows stay and can be restarted.
    void moveToProviders(const std::shared_ptr<remote::filesys::FileSysProvider>& local,
                         const std::shared_ptr<remote::filesys::FileSysProvider>& remote);
    void setJobInfo(const ConnectionJob& job);

    void start(const std::vector<TransferItem>& items);
    bool amongUnfinished(TransferType type, const QString& source, const QString& destination) const;

    bool hasOngoingTransfers() const;
    bool hasQueuedTransfers() const { return !m_unfinished.isEmpty(); }
    int getFailedTransfers() const;
    int getPausedTransfers() const { return m_counter[TransferState::Paused]; }
    bool hasPausableTransfers() const;
    bool hasResumingTransfers() const { return m_counter[TransferState::Resuming] > 0; }
    bool isPauseButtonAvaillable() const { return hasFeature(TransferFeatureSet::PauseTransfers); }

    void updateShowFlags(QueuedPanelShow flag, bool on) { m_proxy->updateShowFlags(flag, on); }
    QueuedTabModel* tableModel() const { return m_model.get(); }
    QueuedTabProxyModel* proxyModel() const { return m_proxy.get(); }
    // The rows by id; read only.
    const TransferInfoMap& rows() const { return *m_rows; }
    bool periodicUpdateRunning() const { return m_periodicTimer.isActive(); }

public slots:
    void synchronize();
    void stopAll();
    void terminateAll(remote::base::ErrorCode code);
    void suspendAll();
    void pauseAll();
    void resumeAll();
    void restart_resume();
    void remove();
    void clear();
    void stop();
    void pause();
    void updateButtonsStates();

signals:
    void sigTargetUpdateRequired(TransferType type, QString targetDir);
    void sigSourceUpdateRequired(TransferType type, QString sourceDir);
    void sigSuccessfulFileTransfersChanged(int count);
    void sigFailedFileTransfersChanged(int count);
    void sigPendingItemsChanged(int count);
    void sigNoMoreActiveItemsLeft();
    void sigActionsAvailabilityChanged(bool isConnected, bool enableStop, bool enableRestart, bool enablePause,
                                       bool hasItems);
    void sigAllTransfersArePaused();

protected slots:
    void onStateChanged(const TransferTask& task);
    void onProgress(const TransferTask& task);
    void onTotalSizeChanged(const TransferTask& task);
    void onDestinationPathChanged(const TransferTask& task);
    void onPeriodicUpdate();
    void onHandleConfirmationQueue();
    void onQueuedFilterButtonToggled(bool checked);
    void onSuccessfulFilterButtonToggled(bool checked);
    void onFailedButtonToggled(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TransferManagerController(TransferPaneHost* host);

    void initUi();
    void selectDefaultSortableColumn();
    void resize();
    void resetChecked();
    // The operation on the checked rows, then the header unchecked; nothing
    // without a checked row.
    void onCheckedRows(void (TransferManagerController::*operation)(const Tokens&));
    template <typename Chosen>
    Tokens unfinishedWhere(Chosen chosen) const;
    bool hasFeature(int feature) const;
    void needSynchronize();

    // Operations on lists of ids.
    void stop(const Tokens& ids);
    void pause(const Tokens& ids);
    void restart_resume(const Tokens& ids);
    void doRestart(const Tokens& ids);
    void remove(const Tokens& ids);
    void dropAll(const remote::base::ErrorCode& code);

    // Synchronisation.
    ChangedTransferInfo& tryEmplaceChanged(const TransferTask& task);
    // `synchronised`: the rows the changes were applied to.
    bool synchronizeData(QueuedTabModel::ChangeMap& changes, Tokens& synchronised);
    void synchronizeItem(ChangedTransferInfo& change, TransferInfo& row, QueuedTabModel::ChangeMap& changes);
    void updateProgress(const ChangedTransferInfo& change, TransferInfo& row);
    bool syncRemoved();
    void notify();
    void setPeriodicTimer(bool on);
    void getCurrentItemIndex(int& row, int& column, unsigned long long& id) const;
    void setCurrentItemIndex(int row, int column, const unsigned long long& id);
    void updateItemToSelect();
    TransferInfo* rowOf(unsigned long long id) const;
    // A row changes state: the counts follow.
    void moveState(TransferInfo& row, TransferState state);

    // Questions.
    void handleConfirmation(const QPointer<const TransferTask>& task);
    void dropConfirmationDialogs();

    std::shared_ptr<TransferManager> m_queue;
    TransferInfoStore m_rows;
    QHash<unsigned long long, ChangedTransferInfo> m_changed;
    QHash<unsigned long long, QPointer<const TransferTask>> m_unfinished;
    QSet<unsigned long long> m_removed;
    Tokens m_inserted;
    std::unique_ptr<QueuedTabModel> m_model;
    std::unique_ptr<QueuedTabProxyModel> m_proxy;
    TransferPaneHost* m_host = nullptr;
    QPointer<TransferManagerPanel> m_panel;
    QPointer<QTableView> m_table;
    QPointer<TransferSearchPanel> m_searchPanel;
    QPointer<CheckBoxHeader> m_header;
    std::deque<std::pair<unsigned long long, QPointer<const TransferTask>>> m_confirmations;
    TransferQuestionAsker* m_asker = nullptr;
    bool m_questionOpen = false;
    std::shared_ptr<const TransferFeatureSet> m_features;
    QTimer m_syncTimer;
    QTimer m_periodicTimer;
    QTimer m_confirmationTimer;
    QString m_localSeparator;
    QString m_remoteSeparator;
    QString m_serviceUrl;
    std::unique_ptr<ServiceUrlGetter> m_serviceUrlGetter;
    StateCounter<TransferState, int> m_counter;
    std::optional<unsigned long long> m_selectionTarget;
    bool m_waitForPause = false;
};
