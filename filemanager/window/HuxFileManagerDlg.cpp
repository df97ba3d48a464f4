/*
 * Builds the file manager window: a local and a remote panel above a transfer pane, with a status
 * bar below. It holds the view only. Button clicks and the remote panel's cancel leave as signals,
 * while the do... methods and button setters let a caller show the session's state. The controller
 * is created last and deleted first, because it works on the widgets owned here. Closing is
 * decided by m_closeRequestHandler, not by the window.
 */
#include "filemanager/window/HuxFileManagerDlg.h"

#include "filemanager/controller/FileManagerController.h"
#include "filemanager/images/FileManagerResources.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/status/SessionStatusPanel.h"
#include "foundation/common/Version.h"
#include "foundation/settings/DeviceData.h"
#include "jobs/data/RemoteFileJob.h"
#include "transfer/pane/TransferManagerPanel.h"

#include "ui_HuxFileManagerDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QtDebug>

namespace {

// Starting heights for the splitter, which treats them as weights when its real height differs
// from their sum of 611, so the upper part gets about three quarters.
constexpr int kUpperPartHeight = 461;
constexpr int kTransferPaneHeight = 150;

// The button shows only its icon; its text becomes the panel's verb for
// the direction and the button's first tooltip.
void moveTextToPanel(QToolButton* button, FilesManagerPanel* panel)
{
    // The text must reach the panel before it is cleared, and the tooltip is read back from the
    // panel so that both show the same wording.
    panel->setTransferLocalName(button->text());
    button->setToolTip(panel->transferLocalName());
    button->setText(QString());
}

} // namespace

HuxFileManagerDlg::HuxFileManagerDlg(const std::shared_ptr<RemoteFileJob>& job, QWidget* parent)
    : BaseDialog(parent)
    , ui(std::make_unique<Ui::HuxFileManagerDlg>())
{
    initFileManagerResources();
    m_statusPanel = new SessionStatusPanel(this);
    ui->setupUi(this);
    // A normal framed window, not the frameless one of the other dialogs.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - BETA").arg(common::ver::PRODUCT_NAME));

    m_localPanel = new FilesManagerPanel(FilesManagerPanel::Local, QString(), ui->frLocalFiles);
    m_localPanel->setObjectName(QStringLiteral("LocalFilesPanel"));
    m_localPanel->setMachineName(QStringLiteral("Local Computer"));
    m_localPanel->setMachineRole(tr("Local Device"));
    ui->layoutLocal->addWidget(m_localPanel, 0, 0);

    // The remote favourites are kept under the device's token; earlier
    // windows kept them under its number (-1 for none, shared by all).
    const QString deviceToken = job ? job->deviceToken() : QString();
    // Runs before the remote panel is built with the same token. Number 0 counts as a real device;
    // -1 is left alone because its favourites belong to no single device.
    if (job && job->deviceId() >= 0)
        settings::DeviceData().moveFavouritesPaths(QString::number(job->deviceId()), deviceToken);
    m_remotePanel = new FilesManagerPanel(FilesManagerPanel::Remote, deviceToken, ui->frRemoteFiles);
    m_remotePanel->setObjectName(QStringLiteral("RemoteFilesPanel"));
    m_remotePanel->setMachineName(QStringLiteral("Remote Computer"));
    m_remotePanel->setMachineRole(tr("Remote Device"));
    ui->layoutRemote->addWidget(m_remotePanel, 0, 0);

    connect(m_remotePanel, &FilesManagerPanel::cancelConnection, this, &HuxFileManagerDlg::sigCancelRemoteConnection);
    connect(ui->transferManagerPanel, &TransferManagerPanel::sigCollapseButtonToggled, this,
            &HuxFileManagerDlg::onCollapseButtonToggled);

    ui->statusBar->addWidget(m_statusPanel, 0);
    ui->splitter->setSizes({kUpperPartHeight, kTransferPaneHeight});

    // Upload acts on local files and download on remote ones, which decides the panel each verb
    // goes to.
    moveTextToPanel(ui->uploadButton, m_localPanel);
    moveTextToPanel(ui->downloadButton, m_remotePanel);
    connect(ui->downloadButton, &QToolButton::clicked, this, &HuxFileManagerDlg::sigDownloadButtonClicked);
    connect(ui->uploadButton, &QToolButton::clicked, this, &HuxFileManagerDlg::sigUploadButtonClicked);

    // Comes last because it is handed this window, whose panels, buttons and pane must already
    // exist.
    m_controller = new FileManagerController(job, this);
}

HuxFileManagerDlg::~HuxFileManagerDlg()
{
    qDebug("~HuxFileManagerDlg()");
    // The controller goes first: it still reaches the panels and the pane.
    delete m_controller;
    // Cleared so that setServiceUrl skips the deleted controller. Without a handler, closeEvent
    // accepts and calls nothing outside the window.
    m_controller = nullptr;
    m_closeRequestHandler = nullptr;
}

