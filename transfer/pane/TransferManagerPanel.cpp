/*
 * Wires the widgets of the transfer pane to its signals and keeps their look in step with the
 * state it is told. Button clicks and filter switches go out as signals, while counts and action
 * availability come back through the on...Changed slots. The filter buttons and the search field
 * share one place in the bar: toggleSearch swaps them and showFilterButtons restores the first.
 * The panel holds no transfer data itself.
 */
#include "transfer/pane/TransferManagerPanel.h"

#include "transfer/images/TransferResources.h"
#include "transfer/pane/FilterButton.h"
#include "transfer/pane/TransferSearchPanel.h"
#include "ui_TransferManagerPanel.h"

namespace {

const char* const kSearchIcon = ":/search_panel/search.png";
const char* const kCloseIcon = ":/search_panel/close.png";

// The context repeats the literal in the QT_TRANSLATE_NOOP calls; the two must match for a
// translation to be found.
QString tr_(const char* text)
{
    return QCoreApplication::translate("TransferManagerPanel", text);
}

// The search button's icon and tooltip name what a click does next.
void showSearchButtonOpens(QToolButton* button, bool opens)
{
    button->setIcon(QIcon(QString::fromLatin1(opens ? kSearchIcon : kCloseIcon)));
    button->setToolTip(opens ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Search Transfers"))
                             : tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Close Search")));
}

} // namespace

// The comma expression registers the pictures before the form object exists, so setupUi can
// already load icons from the resource.
TransferManagerPanel::TransferManagerPanel(QWidget* parent)
    : QFrame(parent)
    , ui((initTransferResources(), std::make_unique<Ui::TransferManagerPanel>()))
{
    // Also connects on_resizeButton_toggled by its name, so renaming the slot or the button
    // silently breaks the collapse button.
    ui->setupUi(this);
    ui->managementPanel->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    m_queued = addFilterButton(tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Queued")),
                               tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Queued entries")),
                               &TransferManagerPanel::sigQueuedFilterButtonToggled, ui->checkQueuedLayout);
    m_successful = addFilterButton(tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Successful")),
                                   tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Successful entries")),
                                   &TransferManagerPanel::sigSuccessfulFilterButtonToggled, ui->checkSuccessfulLayout);
    m_failed = addFilterButton(tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Failed")),
                               tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Failed entries")),
                               &TransferManagerPanel::sigFailedButtonToggled, ui->checkFailedLayout);

    // Matches the expanded state, in which the first click collapses the pane.
    ui->resizeButton->setToolTip(tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Collapse pane")));
    ui->filterButtonPanel->show();
    ui->searchPanel->hide();
    connect(ui->searchButton, &QToolButton::clicked, this, &TransferManagerPanel::toggleSearch);
    connect(ui->searchPanel, &TransferSearchPanel::escapePressed, this, &TransferManagerPanel::showFilterButtons);

    // These stay off until onActionsAvailabilityChanged reports a connection and items. Clear logs
    // is never switched off here.
    ui->stopButton->setEnabled(false);
    ui->restartButton->setEnabled(false);
    ui->pauseButton->setEnabled(false);
    connect(ui->clearLogsButton, &QToolButton::clicked, this, &TransferManagerPanel::sigClearButtonClicked);
    connect(ui->stopButton, &QToolButton::clicked, this, &TransferManagerPanel::sigStopButtonClicked);
    connect(ui->restartButton, &QToolButton::clicked, this, &TransferManagerPanel::sigRestartButtonClicked);
    connect(ui->pauseButton, &QToolButton::clicked, this, &TransferManagerPanel::sigPauseButtonClicked);
}

// Defined here, where the form class is complete, because the unique_ptr in the header sees only
// its forward declaration.
TransferManagerPanel::~TransferManagerPanel() = default;

// Adds a button with count 0 that forwards its switched signal to the given panel signal. The
// panel is the parent and so owns the button.
FilterButton* TransferManagerPanel::addFilterButton(const QString& caption, const QString& toolTip,
                                                    void (TransferManagerPanel::*signal)(bool), QLayout* layout)
{
    auto* button = new FilterButton(caption, 0, this);
    button->setToolTip(toolTip);
    connect(button, &FilterButton::switched, this, signal);
    layout->addWidget(button);
    // All three filters start on. This runs inside the panel's constructor, before anyone outside
    // can connect, so a receiver has to assume that start state rather than wait for a signal.
    button->setChecked(true);
    return button;
}

QTableView* TransferManagerPanel::fileTransferTable() const
{
    return ui->transfersTableView;
}

TransferSearchPanel* TransferManagerPanel::searchPanel() const
{
    return ui->searchPanel;
}

void TransferManagerPanel::onSuccessfulFileTransfersChanged(int count)
{
    m_successful->setCount(count);
}

void TransferManagerPanel::onFailedFileTransfersChanged(int count)
{
    m_failed->setCount(count);
}

void TransferManagerPanel::onPendingItemsChanged(int count)
{
    m_queued->setCount(count);
}

// An action is enabled only with a connection, its own flag and at least one item. Example:
// connected, enableStop true but hasItems false leaves Stop disabled with the tooltip "No files in
// queue".
void TransferManagerPanel::onActionsAvailabilityChanged(bool isConnected, bool enableStop, bool enableRestart,
                                                        bool enablePause, bool hasItems)
{
    if (!isConnected) {
        ui->stopButton->setEnabled(false);
        ui->restartButton->setEnabled(false);
        ui->pauseButton->setEnabled(false);
        // The tooltips keep their last texts while disconnected.
        return;
    }
    ui->stopButton->setEnabled(enableStop && hasItems);
    ui->restartButton->setEnabled(enableRestart && hasItems);
    ui->pauseButton->setEnabled(enablePause && hasItems);
    // The reason shown on each disabled button; an empty queue takes precedence over an action
    // that is not possible now.
    const QString fallback = hasItems ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "This action can't be performed"))
                                      : tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "No files in queue"));
    // isEnabled is also false while a parent widget is disabled, so the tooltip follows what the
    // user can really click, not just the flags above.
    ui->stopButton->setToolTip(ui->stopButton->isEnabled() ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Stop Transfer"))
                                                           : fallback);
    ui->restartButton->setToolTip(ui->restartButton->isEnabled()
                                      ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Start Transfer"))
                                      : fallback);
    ui->pauseButton->setToolTip(ui->pauseButton->isEnabled()
                                    ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Pause Transfer"))
                                    : fallback);
}

