/*
 * Keeps the transfer table and its buttons in step with the queue that moves the files. Signals
 * from the queue mark a token in m_changed; synchronize() later carries the marks into the rows,
 * the counts per state, the model and the pane's signals. Button clicks go the other way: the
 * chosen tokens are filtered by state and handed to the queue, whose signals bring back the
 * outcome. Comparing the size of m_unfinished with the counts tells whether everything is paused.
 * Conflicts line up in m_confirmations and are asked about one at a time. setProviders() must come
 * before start().
 */
#include "transfer/controller/TransferManagerController.h"

#include "transfer/TransferHelpers.h"
#include "transfer/controller/TransferQuestions.h"
#include "transfer/pane/CheckBoxHeader.h"
#include "transfer/pane/TransferManagerPanel.h"
#include "transfer/pane/TransferSearchPanel.h"
#include "transfer/relay/TransferManagerProviderRelay.h"

#include <QDateTime>
#include <QEvent>
#include <QLoggingCategory>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcPane, "kv.transfer.pane")

using S = TransferState;
using Columns = QueuedTabModel::Columns;

constexpr int kPeriodicUpdateMs = 1000;
constexpr int kProgressRefreshMs = 500;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Relies on the numeric order of the states: 0 (Pending) to 8 (Finishing) pass, Paused and
// Conflict among them, while 9 to 11 are the finished ones. A new unfinished state needs a number
// below Finishing to be stopped with the others.
bool upToFinishing(S state)
{
    return qint32(state) <= qint32(S::Finishing);
}

// Widens `column` to its header and to each of `texts` in a cell, whose text
// the view insets by the focus frame's margin on each side.
void widenToFit(QTableView* table, int column, const QStringList& texts = {})
{
    // A focus margin of 2 pixels, for example, gives 2 * (2 + 1) = 6 pixels.
    const int inset = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // Starts from the present width, so a column is widened or left alone, never narrowed.
    int width = std::max(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column));
    for (const QString& text : texts)
        width = std::max(width, table->fontMetrics().horizontalAdvance(text) + inset);
    table->setColumnWidth(column, width);
}

QStringList stateTexts()
{
    QStringList texts;
    for (int state = int(S::Pending); state <= int(S::Error); ++state)
        texts << QueuedTabModel::statusStr(S(state));
    return texts;
}

// A task that is gone counts as Pending where the queued ones are chosen.
S stateOf(const QPointer<const TransferTask>& task)
{
    // The pointer turns null when the task is destroyed. pause() and pauseAll() therefore still
    // hand such a token to the queue, while stop(), stopAll() and resumeAll() test the pointer and
    // pass over it.
    return task ? task->state() : S::Pending;
}

} // namespace

// ---- construction ---------------------------------------------------------------------------

std::shared_ptr<TransferManagerController> TransferManagerController::create(TransferPaneHost* host)
{
    // The controller has to be owned by a shared_ptr: handleConfirmation() takes weak_from_this(),
    // which is expired from the start for an object without such an owner, and the user's answer
    // would then be dropped.
    return std::shared_ptr<TransferManagerController>(new TransferManagerController(host));
}

// The model holds the rows weakly and the proxy a plain pointer to the model, so the controller's
// own members keep both alive. Only the six states listed for the counter are counted; moves into
// or out of Pending, InProgress or Conflict change nothing on that side.
TransferManagerController::TransferManagerController(TransferPaneHost* host)
    : m_rows(std::make_shared<TransferInfoMap>())
    , m_model(std::make_unique<QueuedTabModel>(std::weak_ptr<const TransferInfoMap>(m_rows)))
    , m_proxy(std::make_unique<QueuedTabProxyModel>(m_model.get()))
    , m_host(host)
    , m_counter({S::Error, S::Canceled, S::Completed, S::Paused, S::Pausing, S::Resuming})
{
    // qFatal() ends the program, so m_host is used unchecked from here on. The panel and the table
    // may be missing, and their uses test for it.
    if (!m_host)
        qFatal("mainController = null");
    m_panel = m_host->transferManagerPanel();
    if (m_panel) {
        m_table = m_panel->fileTransferTable();
        m_searchPanel = m_panel->searchPanel();
    }
    // With an interval of 0 the timer fires once control is back in the event loop, so a burst of
    // signals ends in a single synchronisation.
    m_syncTimer.setInterval(0);
    m_syncTimer.setSingleShot(true);
    connect(&m_syncTimer, &QTimer::timeout, this, &TransferManagerController::synchronize);
    m_periodicTimer.setInterval(kPeriodicUpdateMs);
    connect(&m_periodicTimer, &QTimer::timeout, this, &TransferManagerController::onPeriodicUpdate);
    // Questions open from the event loop and not from within synchronize(), where a modal dialog
    // would hold up a pass whose marks are only half applied.
    m_confirmationTimer.setInterval(0);
    m_confirmationTimer.setSingleShot(true);
    connect(&m_confirmationTimer, &QTimer::timeout, this, &TransferManagerController::onHandleConfirmationQueue);
    initUi();
}

TransferManagerController::~TransferManagerController()
{
    if (m_table)
        m_table->removeEventFilter(this);
    // The proxy goes with the controller, so a table that lives on must let go of it. A table that
    // shows another model by now is left as it is.
    if (m_table && m_table->model() == m_proxy.get())
        m_table->setModel(nullptr);
    // The queue's tasks signal while they go; nothing is to be shown any more.
    if (m_queue)
        m_queue->disconnect(this);
}