void HuxFileManagerDlg::setServiceUrl(const QString& url)
{
    if (m_controller)
        m_controller->setServiceUrl(url);
}

TransferManagerPanel* HuxFileManagerDlg::transferManagerPanel() const
{
    return ui->transferManagerPanel;
}

// ---- state display ----------------------------------------------------------------------------

void HuxFileManagerDlg::doInitializing()
{
    m_remotePanel->showInitializing();
    m_remotePanel->disableElements();
    m_statusPanel->setSessionStatus(SessionStatusPanel::Initializing);
}

void HuxFileManagerDlg::doApproving()
{
    m_remotePanel->showApproving();
    m_remotePanel->disableElements();
    m_statusPanel->setSessionStatus(SessionStatusPanel::Approving);
}

// Changes the status only. The remote panel's elements, disabled by the earlier states, are not
// enabled again here.
void HuxFileManagerDlg::doConnected()
{
    m_statusPanel->setSessionStatus(SessionStatusPanel::Connected);
}

void HuxFileManagerDlg::doSuspending()
{
    m_statusPanel->setSessionStatus(SessionStatusPanel::Suspending);
}

void HuxFileManagerDlg::doSuspended()
{
    m_statusPanel->setSessionStatus(SessionStatusPanel::Suspended);
}

// Disables the remote panel again, which the two suspend states leave as it is.
void HuxFileManagerDlg::doResuming()
{
    m_remotePanel->disableElements();
    m_statusPanel->setSessionStatus(SessionStatusPanel::Resuming);
}

// A null reason leaves the panel's present content in place, while an empty but non-null one is
// still shown: QString() skips the panel, QString("") does not. The status becomes Disconnected
// either way.
void HuxFileManagerDlg::doClosed(const QString& reason)
{
    if (!reason.isNull())
        m_remotePanel->showClosed(reason);
    m_statusPanel->setSessionStatus(SessionStatusPanel::Disconnected);
}

// Follows the null rule of doClosed and ends in the same Disconnected status, so only the panel
// tells an error from a normal close.
void HuxFileManagerDlg::doError(const QString& error)
{
    if (!error.isNull())
        m_remotePanel->showError(error);
    m_statusPanel->setSessionStatus(SessionStatusPanel::Disconnected);
}

void HuxFileManagerDlg::setUploadBtnEnabled(bool enabled)
{
    ui->uploadButton->setEnabled(enabled);
}

void HuxFileManagerDlg::setUploadBtnToolTip(const QString& text)
{
    ui->uploadButton->setToolTip(text);
}

void HuxFileManagerDlg::setDownloadBtnEnabled(bool enabled)
{
    ui->downloadButton->setEnabled(enabled);
}

void HuxFileManagerDlg::setDownloadBtnToolTip(const QString& text)
{
    ui->downloadButton->setToolTip(text);
}

// ---- events -----------------------------------------------------------------------------------

void HuxFileManagerDlg::mouseMoveEvent(QMouseEvent* event)
{
    // A framed window moves by its title bar, not by dragging its surface.
    QWidget::mouseMoveEvent(event);
}

void HuxFileManagerDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Escape into reject(). Returning here keeps a stray key press from
    // dismissing the window and its session.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// The handler's answer is final: false keeps the window open. With no handler set, the close is
// accepted.
void HuxFileManagerDlg::closeEvent(QCloseEvent* event)
{
    if (!m_closeRequestHandler || m_closeRequestHandler())
        event->accept();
    else
        event->ignore();
}

// Replaces Qt's tab order with a switch between the two file views. The direction is ignored, so
// Tab and Shift+Tab do the same, and focus that is anywhere but in the local view goes there.
bool HuxFileManagerDlg::focusNextPrevChild(bool)
{
    if (m_localPanel->hasFilesViewFocus())
        m_remotePanel->setFocusOnView();
    else
        m_localPanel->setFocusOnView();
    return false;
}

// Checked means expanded. Collapsing stores the splitter layout and expanding brings it back; if
// nothing was stored yet, the splitter keeps its present sizes.
void HuxFileManagerDlg::onCollapseButtonToggled(bool checked, int managementPanelHeight)
{
    if (checked) {
        // The height limit has to be lifted before the restore, or the pane would stay clamped to
        // its collapsed height.
        ui->processFrame->setMaximumHeight(QWIDGETSIZE_MAX);
        if (!m_savedSplitterState.isEmpty())
            ui->splitter->restoreState(m_savedSplitterState);
        return;
    }
    // Saved before the pane shrinks, so that the stored layout is the expanded one.
    m_savedSplitterState = ui->splitter->saveState();
    // Capping the maximum height, and not just setting sizes, keeps the user from dragging the
    // collapsed pane open with the splitter handle.
    ui->processFrame->setMaximumHeight(ui->processFrame->minimumSizeHint().height());
    ui->splitter->setSizes({-1, managementPanelHeight});
}