// Checked means expanded.
void TransferManagerPanel::on_resizeButton_toggled(bool checked)
{
    ui->resizeButton->setToolTip(checked ? tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Collapse pane"))
                                         : tr_(QT_TRANSLATE_NOOP("TransferManagerPanel", "Expand pane")));
    ui->transfersTableView->setVisible(checked);
    // Sent after the table's visibility has changed, with the bar's height for the receiver to
    // size the pane by.
    emit sigCollapseButtonToggled(checked, ui->managementPanel->height());
}

void TransferManagerPanel::toggleSearch()
{
    // Relative to the pane, which may itself be hidden.
    const bool showSearch = ui->filterButtonPanel->isVisibleTo(this);
    // Both panels follow the one value read before either changes, so exactly one of them is shown
    // afterwards.
    ui->searchPanel->setVisible(showSearch);
    ui->filterButtonPanel->setVisible(!showSearch);
    const bool open = ui->searchPanel->isVisibleTo(this);
    showSearchButtonOpens(ui->searchButton, !open);
    // The search panel passes the focus on to its edit field, so typing can start at once.
    if (open)
        ui->searchPanel->setFocus(Qt::PopupFocusReason);
}

// Sets the end state outright instead of toggling, so it has the same result whichever panel is
// showing.
void TransferManagerPanel::showFilterButtons()
{
    ui->filterButtonPanel->show();
    ui->searchPanel->hide();
    showSearchButtonOpens(ui->searchButton, true);
}