void TransferManagerController::initUi()
{
    using Self = TransferManagerController;
    if (m_panel) {
        connect(this, &Self::sigActionsAvailabilityChanged, m_panel, &TransferManagerPanel::onActionsAvailabilityChanged);
        connect(m_panel, &TransferManagerPanel::sigSuccessfulFilterButtonToggled, this,
                &Self::onSuccessfulFilterButtonToggled);
        connect(m_panel, &TransferManagerPanel::sigQueuedFilterButtonToggled, this, &Self::onQueuedFilterButtonToggled);
        connect(m_panel, &TransferManagerPanel::sigFailedButtonToggled, this, &Self::onFailedButtonToggled);
        connect(this, &Self::sigFailedFileTransfersChanged, m_panel, &TransferManagerPanel::onFailedFileTransfersChanged);
        connect(this, &Self::sigSuccessfulFileTransfersChanged, m_panel,
                &TransferManagerPanel::onSuccessfulFileTransfersChanged);
        connect(this, &Self::sigPendingItemsChanged, m_panel, &TransferManagerPanel::onPendingItemsChanged);
        connect(m_panel, &TransferManagerPanel::sigClearButtonClicked, this, [this] { clear(); });
        // The lambdas pick the overload without arguments, which takes the checked rows; stop,
        // restart_resume and pause have a second one that takes tokens.
        connect(m_panel, &TransferManagerPanel::sigStopButtonClicked, this, [this] { stop(); });
        connect(m_panel, &TransferManagerPanel::sigRestartButtonClicked, this, [this] { restart_resume(); });
        connect(m_panel, &TransferManagerPanel::sigPauseButtonClicked, this, [this] { pause(); });
    }
    if (!m_table)
        return;
    m_table->setModel(m_proxy.get());
    m_table->installEventFilter(this);
    // The header keeps the column widths and has sections only with a model behind it. The model
    // and this header must therefore be in place before any width is set below.
    m_header = new CheckBoxHeader(Qt::Horizontal, m_table);
    m_table->setHorizontalHeader(m_header);
    m_table->verticalHeader()->hide();
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(true);
    m_header->setSortIndicatorShown(true);
    m_table->setSortingEnabled(true);
    // Below the narrowest column (the icons), which a style's default would widen.
    m_header->setMinimumSectionSize(20);

    // The time text is cut at 130 pixels in larger fonts: as wide as it is.
    m_table->ensurePolished();
    // Measured after the table is polished, when its style's font applies. The 16 pixels are room
    // around the text: a text of 120 pixels makes the column 136 wide, one of 100 would need 116
    // and gets the minimum of 130.
    const int timeWidth = m_table->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 16;
    m_table->setColumnWidth(Columns::Time, std::max(130, timeWidth));
    m_table->setColumnWidth(Columns::Check, 32);
    m_table->setColumnWidth(Columns::Direction, 25);
    m_table->setColumnWidth(Columns::StatusIcon, 25);
    m_table->setColumnWidth(Columns::Progress, 120);
    m_table->setColumnWidth(Columns::Size, 90);
    m_table->setColumnWidth(Columns::Speed, 90);
    m_table->setColumnWidth(Columns::Status, 96);
    // The widths fit the English texts; longer words of another language
    // widen their columns instead of being cut.
    widenToFit(m_table, Columns::Status, stateTexts());
    // These columns have no fixed list of texts to measure, so only their headers can widen them.
    for (const int column : {Columns::Size, Columns::Speed, Columns::Progress, Columns::Time})
        widenToFit(m_table, column);
    // resize() hands out the spare width itself; a stretched last section would take it first.
    m_header->setStretchLastSection(false);
    selectDefaultSortableColumn();
    m_table->setWordWrap(false);

    connect(m_header, &CheckBoxHeader::sigChecked, m_proxy.get(), &QueuedTabProxyModel::checkAll);
    connect(m_proxy.get(), &QueuedTabProxyModel::itemChecked, this, &Self::updateButtonsStates);
    connect(m_model.get(), &QueuedTabModel::itemChecked, this, &Self::updateButtonsStates);

    if (m_searchPanel) {
        connect(m_searchPanel, &TransferSearchPanel::filterTextChanged, this, [this] {
            // isVisibleTo() asks whether the search panel would show if the pane did. Hiding the
            // whole window thus keeps the filter in force, while a closed search panel filters
            // nothing.
            m_proxy->setFilterString(m_searchPanel->isVisibleTo(m_panel) ? m_searchPanel->filterText() : QString());
        });
        connect(m_searchPanel, &TransferSearchPanel::visibleChanged, this, [this] {
            // isHidden() is true only for a panel hidden itself, not for one that vanishes with
            // its parent, so the typed text outlives a hidden window.
            if (m_searchPanel->isHidden())
                m_searchPanel->setFilterText(QString());
        });
    }
}

void TransferManagerController::selectDefaultSortableColumn()
{
    if (!m_header || !m_table)
        return;
    m_header->setSortIndicator(Columns::Time, Qt::AscendingOrder);
    m_table->sortByColumn(Columns::Time, Qt::AscendingOrder);
}

bool TransferManagerController::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class answers false, and the table goes on to handle
    // its resize as usual.
    if (watched == m_table && event->type() == QEvent::Resize)
        resize();
    return QObject::eventFilter(watched, event);
}

// Source and Destination share what the other eight columns leave. With a frame of 1000 pixels and
// the starting widths, 32 + 25 + 25 + 130 + 120 + 96 + 90 + 90 = 608, there are 392 left, 196 for
// each.
void TransferManagerController::resize()
{
    if (!m_table)
        return;
    int width = m_table->frameRect().width();
    QScrollBar* bar = m_table->verticalScrollBar();
    bar->setTracking(true);
    // A visible scroll bar costs the auto-scroll margin and one pixel more: with a margin of 16,
    // 17 pixels go, and 375 are left of the 392 above.
    if (bar->isVisible())
        width -= m_table->autoScrollMargin() + 1;
    for (const int column : {Columns::Check, Columns::StatusIcon, Columns::Direction, Columns::Time, Columns::Progress,
                             Columns::Status, Columns::Size, Columns::Speed})
        width -= m_table->columnWidth(column);
    m_table->setColumnWidth(Columns::Source, int(width * 0.5));
    // Taken from the width Source really got, so the rounding lands here: of 375 pixels Source
    // gets 187 and Destination 188.
    m_table->setColumnWidth(Columns::Destination, width - m_table->columnWidth(Columns::Source));
}

// ---- set-up ---------------------------------------------------------------------------------

bool TransferManagerController::hasFeature(int feature) const
{
    // Without a feature set every feature counts as missing.
    return m_features && m_features->check(feature);
}

// Call this before setProviders(), which reads the pause feature once while it builds the relay. A
// later change reaches the pause button and the questions, but not that relay.
void TransferManagerController::setFeatureAvailability(std::shared_ptr<const TransferFeatureSet> features)
{
    m_features = std::move(features);
    if (m_features)
        updateButtonsStates();
}

void TransferManagerController::setProviders(const std::shared_ptr<remote::filesys::FileSysProvider>& local,
                                             const std::shared_ptr<remote::filesys::FileSysProvider>& remote)
{
    // With a queue in place a second call changes nothing, and the new providers are not used. The
    // service URL and its getter must be set beforehand too, since they are handed to the relay
    // here, the getter by move.
    if (m_queue)
        return;
    auto relay = std::make_shared<TransferManagerProviderRelay>(local, remote,
                                                                hasFeature(TransferFeatureSet::PauseTransfers));
    relay->setServiceUrl(m_serviceUrl);
    relay->setServiceUrlGetter(std::move(m_serviceUrlGetter));
    relay->setProgressRefreshTimeout(kProgressRefreshMs);
    m_queue = std::make_shared<TransferManager>(std::move(relay));
    connect(m_queue.get(), &TransferManager::sigStateChanged, this, &TransferManagerController::onStateChanged);
    connect(m_queue.get(), &TransferManager::sigProgress, this, &TransferManagerController::onProgress);
    connect(m_queue.get(), &TransferManager::sigTotalSizeChanged, this, &TransferManagerController::onTotalSizeChanged);
    connect(m_queue.get(), &TransferManager::sigDestinationPathChanged, this,
            &TransferManagerController::onDestinationPathChanged);
}

void TransferManagerController::setJobInfo(const ConnectionJob& job)
{
    // A job given before setProviders() is not kept for later.
    if (m_queue)
        m_queue->setJobInfo(job);
}

// ---- queuing and queries ----------------------------------------------------------------------

void TransferManagerController::start(const std::vector<TransferItem>& items)
{
    if (!m_queue)
        return;
    // Batches and items draw from one counter, so their numbers never meet: with the counter at 7,
    // two items get batch 7 and tokens 8 and 9.
    const unsigned long long batchId = generateId();
    for (const TransferItem& item : items) {
        const unsigned long long id = generateId();
        auto row = std::make_shared<TransferInfo>(TransferInfoBuilder(id, batchId)
                                                      .type(item.type)
                                                      .source(item.sourcePath, item.sourceFolder)
                                                      .destination(item.destinationPath, item.destinationFolder)
                                                      .file(item.file)
                                                      .conflictResolution(item.conflictResolution, item.overwrite)
                                                      .queuedAt(nowMs())
                                                      .build());
        (*m_rows)[id] = row;
        // The entry is made even without a flag set, because a non-empty m_changed is what makes
        // the next synchronisation refresh the view and notify the pane. If the queue gives no
        // task, the entry keeps a null one: synchronizeData() passes over it and dropAll() ends
        // its row as Canceled.
        ChangedTransferInfo& change = m_changed[id];
        if (const TransferTask* task = m_queue->appendItem(*row)) {
            change.task = task;
            m_unfinished.insert(id, task);
        }
        // The model learns of the row at the next synchronisation; until then only m_rows knows
        // it.
        m_inserted.append(id);
    }
    if (!m_changed.isEmpty())
        m_queue->startTransfer();
    needSynchronize();
}

bool TransferManagerController::amongUnfinished(TransferType type, const QString& source,
                                                const QString& destination) const
{
    return m_queue && m_queue->amongUnfinished(type, source, destination);
}

bool TransferManagerController::hasOngoingTransfers() const
{
    // Any unfinished transfer that is not Paused counts as ongoing, a Pending one too. With 3
    // unfinished, 2 paused gives true and 3 paused false; an empty queue compares 0 with 0 and
    // gives false. The counts are those of the last synchronisation.
    return m_counter[S::Paused] != m_unfinished.size();
}

int TransferManagerController::getFailedTransfers() const
{
    // A transfer the user cancelled counts as failed here.
    return m_counter[S::Error] + m_counter[S::Canceled];
}

bool TransferManagerController::hasPausableTransfers() const
{
    // Those already paused, on their way there or resuming are taken off. With 5 unfinished, of
    // which 2 are Paused, 1 Pausing and 1 Resuming, 5 differs from 4 and there is still something
    // to pause.
    return !m_unfinished.isEmpty()
           && m_unfinished.size() != m_counter[S::Paused] + m_counter[S::Pausing] + m_counter[S::Resuming];
}

// ---- the pane's buttons -----------------------------------------------------------------------

void TransferManagerController::resetChecked()
{
    if (m_header)
        m_header->setChecked(false);
}

// The parameter's type selects the overload that takes tokens. With nothing checked neither the
// operation nor the reset of the header runs.
void TransferManagerController::onCheckedRows(void (TransferManagerController::*operation)(const Tokens&))
{
    const Tokens ids = m_model->getChecked();
    if (ids.isEmpty())
        return;
    (this->*operation)(ids);
    resetChecked();
}

void TransferManagerController::stop()
{
    onCheckedRows(&TransferManagerController::stop);
}

void TransferManagerController::restart_resume()
{
    const Tokens ids = m_model->getChecked();
    if (ids.isEmpty())
        return;
    // If a row is restarted, this call saves the current item as the selection target before row 0
    // is selected below. At the next synchronisation the view goes back to that item under its new
    // token, if the filters show it.
    restart_resume(ids);
    if (m_table)
        m_table->selectRow(0);
    resetChecked();
}

void TransferManagerController::pause()
{
    onCheckedRows(&TransferManagerController::pause);
}

void TransferManagerController::remove()
{
    onCheckedRows(&TransferManagerController::remove);
}

void TransferManagerController::clear()
{
    // Only what the filters and the search show.
    const Tokens ids = m_proxy->visibleItemList();
    if (ids.isEmpty())
        return;
    // remove() passes over transfers that are not finished, so running ones stay even when they
    // are shown.
    remove(ids);
    resetChecked();
}

void TransferManagerController::stop(const Tokens& ids)
{
    if (!m_queue)
        return;
    Tokens chosen;
    // The task is asked for its state, not the row, which lags behind until the next
    // synchronisation. Finished tokens are no longer in m_unfinished once that has run, and the
    // state test covers the time before.
    for (const unsigned long long id : ids) {
        const auto found = m_unfinished.constFind(id);
        if (found != m_unfinished.constEnd() && found.value() && upToFinishing(found.value()->state()))
            chosen.append(id);
    }
    m_queue->stopTransfer(chosen);
    needSynchronize();
}

void TransferManagerController::pause(const Tokens& ids)
{
    if (!m_queue)
        return;
    Tokens chosen;
    for (const unsigned long long id : ids) {
        const auto found = m_unfinished.constFind(id);
        if (found == m_unfinished.constEnd())
            continue;
        const S state = stateOf(found.value());
        if (state == S::Pending || state == S::Preparing || state == S::InProgress)
            chosen.append(id);
    }
    m_queue->pauseTransfer(chosen);
    needSynchronize();
}

// Sorts the tokens by the state of their rows: Paused ones go on under their token, finished ones
// start afresh under a new one, and the rest are ignored.
void TransferManagerController::restart_resume(const Tokens& ids)
{
    if (!m_queue)
        return;
    // The choice below reads the rows, so pending marks must be in them first. The pass also
    // carries out removals still waiting: a token restarted a moment ago is gone from m_rows by
    // now and cannot be restarted twice.
    synchronize();
    Tokens resumed;
    Tokens restarted;
    for (const unsigned long long id : ids) {
        const TransferInfo* row = rowOf(id);
        if (!row)
            continue;
        if (row->state == S::Paused)
            resumed.append(id);
        else if (isFinished(row->state))
            restarted.append(id);
    }
    if (!resumed.isEmpty())
        m_queue->resumeTransfer(resumed);
    doRestart(restarted);
    needSynchronize();
}

// ---- whole queue -------------------------------------------------------------------------------

template <typename Chosen>
TransferManagerController::Tokens TransferManagerController::unfinishedWhere(Chosen chosen) const
{
    // The predicate gets the pointer as it is and has to deal with a destroyed task itself.
    Tokens ids;
    for (auto it = m_unfinished.cbegin(); it != m_unfinished.cend(); ++it) {
        if (chosen(it.value()))
            ids.append(it.key());
    }
    return ids;
}

void TransferManagerController::pauseAll()
{
    if (!m_queue)
        return;
    const Tokens chosen = unfinishedWhere([](const QPointer<const TransferTask>& task) {
        const S state = stateOf(task);
        // Unlike pause() for checked rows, this also takes transfers that wait for a slot to
        // resume; otherwise they would start again after everything else had paused.
        return state == S::Pending || state == S::Preparing || state == S::InProgress || state == S::ResumingQueued;
    });
    m_queue->pauseTransfer(chosen);
    if (!chosen.isEmpty())
        needSynchronize();
    resetChecked();
    // The counts are from the last synchronisation, so pauses asked for just now are not in them.
    // If they already match, an empty queue included (0 and 0), the signal goes out at once;
    // otherwise synchronize() watches for it through m_waitForPause.
    if (m_counter[S::Paused] == m_unfinished.size()) {
        m_waitForPause = false;
        emit sigAllTransfersArePaused();
    } else {
        m_waitForPause = true;
    }
}

void TransferManagerController::resumeAll()
{
    if (!m_queue)
        return;
    const Tokens chosen = unfinishedWhere(
        [](const QPointer<const TransferTask>& task) { return task && task->state() == S::Paused; });
    if (!chosen.isEmpty())
        m_queue->resumeTransfer(chosen);
    needSynchronize();
    resetChecked();
}

void TransferManagerController::stopAll()
{
    if (!m_queue)
        return;
    m_queue->stopTransfer(unfinishedWhere(
        [](const QPointer<const TransferTask>& task) { return task && upToFinishing(task->state()); }));
    needSynchronize();
}

void TransferManagerController::suspendAll()
{
    if (!m_queue)
        return;
    // The waiting conflicts are answered with a cancel before the queue is suspended, and an open
    // question is closed.
    dropConfirmationDialogs();
    m_queue->suspendAll();
}

void TransferManagerController::terminateAll(remote::base::ErrorCode code)
{
    if (!m_queue)
        return;
    dropAll(code);
}

void TransferManagerController::needSynchronize()
{
    // A pass that is already due serves this request too.
    if (!m_syncTimer.isActive())
        m_syncTimer.start();
}

// ---- button availability -------------------------------------------------------------------

void TransferManagerController::updateButtonsStates()
{
    const bool isConnected = m_host->currentState() == TransferPaneHost::Connected;
    const bool hasItems = !m_rows->empty();
    if (!isConnected || !hasItems || !m_model->hasChecked()) {
        // After the connection the flags stand for stop, restart and pause. They are all off here,
        // while the last one still tells whether there are rows at all.
        emit sigActionsAvailabilityChanged(isConnected, false, false, false, hasItems);
        return;
    }
    bool stop = false;
    bool restart = false;
    bool pausable = false;
    // An action becomes available if at least one checked row allows it. A Paused and a Completed
    // row together give stop and restart but no pause; the operations then pick the rows that suit
    // them.
    for (const unsigned long long id : m_model->getChecked()) {
        const TransferInfo* row = rowOf(id);
        if (!row)
            continue;
        switch (row->state) {
        case S::Pending:
        case S::Preparing:
        case S::InProgress:
        case S::Conflict:
            stop = pausable = true;
            break;
        case S::Pausing:
        case S::Resuming:
        case S::ResumingQueued:
        case S::Finishing:
            stop = true;
            break;
        case S::Paused:
            stop = restart = true;
            break;
        case S::Completed:
        case S::Canceled:
        case S::Error:
            restart = true;
            break;
        }
        // Outside the switch, so this leaves the loop: with all three flags set, further rows
        // cannot change the result.
        if (stop && restart && pausable)
            break;
    }
    emit sigActionsAvailabilityChanged(isConnected, stop, restart,
                                       pausable && hasFeature(TransferFeatureSet::PauseTransfers), hasItems);
}

void TransferManagerController::onQueuedFilterButtonToggled(bool checked)
{
    m_proxy->updateShowFlags(ShowQueued, checked);
}

void TransferManagerController::onSuccessfulFilterButtonToggled(bool checked)
{
    m_proxy->updateShowFlags(ShowSuccessful, checked);
}

void TransferManagerController::onFailedButtonToggled(bool checked)
{
    m_proxy->updateShowFlags(ShowFailed, checked);
}

// ---- collecting changes ---------------------------------------------------------------------

TransferManagerController::ChangedTransferInfo& TransferManagerController::tryEmplaceChanged(const TransferTask& task)
{
    // One entry per token gathers the marks of all signals until the next synchronisation. An
    // entry that is already there keeps its flags and its task.
    auto found = m_changed.find(task.token());
    if (found == m_changed.end())
        found = m_changed.insert(task.token(), ChangedTransferInfo{&task, false, false, false});
    return found.value();
}

void TransferManagerController::onStateChanged(const TransferTask& task)
{
    // The entry may have been made by start() or doRestart() and still lack its task, which is why
    // it is set again here. No flag is needed: synchronizeItem() finds a new state by comparing it
    // with the row's.
    tryEmplaceChanged(task).task = &task;
    needSynchronize();
}

void TransferManagerController::onProgress(const TransferTask& task)
{
    // Shown by the next synchronisation: the periodic one at the latest.
    tryEmplaceChanged(task).progressChanged = true;
}

void TransferManagerController::onTotalSizeChanged(const TransferTask& task)
{
    tryEmplaceChanged(task).totalSizeChanged = true;
    needSynchronize();
}

void TransferManagerController::onDestinationPathChanged(const TransferTask& task)
{
    tryEmplaceChanged(task).destinationChanged = true;
    needSynchronize();
}

void TransferManagerController::onPeriodicUpdate()
{
    qCDebug(lcPane) << "-----> onPeriodicUpdate()";
    // A pass that is due anyway is done by this one.
    m_syncTimer.stop();
    synchronize();
}

// ---- synchronisation -------------------------------------------------------------------------

TransferInfo* TransferManagerController::rowOf(unsigned long long id) const
{
    // The pointer is borrowed and holds until the row is erased, as syncRemoved() does.
    const auto found = m_rows->find(id);
    return found == m_rows->end() ? nullptr : found->second.get();
}

void TransferManagerController::moveState(TransferInfo& row, TransferState state)
{
    // The counter needs the old state, so it moves before the row is overwritten.
    m_counter.move(row.state, state);
    row.state = state;
}

// The order matters. The current item is saved before rows shift, removals and insertions reach
// the model before its update, and the queue may drop inactive tasks only after synchronizeData()
// has read their state, progress and error.
void TransferManagerController::synchronize()
{
    int row = -1;
    int column = -1;
    unsigned long long id = 0;
    getCurrentItemIndex(row, column, id);
    const bool removed = syncRemoved();
    if (!m_inserted.isEmpty()) {
        m_model->insertBack(m_inserted);
        m_inserted.clear();
    }
    QueuedTabModel::ChangeMap changes;
    const bool changed = synchronizeData(changes);
    m_model->update(changes);
    if (m_queue)
        m_queue->clearInactive();
    // Changed data can alter what the filters show and how the rows are sorted, so the proxy
    // starts over. A removal alone needs only the current item and the counts put right.
    if (changed) {
        m_proxy->invalidate();
        setCurrentItemIndex(row, column, id);
        notify();
    } else if (removed) {
        setCurrentItemIndex(row, column, id);
        notify();
    }
    if (m_waitForPause) {
        if (m_counter[S::Paused] == m_unfinished.size()) {
            m_waitForPause = false;
            emit sigAllTransfersArePaused();
        } else if (hasPausableTransfers()) {
            // Something can still be paused, such as a transfer started after pauseAll(), so the
            // request is repeated until the counts match.
            pauseAll();
        }
    }
}

bool TransferManagerController::syncRemoved()
{
    if (m_removed.isEmpty())
        return false;
    // The model lets go of the tokens while their rows still exist.
    m_model->remove(m_removed);
    for (const unsigned long long id : qAsConst(m_removed)) {
        // For a restarted transfer only the old token goes: the same row is also held under the
        // new one and lives on.
        m_rows->erase(id);
        m_unfinished.remove(id);
        m_changed.remove(id);
    }
    m_removed.clear();
    return true;
}

bool TransferManagerController::synchronizeData(QueuedTabModel::ChangeMap& changes)
{
    if (m_changed.isEmpty())
        return false;
    bool inProgress = false;
    for (auto it = m_changed.begin(); it != m_changed.end(); ++it) {
        TransferInfo* row = rowOf(it.key());
        // An entry without a task or a row is passed over and goes with the clear() below.
        if (!it.value().task || !row)
            continue;
        synchronizeItem(it.value(), *row, changes);
        if (isFinished(row->state))
            m_unfinished.remove(it.key());
        else if (row->state == S::InProgress)
            inProgress = true;
    }
    // Progress alone does not ask for a synchronisation, so the periodic timer has to run while
    // something transfers. Only the items marked for this pass are looked at; a pass without marks
    // has returned above and leaves the timer as it is.
    setPeriodicTimer(inProgress);
    m_changed.clear();
    return true;
}

void TransferManagerController::updateProgress(const ChangedTransferInfo& change, TransferInfo& row)
{
    const TaskProgress progress = change.task->progress();
    row.transferredBytes = progress.transferred;
    row.doneBytes = progress.done;
    row.totalSize = progress.total;
    // The time of this reading, not of the signal that announced the progress.
    row.progressSampleTime = nowMs();
}

// Copies one task's news into its row and notes in the change map which kinds of data the model
// has to refresh. The counter moves first but the row's own state is set last, so slots called
// directly by the signals below still find the old state in the row.
void TransferManagerController::synchronizeItem(ChangedTransferInfo& change, TransferInfo& row,
                                                QueuedTabModel::ChangeMap& changes)
{
    const TransferTask& task = *change.task;
    const S state = task.state();
    const bool stateChanged = row.state != state;
    if (stateChanged)
        m_counter.move(row.state, state);
    if (change.progressChanged || change.totalSizeChanged) {
        // The size counts as known from the first total size signal on, and stays so.
        if (change.totalSizeChanged)
            row.sizeKnown = true;
        updateProgress(change, row);
        changes.progressChanged = true;
    }
    if (stateChanged) {
        switch (state) {
        case S::InProgress:
        case S::Paused:
            changes.progressChanged = true;
            break;
        case S::Conflict:
            m_confirmations.emplace_back(task.token(), change.task);
            // Only the first entry starts the timer. An entry stays in front while its question is
            // open, so a conflict that arrives meanwhile makes the size 2 and waits;
            // onHandleConfirmationQueue() starts the timer again for it.
            if (m_confirmations.size() == 1)
                m_confirmationTimer.start();
            break;
        case S::Finishing:
            // Replaces the figure read above: with 480 of 500 bytes last reported as done, the row
            // now shows 500.
            row.doneBytes = row.totalSize;
            changes.progressChanged = true;
            break;
        case S::Completed:
            row.doneBytes = row.totalSize;
            changes.progressChanged = true;
            emit sigTargetUpdateRequired(row.type, row.destinationFolder);
            break;
        case S::Canceled:
            changes.progressChanged = true;
            emit sigTargetUpdateRequired(row.type, row.destinationFolder);
            break;
        case S::Error:
            row.error = task.error();
            row.errorSide = task.errorSide();
            // The item was not found, so the listing of the source folder is out of date and has
            // to be read again.
            if (row.error.errorCode() == remote::base::NOT_FOUND) {
                emit sigSourceUpdateRequired(task.type(), row.sourceFolder);
                changes.sourceChanged = true;
            }
            changes.errorChanged = true;
            changes.progressChanged = true;
            emit sigTargetUpdateRequired(row.type, row.destinationFolder);
            break;
        default:
            break;
        }
    }
    if (change.destinationChanged) {
        row.destinationPath = task.destination();
        changes.destinationChanged = true;
        emit sigTargetUpdateRequired(row.type, row.destinationFolder);
    }
    if (stateChanged) {
        changes.stateChanged = true;
        row.state = state;
    }
}

void TransferManagerController::notify()
{
    emit sigFailedFileTransfersChanged(getFailedTransfers());
    emit sigSuccessfulFileTransfersChanged(m_counter[S::Completed]);
    emit sigPendingItemsChanged(m_unfinished.size());
    // Also holds with nothing unfinished, as 0 equals 0, so the signal goes out when the last
    // transfer ends as well as when all are paused. It is repeated at each notification while that
    // lasts.
    if (m_counter[S::Paused] == m_unfinished.size())
        emit sigNoMoreActiveItemsLeft();
    updateButtonsStates();
}

void TransferManagerController::setPeriodicTimer(bool on)
{
    // Starting a running timer would begin its second anew, and frequent passes could keep putting
    // off the tick.
    if (on && !m_periodicTimer.isActive())
        m_periodicTimer.start();
    else if (!on && m_periodicTimer.isActive())
        m_periodicTimer.stop();
}

// ---- the current item --------------------------------------------------------------------------

void TransferManagerController::getCurrentItemIndex(int& row, int& column, unsigned long long& id) const
{
    // A row of -1 stands for no current item. The id cannot tell, since 0 is also the first token
    // generateId() gives out.
    row = -1;
    column = -1;
    id = 0;
    if (!m_table)
        return;
    const QModelIndex current = m_table->currentIndex();
    bool ok = false;
    const unsigned long long value = current.data(QueuedTabModel::IdRole).toULongLong(&ok);
    if (!current.isValid() || !ok)
        return;
    row = current.row();
    column = current.column();
    id = value;
}

void TransferManagerController::updateItemToSelect()
{
    if (!m_table)
        return;
    const QModelIndex current = m_table->currentIndex();
    bool ok = false;
    const unsigned long long token = current.data(QueuedTabModel::TokenRole).toULongLong(&ok);
    // Without a current item an earlier target is kept. A token is saved and not a row number,
    // because the restart moves the row.
    if (current.isValid() && ok)
        m_selectionTarget = token;
}

// Puts the view back on the item it was on before rows came, went or were sorted anew. A target
// saved by a restart goes before the position the caller saved.
void TransferManagerController::setCurrentItemIndex(int row, int column, const unsigned long long& id)
{
    if (!m_table)
        return;
    if (m_selectionTarget) {
        QModelIndex target = m_proxy->indexByToken(*m_selectionTarget);
        // The target serves once. The method ends in this branch even if the filters hide the
        // target, and the saved position is then not tried.
        m_selectionTarget.reset();
        if (target.isValid() && column > 0)
            target = target.sibling(target.row(), column); // the user's column, too
        // Against the view's current row, which a removal may have moved
        // since it was saved.
        if (target.isValid() && target.row() != m_table->currentIndex().row()) {
            m_table->setCurrentIndex(target);
            m_table->scrollTo(target, QAbstractItemView::EnsureVisible);
        }
        return;
    }
    if (row < 0)
        return;
    QModelIndex chosen = m_proxy->indexByToken(id);
    // The item is still where it was, so the view is neither moved nor scrolled.
    if (chosen.isValid() && chosen.row() == row)
        return;
    if (chosen.isValid()) {
        chosen = chosen.sibling(chosen.row(), column);
    } else {
        // The item is gone or filtered out, so whatever moved up into its row is taken. After row
        // 4 of 10 goes, that is the former row 5; after row 9, the last, there is no such row and
        // nothing is chosen.
        if (row >= m_proxy->rowCount() || column >= m_proxy->columnCount())
            return;
        chosen = m_proxy->index(row, column);
    }
    m_table->setCurrentIndex(chosen);
    m_table->scrollTo(chosen, QAbstractItemView::EnsureVisible);
}

// ---- restart, removal, termination ----------------------------------------------------------

void TransferManagerController::doRestart(const Tokens& ids)
{
    if (ids.isEmpty() || !m_queue)
        return;
    // Everything restarted together forms one new batch, whatever batches the rows came from.
    const unsigned long long batchId = generateId();
    updateItemToSelect();
    for (const unsigned long long oldId : ids) {
        const auto found = m_rows->find(oldId);
        if (found == m_rows->end())
            continue;
        const std::shared_ptr<TransferInfo> row = found->second;
        // The finished state is counted, the Pending set below is not, so nothing has to be added
        // in return.
        m_counter.decrement(row->state);
        const unsigned long long newId = generateId();
        // The same row object now stands under both tokens. Restarting token 5 with the counter at
        // 13, for example, adds token 13, and the next synchronisation takes 5 out of the model
        // and the map.
        const bool stored = m_rows->emplace(newId, row).second;
        m_removed.insert(oldId);
        if (!stored)
            continue;
        m_inserted.append(newId);
        // The selection follows the transfer to its new token.
        if (m_selectionTarget && *m_selectionTarget == oldId)
            m_selectionTarget = newId;
        row->state = S::Pending;
        row->id = newId;
        row->batchId = batchId;
        // The earlier run's resolution is not carried over to this one.
        row->conflictResolution = conflictresolution::None;
        row->progressSampleTime = nowMs();
        row->transferredBytes = 0;
        row->doneBytes = 0;
        ChangedTransferInfo& change = m_changed[newId];
        if (const TransferTask* task = m_queue->appendItem(*row)) {
            change.task = task;
            m_unfinished.insert(newId, task);
        }
    }
    // The old tasks are cleared by their old tokens, which the queue knows them by; the new ones
    // were added under other numbers.
    m_queue->clearInactiveForTokens(ids);
    m_queue->startTransfer();
}

void TransferManagerController::remove(const Tokens& ids)
{
    if (!m_queue)
        return;
    Tokens finished;
    for (const unsigned long long id : ids) {
        const TransferInfo* row = rowOf(id);
        // Unfinished transfers have to be stopped first. A token already waiting in m_removed is
        // passed over, as its row exists until the next synchronisation and would be taken off the
        // count twice.
        if (!row || !isFinished(row->state) || m_removed.contains(id))
            continue;
        m_counter.decrement(row->state);
        m_removed.insert(id);
        finished.append(id);
    }
    m_queue->clearInactiveForTokens(finished);
    needSynchronize();
}

// Ends everything at once and shows it without waiting for a timer. News already marked is applied
// first, so a transfer that has finished keeps its own result; what is left then gets the given
// code as its error, and only after that are the tasks cancelled.
void TransferManagerController::dropAll(const remote::base::ErrorCode& code)
{
    dropConfirmationDialogs();
    // pauseAll() may still be waiting for its signal, which has no meaning once everything is
    // ended.
    m_waitForPause = false;
    m_periodicTimer.stop();
    const remote::base::Error ended(code, QString(), 0);
    // For rows whose task gives no result of its own. The failure is put on the local side and the
    // byte figures go back to 0.
    const auto end = [&](TransferInfo& row, S state) {
        moveState(row, state);
        row.error = ended;
        row.errorSide = TransferSide::Local;
        row.transferredBytes = 0;
        row.doneBytes = 0;
    };
    for (auto it = m_changed.begin(); it != m_changed.end(); ++it) {
        TransferInfo* row = rowOf(it.key());
        if (!row)
            continue;
        const ChangedTransferInfo& change = it.value();
        // The queue gave no task for this row, so it ends as Canceled whatever the code is.
        if (!change.task) {
            end(*row, S::Canceled);
            m_unfinished.remove(it.key());
            continue;
        }
        // Takes the task's state at this moment, which may be newer than the signal that made the
        // mark.
        moveState(*row, change.task->state());
        if (change.progressChanged || change.totalSizeChanged) {
            const TaskProgress progress = change.task->progress();
            row->transferredBytes = progress.transferred;
            row->doneBytes = progress.done;
            row->totalSize = progress.total;
            row->file.size = progress.total;
        }
        if (change.destinationChanged)
            row->destinationPath = change.task->destination();
        if (row->state == S::Canceled || row->state == S::Error) {
            row->error = change.task->error();
            row->errorSide = change.task->errorSide();
        }
        if (isFinished(row->state))
            m_unfinished.remove(it.key());
    }
    m_changed.clear();
    for (auto it = m_unfinished.cbegin(); it != m_unfinished.cend(); ++it) {
        TransferInfo* row = rowOf(it.key());
        // Ending with CANCELED shows these rows as Canceled, any other code as Error. Both are
        // counted as failed by getFailedTransfers().
        if (row && upToFinishing(row->state))
            end(*row, code == remote::base::CANCELED ? S::Canceled : S::Error);
    }
    m_unfinished.clear();
    // The rows have their final state by now. Signals sent during the cancelling only leave new
    // marks in m_changed and start the timer.
    m_queue->cancelAllTransfers();
    m_queue->clearInactive();
    // What the tasks said while they were cancelled is already shown.
    m_changed.clear();
    QueuedTabModel::ChangeMap changes;
    changes.stateChanged = true;
    changes.errorChanged = true;
    changes.progressChanged = true;
    m_model->update(changes);
    m_proxy->invalidate();
    notify();
}

// ---- questions ---------------------------------------------------------------------------------

void TransferManagerController::onHandleConfirmationQueue()
{
    if (m_confirmations.empty())
        return;
    // The entry stays at the front while its question is open, which keeps synchronizeItem() from
    // starting the timer for a second one. If its task has been destroyed, it is dropped unasked.
    const QPointer<const TransferTask> task = m_confirmations.front().second;
    if (task)
        handleConfirmation(task);
    // The question was modal: the queue may have grown or been emptied.
    if (!m_confirmations.empty()) {
        m_confirmations.pop_front();
        // The next question comes through the timer again, so other events are handled between two
        // dialogs.
        if (!m_confirmations.empty())
            m_confirmationTimer.start();
    }
}

void TransferManagerController::handleConfirmation(const QPointer<const TransferTask>& task)
{
    if (!m_queue || !task)
        return;
    const TransferInfo* row = rowOf(task->token());
    if (!row)
        return;
    // Copied before the question, because the task and the row can disappear while it is open.
    const unsigned long long token = task->token();
    const TransferType type = task->type();
    const QString destinationFolder = row->destinationFolder;
    const remote::base::ErrorCode code = task->error().errorCode();
    const transferquestions::Kind kind = transferquestions::kindOf(*task, code);
    const TransferQuestion question = transferquestions::build(kind, *task, code, *row,
                                                               hasFeature(TransferFeatureSet::KeepBoth));
    if (!m_asker) {
        // Nobody to ask: the default answer.
        m_queue->confirmCancelTransfer(token);
        return;
    }
    const std::weak_ptr<TransferManagerController> alive = weak_from_this();
    m_questionOpen = true;
    const TransferQuestionAsker::Answer answer = m_asker->ask(question);
    if (alive.expired())
        return;
    m_questionOpen = false;
    // A terminated question was closed by dropConfirmationDialogs(), which cancels the transfer
    // itself, so no second answer is sent.
    if (answer.action == ConfirmDlg::ActionTerminated || !task || !m_queue)
        return;
    const transferquestions::Decision decision = transferquestions::decide(kind, answer);
    if (decision.proceed)
        m_queue->confirmProceedTransferring(token, decision.decision, decision.applyToAll);
    else
        m_queue->confirmCancelTransfer(token);
    // The destination's listing is to be read again whichever answer was given.
    if (kind == transferquestions::Kind::FileExists)
        emit sigTargetUpdateRequired(type, destinationFolder);
}

void TransferManagerController::dropConfirmationDialogs()
{
    // The transfer of the open question is still first in m_confirmations, so the loop below
    // cancels it along with the waiting ones.
    if (m_questionOpen && m_asker) {
        m_asker->terminate();
        m_questionOpen = false;
    }
    for (const auto& queued : m_confirmations) {
        // The controller's slots only leave marks for later when the queue signals a change, so
        // the list does not change during the loop.
        if (queued.second && m_queue)
            m_queue->confirmCancelTransfer(queued.first);
    }
    m_confirmations.clear();
    m_confirmationTimer.stop();
}
