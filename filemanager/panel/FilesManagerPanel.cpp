/*
 * Shows one side of the file transfer window and turns what the user does there into signals.
 * Buttons, keys, the context menu, the path bar and drags end in a signal or in a change of
 * selection or focus; the panel itself changes no files or folders. In the other direction its
 * owner hands in a model through setViewModel, which the selection methods need, and sets
 * captions, enabled states and highlights. The show... methods lay a status widget over the list
 * and most of them also choose what the session button offers; hideStatusWidget uncovers the list
 * again.
 */
#include "filemanager/panel/FilesManagerPanel.h"

#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "filemanager/images/FileManagerResources.h"
#include "filemanager/model/FileListNames.h"
#include "filemanager/model/RowRanges.h"
#include "filemanager/panel/SessionButtonStyle.h"
#include "filemanager/pathbar/CmbController.h"
#include "filemanager/status/SpinnerWidget.h"
#include "filemanager/status/StatusWidget.h"

#include "ui_FilesManagerPanel.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QtDebug>

namespace {

SpinnerWidget* makeSpinner()
{
    // Runs before the resource path is handed to the spinner. As makeSpinner is called from the
    // constructor's initializer list, this also precedes setupUi and the pixmaps and icons loaded
    // later.
    initFileManagerResources();
    return new SpinnerWidget(QStringLiteral(":/img/ui/spinner-blue.png"), 30, 5);
}

} // namespace

FilesManagerPanel::FilesManagerPanel(ePanelType type, const QString& deviceId, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::FilesManagerPanel>())
    , m_spinner(makeSpinner())
    , m_statusWidget(new StatusWidget())
{
    // Comes first, since everything below works on the widgets it creates. It also connects slots
    // to widgets by name, which is how handlers such as on_updateButton_clicked are reached
    // without a connect here; renaming the slot or the widget in the form breaks that link without
    // a compile error.
    ui->setupUi(this);
    applyTypeConfigs(type);

    FilesTableView* view = ui->filesView;
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(18);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setDragEnabled(true);
    view->setDragDropMode(QAbstractItemView::DragDrop);
    // Must follow setDragDropMode, which switches drops on for DragDrop. Drops stay off until
    // enableDrops(true), while dragging out of the list works from the start.
    view->setAcceptDrops(false);
    // The view's own indicator is off because the drop target is drawn by the highlight bands of
    // FilesTableView.
    view->setDropIndicatorShown(false);
    connect(view, &FilesTableView::sizeChanged, this, &FilesManagerPanel::onFilesTableViewSizeChanged);
    connect(view, &FilesTableView::dragMoved, this, &FilesManagerPanel::dragMoved);
    connect(view, &FilesTableView::dragLeft, this, &FilesManagerPanel::dragLeft);
    connect(view, &FilesTableView::dragDropped, this, &FilesManagerPanel::dragDropped);

    // As children of the view, both lie over the list and use its coordinates, which the centring
    // and resizing in onFilesTableViewSizeChanged rely on. The explicit hide() keeps them from
    // appearing together with the view when it is first shown.
    m_spinner->setParent(view);
    m_statusWidget->setParent(view);
    m_spinner->hide();
    m_statusWidget->hide();
    connect(m_statusWidget, &StatusWidget::cancel, this, &FilesManagerPanel::cancelConnection);

    m_cmbController = std::make_unique<CmbController>(ui->cmbDisks, deviceId, type == Local);
    connect(m_cmbController.get(), &CmbController::sigFavorite, this, &FilesManagerPanel::onFavorite);
    connect(m_cmbController.get(), &CmbController::sigAliasChanged, this, &FilesManagerPanel::sigAliasChanged);

    initContextMenu();
    // The direct connection runs the slot inside the emission, so sigGoToPath has gone out before
    // pathFinished returns to the combo box.
    connect(ui->cmbDisks, &FavoritesComboBox::pathFinished, this, &FilesManagerPanel::onCmbDisksActivated,
            Qt::DirectConnection);

    // The button starts hidden and disabled, and these are two separate switches:
    // showSessionButton and enableSessionButton both have to be called before it can be used.
    ui->terminateSessionButton->hide();
    ui->terminateSessionButton->setEnabled(false);
    setSessionButtonState(Resume);
    connect(ui->terminateSessionButton, &QToolButton::clicked, this, &FilesManagerPanel::sigSessionButtonClicked);
}

// Defaulted here rather than in the class because destroying the unique_ptr to the form needs its
// complete type, which the ui_ header supplies.
FilesManagerPanel::~FilesManagerPanel() = default;

void FilesManagerPanel::applyTypeConfigs(ePanelType type)
{
    if (type == Remote) {
        ui->frTop->setStyleSheet(QStringLiteral("#frTop { background-color: #4E9DF4; }"));
        ui->filesView->update();
        ui->logoContainer->setPixmap(QPixmap(QStringLiteral(":/remote-computer-icon.png")));
    } else {
        ui->frTop->setStyleSheet(QStringLiteral("#frTop { background-color: rgb(22, 124, 234); }"));
    }
}

void FilesManagerPanel::initContextMenu()
{
    m_deleteAction = new QAction(tr("Delete"), this);
    m_renameAction = new QAction(tr("Rename"), this);
    connect(m_deleteAction, &QAction::triggered, this, &FilesManagerPanel::sigDelete);
    // The menu's Rename opens the same dialog as the button, whereas F2 edits the name in place.
    // Delete asks nothing here and only emits sigDelete.
    connect(m_renameAction, &QAction::triggered, this, &FilesManagerPanel::on_renameButton_clicked);
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(m_deleteAction);
    m_contextMenu->addAction(m_renameAction);
    ui->filesView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal's point is relative to the view while popup() wants screen coordinates, so the
    // cursor position is used instead.
    connect(ui->filesView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { m_contextMenu->popup(QCursor::pos()); });
}

// ---- Header and path bar ----------------------------------------------------------

void FilesManagerPanel::setMachineName(const QString& name)
{
    ui->computerName->setText(name);
}

void FilesManagerPanel::setMachineRole(const QString& role)
{
    ui->computerRole->setText(role);
}

void FilesManagerPanel::setRootDirs(const QStringList& roots)
{
    m_cmbController->setRootDirs(roots);
}

void FilesManagerPanel::clearRootDirs()
{
    m_cmbController->clearRootDirs();
}

void FilesManagerPanel::setCurDirCaption(const QString& path, int rootIndex, bool noRecent)
{
    m_cmbController->setCurDirCaption(path, rootIndex, noRecent);
}

void FilesManagerPanel::onCmbDisksActivated(const QString& path)
{
    emit sigGoToPath(path);
}

void FilesManagerPanel::onFavorite(bool favorite)
{
    // Both icons are loaded on the first call and then shared by all panels. Being function
    // statics, they are not built before the application object exists, as namespace-level ones
    // would be.
    static const QIcon filled(QStringLiteral(":/favorite-filled@2x.png"));
    static const QIcon empty(QStringLiteral(":/favorite@2x.png"));
    qDebug() << "onFavorite" << favorite;
    ui->favoriteButton->setIcon(favorite ? filled : empty);
}

// ---- File list --------------------------------------------------------------------

void FilesManagerPanel::setViewModel(QAbstractItemModel* model)
{
    // setModel gives the view a new selection model, so the connections below must come after it
    // and be made again for each model. Connected earlier, they would listen to the old selection.
    ui->filesView->setModel(model);
    QItemSelectionModel* selection = ui->filesView->selectionModel();
    connect(selection, &QItemSelectionModel::currentChanged, this, &FilesManagerPanel::onCurrentChanged);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &FilesManagerPanel::sigSelectionChanged);
}

void FilesManagerPanel::setItemStyleDelegate(std::unique_ptr<QAbstractItemDelegate> delegate)
{
    // The view does not own its delegate. It is switched to the new one first, because the
    // assignment below destroys the previous delegate, which the view would otherwise still point
    // to.
    ui->filesView->setItemDelegate(delegate.get());
    m_itemDelegate = std::move(delegate);
}

void FilesManagerPanel::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    emit sigCurrentChanged(current);
}

QModelIndexList FilesManagerPanel::selectedRows() const
{
    const QItemSelectionModel* selection = ui->filesView->selectionModel();
    // Gives column 0 indexes of rows selected in every column; a row with only some cells selected
    // is left out. That is why setSelection and selectAll select up to the last column. Before a
    // model is set the list is empty.
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

void FilesManagerPanel::setCurrent(const QModelIndex& index, bool scrollToTop)
{
    QAbstractItemModel* model = ui->filesView->model();
    if (!index.isValid() || !model || !ui->filesView->selectionModel())
        return;
    FilesTableView* view = ui->filesView;
    const bool autoScroll = view->hasAutoScroll();
    // With auto scroll on, a change of the current index would scroll the view to it. It is off
    // only for this call and then put back to what it was, so the view moves only when scrollToTop
    // asks for it.
    view->setAutoScroll(false);
    if (scrollToTop)
        view->scrollTo(model->index(0, 0), QAbstractItemView::EnsureVisible);
    // NoUpdate moves the current index and leaves the selected rows as they are.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view->setAutoScroll(autoScroll);
}

void FilesManagerPanel::setSelection(const QList<QModelIndex>& indexes)
{
    QAbstractItemModel* model = ui->filesView->model();
    if (!model || model->rowCount() == 0 || !ui->filesView->selectionModel())
        return;
    // Only the row numbers are used, so the indexes must belong to the view's own model. Rows of a
    // source model behind a sorting proxy would select other entries. Invalid indexes are skipped.
    std::vector<int> rows;
    rows.reserve(size_t(indexes.size()));
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            rows.push_back(index.row());
    const int lastColumn = model->columnCount() - 1;
    QItemSelection selection;
    // One range per run keeps the selection small: rows 7, 2, 4 and 3 become the two ranges 2 to 4
    // and 7.
    for (const auto& [first, last] : rangesFromIndexes(std::move(rows), false))
        selection.select(model->index(first, 0), model->index(last, lastColumn));
    // Select adds to what is already selected; a caller who wants to replace the selection has to
    // clear it first.
    ui->filesView->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void FilesManagerPanel::selectAll()
{
    QAbstractItemModel* model = ui->filesView->model();
    if (!model || model->rowCount() == 0 || !ui->filesView->selectionModel())
        return;
    // Everything ends up selected either way; replacing the earlier ranges
    // keeps one range, and reading a selection is slow over many.
    const QItemSelection all(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    ui->filesView->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

void FilesManagerPanel::clearSelection()
{
    // Clears the selection but not the current index, whose row is then selected again. With rows
    // 1, 2 and 5 selected and 5 current, row 5 stays selected; without a current row nothing does.
    ui->filesView->clearSelection();
    const QModelIndex current = ui->filesView->currentIndex();
    if (current.isValid())
        setSelection({current});
}

QString FilesManagerPanel::currentItemName() const
{
    const QModelIndex current = ui->filesView->currentIndex();
    return current.isValid() ? current.sibling(current.row(), 0).data(Qt::DisplayRole).toString() : QString();
}

void FilesManagerPanel::updateView()
{
    // The rows are painted on the viewport, so that is what must be repainted. This serves changes
    // the model does not announce, such as disableAllItems.
    ui->filesView->viewport()->update();
}

bool FilesManagerPanel::hasFilesViewFocus() const
{
    return ui->filesView->hasFocus();
}

void FilesManagerPanel::setFocusOnView()
{
    ui->filesView->setFocus(Qt::OtherFocusReason);
}

void FilesManagerPanel::enableDrops(bool enabled)
{
    ui->filesView->setAcceptDrops(enabled);
}

void FilesManagerPanel::highlightItem(const QModelIndex& index)
{
    ui->filesView->highlightItem(index);
}

void FilesManagerPanel::highlightView()
{
    ui->filesView->highlightView();
}

void FilesManagerPanel::hideHighlighter()
{
    ui->filesView->hideHighlighter();
}

void FilesManagerPanel::setSelectionInfoText(const QString& text)
{
    ui->selectionInfo->setText(text);
}

// ---- Enabling ---------------------------------------------------------------------

void FilesManagerPanel::enableHome(bool enabled)
{
    ui->homeButton->setEnabled(enabled);
}

void FilesManagerPanel::enableUpDir(bool enabled)
{
    ui->upDirButton->setEnabled(enabled);
}

void FilesManagerPanel::enableUpdate(bool enabled)
{
    ui->updateButton->setEnabled(enabled);
}

void FilesManagerPanel::enableCombo(bool enabled)
{
    ui->cmbDisks->setEnabled(enabled);
}

void FilesManagerPanel::enableMkDir(bool enabled)
{
    ui->mkDirButton->setEnabled(enabled);
}

void FilesManagerPanel::enableRename(bool enabled)
{
    ui->renameButton->setEnabled(enabled);
    // The action must follow the button: besides the menu entry it is also what keyPressEvent asks
    // before F2 starts an edit. enableDelete keeps the same pair for the Delete key.
    m_renameAction->setEnabled(enabled);
}

void FilesManagerPanel::enableDelete(bool enabled)
{
    ui->removeButton->setEnabled(enabled);
    m_deleteAction->setEnabled(enabled);
}

void FilesManagerPanel::enableBack(bool enabled)
{
    ui->backButton->setEnabled(enabled);
}

void FilesManagerPanel::enableFavorite(bool enabled)
{
    ui->favoriteButton->setEnabled(enabled);
}

void FilesManagerPanel::disableElements()
{
    // The actions below are not widgets in this list and need their own calls; left enabled, they
    // would keep the menu and the F2 and Delete keys working.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->homeButton, ui->upDirButton, ui->updateButton,
                                                            ui->cmbDisks, ui->mkDirButton, ui->renameButton,
                                                            ui->removeButton, ui->backButton, ui->favoriteButton})
        widget->setEnabled(false);
    m_renameAction->setEnabled(false);
    m_deleteAction->setEnabled(false);
}

void FilesManagerPanel::setDisabledPartly(bool disabled)
{
    // Disabling a frame disables its children without losing their own settings: a button switched
    // off through enableRename(false) is still off after the frame is enabled again.
    ui->frTop->setDisabled(disabled);
    ui->frameFiles->setDisabled(disabled);
}

// ---- Overlay and spinner ----------------------------------------------------------

void FilesManagerPanel::showOverlay()
{
    m_statusWidget->show();
    m_statusWidget->raise();
    QScrollBar* bar = ui->filesView->verticalScrollBar();
    // The flag records that the bar was visible when the overlay came up. It is not read again
    // once set, because the second of two overlays in a row would find the bar already switched
    // off, store false, and hideStatusWidget would never bring it back.
    if (bar && !m_scrollBarHiddenByOverlay) {
        m_scrollBarHiddenByOverlay = bar->isVisible();
        if (m_scrollBarHiddenByOverlay)
            ui->filesView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void FilesManagerPanel::showInitializing()
{
    hideWaiter();
    // The button names what a click would ask for next: Suspend while a session is starting,
    // awaiting approval or being suspended, Resume once it is suspended, closed or failed, and
    // also while it is resuming.
    setSessionButtonState(Suspend);
    m_statusWidget->setToInitializing();
    showOverlay();
}

void FilesManagerPanel::showApproving()
{
    hideWaiter();
    setSessionButtonState(Suspend);
    m_statusWidget->setToApproving();
    showOverlay();
}

void FilesManagerPanel::showSuspending(const QString& text)
{
    hideWaiter();
    setSessionButtonState(Suspend);
    m_statusWidget->setToSuspending(text);
    showOverlay();
}

void FilesManagerPanel::showSuspended(const QString& text)
{
    hideWaiter();
    setSessionButtonState(Resume);
    m_statusWidget->setToSuspended(text);
    showOverlay();
}

void FilesManagerPanel::showResuming()
{
    hideWaiter();
    setSessionButtonState(Resume);
    m_statusWidget->setToResuming();
    showOverlay();
}

void FilesManagerPanel::showClosed(const QString& text)
{
    hideWaiter();
    setSessionButtonState(Resume);
    m_statusWidget->setToClosed(text);
    showOverlay();
}

void FilesManagerPanel::showError(const QString& text)
{
    hideWaiter();
    setSessionButtonState(Resume);
    m_statusWidget->setToError(text);
    showOverlay();
}

void FilesManagerPanel::showErrorMessage(const QString& text)
{
    // Unlike showError, this leaves the session button in its present state, so a message can be
    // shown without changing what the button offers.
    hideWaiter();
    m_statusWidget->setToErrorMessage(text);
    showOverlay();
}

void FilesManagerPanel::showStatusWidget()
{
    showOverlay();
}

void FilesManagerPanel::hideStatusWidget()
{
    // Only a bar that showOverlay switched off gets its policy back, and clearing the flag lets
    // the next overlay look at the bar afresh.
    if (ui->filesView->verticalScrollBar() && m_scrollBarHiddenByOverlay) {
        ui->filesView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scrollBarHiddenByOverlay = false;
    }
    m_statusWidget->hide();
    // Uncovering the list always returns the button to Suspend, whichever status was shown before;
    // a caller that needs Resume has to set it afterwards.
    setSessionButtonState(Suspend);
}

void FilesManagerPanel::showWaiter()
{
    // isHidden() tells the spinner's own state, while isVisible() would also be false whenever the
    // panel is not on screen. Calls are not counted: one hideWaiter ends several showWaiter calls.
    if (m_spinner->isHidden()) {
        m_spinner->show();
        m_spinner->raise();
    }
}

void FilesManagerPanel::hideWaiter()
{
    if (!m_spinner->isHidden())
        m_spinner->hide();
}

void FilesManagerPanel::onFilesTableViewSizeChanged(const QSize& size)
{
    moveSpinnerToCenter();
    // The overlay takes the size of the whole view, not just the viewport, so it covers the header
    // as well.
    m_statusWidget->resize(size);
}

void FilesManagerPanel::moveSpinnerToCenter()
{
    const QSize view = ui->filesView->size();
    // Half of the space left over goes on each side: a spinner 40 wide in a view 400 wide is
    // placed at x = 180.
    m_spinner->move((view.width() - m_spinner->width()) / 2, (view.height() - m_spinner->height()) / 2);
}

// ---- Session button ---------------------------------------------------------------

void FilesManagerPanel::showSessionButton(bool visible)
{
    ui->terminateSessionButton->setVisible(visible);
}

void FilesManagerPanel::enableSessionButton(bool enabled)
{
    ui->terminateSessionButton->setEnabled(enabled);
}

bool FilesManagerPanel::isSessionButtonVisible() const
{
    // Reports what showSessionButton last set, even while the panel itself is not shown;
    // isVisible() would then be false.
    return !ui->terminateSessionButton->isHidden();
}

bool FilesManagerPanel::isSessionButtonEnabled() const
{
    return ui->terminateSessionButton->isEnabled();
}

void FilesManagerPanel::setSessionButtonState(TerminateSessionButtonState state)
{
    // Clicks emit the same sigSessionButtonClicked in both states, so the receiver must tell
    // suspend from resume by the state kept here. Text, tooltip, style and icon change along with
    // it and should be changed only through this method.
    m_sessionButtonState = state;
    const bool resume = state == Resume;
    ui->terminateSessionButton->setText(resume ? tr("Resume Session") : tr("Suspend Session"));
    ui->terminateSessionButton->setToolTip(resume ? tr("Resume current session") : tr("Suspend current session"));
    const SessionButtonStyle& style =
        resume ? SessionButtonStyle::RestartSessionStyle : SessionButtonStyle::TerminateSessionStyle;
    ui->terminateSessionButton->setStyleSheet(style.styleSheet);
    ui->terminateSessionButton->setIcon(style.iconFactory());
}

// ---- Buttons and keys -------------------------------------------------------------

void FilesManagerPanel::on_filesView_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Folders are recognised by the text of the Type column, which works because those texts are
    // never translated. Anything else, a file for example, is ignored. The Enter key comes through
    // here too, with the current index, which may be invalid.
    if (index.sibling(index.row(), 2).data(Qt::DisplayRole).toString() != FileTypeStr::Dir)
        return;
    emit sigGoToDir(index.sibling(index.row(), 0).data(Qt::DisplayRole).toString());
}

void FilesManagerPanel::on_updateButton_clicked()
{
    // A click may have taken the focus to the button. Giving it back to the list keeps the
    // shortcuts alive, as most of them require the list to have it.
    setFocusOnView();
    emit sigRefresh();
}

void FilesManagerPanel::on_backButton_clicked()
{
    setFocusOnView();
    emit sigGoBack();
}

void FilesManagerPanel::on_upDirButton_clicked()
{
    setFocusOnView();
    emit sigGoUp();
}

void FilesManagerPanel::on_homeButton_clicked()
{
    setFocusOnView();
    emit sigGoHome();
}

void FilesManagerPanel::on_favoriteButton_clicked()
{
    // Only passes the path on; the star is redrawn in onFavorite, when the controller emits
    // sigFavorite.
    m_cmbController->addFavorite(m_potentialFavoritePath);
}

void FilesManagerPanel::on_removeButton_clicked()
{
    emit sigDelete();
}

void FilesManagerPanel::on_filesView_rename(const QModelIndex& index)
{
    if (index.isValid())
        ui->filesView->edit(index.sibling(index.row(), 0));
}

void FilesManagerPanel::keyPressEvent(QKeyEvent* event)
{
    // Without a model there is no list to act on. Accepting the event swallows the key, so parent
    // widgets do not receive it either.
    if (!ui->filesView->model()) {
        event->accept();
        return;
    }
    const bool focused = hasFilesViewFocus();
    // An exact comparison: Ctrl+Shift+C does not count as Ctrl+C.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const bool selected = !selectedRows().isEmpty();
    switch (event->key()) {
    case Qt::Key_A:
        if (focused && ctrl)
            return selectAll();
        break;
    case Qt::Key_C:
        if (focused && ctrl)
            return emit sigFilesCopy();
        break;
    case Qt::Key_V:
        if (focused && ctrl)
            return emit sigFilesPaste();
        break;
    case Qt::Key_Escape:
        // Escape is used up only when there is a selection to reduce. Otherwise it goes to the
        // base class, which ignores it, and so on to the parent widget.
        if (focused && selected)
            return clearSelection();
        break;
    case Qt::Key_Backspace:
        if (focused)
            return emit sigGoUp();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused)
            return on_filesView_doubleClicked(ui->filesView->currentIndex());
        break;
    case Qt::Key_Delete:
        // The action's state is tested because a key, unlike the button and the menu entry, is not
        // blocked by being disabled.
        if (focused && selected && m_deleteAction->isEnabled())
            return emit sigDelete();
        break;
    case Qt::Key_F2:
        if (focused && m_renameAction->isEnabled())
            return on_filesView_rename(ui->filesView->currentIndex());
        break;
    case Qt::Key_F4:
        // F4 and F5 work wherever the focus is within the panel, unlike the keys above.
        ui->cmbDisks->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_F5:
        return emit sigRefresh();
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// ---- Naming questions -------------------------------------------------------------

void FilesManagerPanel::showMessage(const QString& header, const QString& description)
{
    FileManagerConfirmDlg message(tr("File Transfer"));
    message.setHeader(header, ConfirmDlg::styleInfo);
    message.setDescription(description, ConfirmDlg::descriptionOrder);
    message.setButtons(ConfirmDlg::buttonsOk);
    message.exec();
}

void FilesManagerPanel::on_mkDirButton_clicked()
{
    FileManagerConfirmDlg question(tr("File Transfer"));
    question.setHeader(tr("Create Folder"), ConfirmDlg::styleInfo);
    question.setEditName(tr("Enter Folder Name"), QString(), FileManagerConfirmDlg::editNameOrder);
    question.setButtons(FileManagerConfirmDlg::buttonsCancelCreate);
    // The lambda refers to the dialog on the stack, so it must run while exec() is still active;
    // the direct connection guarantees that. A queued call could arrive after the dialog is gone.
    connect(&question, &QDialog::finished, this, [this, &question](int result) {
        if (result != ConfirmDlg::ActionPrimary)
            return;
        // Outer blanks are dropped: "  docs " becomes "docs", and a name of blanks only leads to
        // the message instead of sigMakeDir.
        const QString name = question.editName().trimmed();
        if (!name.isEmpty())
            emit sigMakeDir(name);
        else
            showMessage(tr("Create Folder"), tr("Please input new folder's name."));
    }, Qt::DirectConnection);
    question.exec();
}

void FilesManagerPanel::on_renameButton_clicked()
{
    const QItemSelectionModel* selection = ui->filesView->selectionModel();
    const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
    if (!current.isValid() || !current.model())
        return;
    // Read as text before the dialog opens. exec() runs an event loop in which the list may be
    // refilled, after which the index could be invalid or stand for another entry; the lambda
    // therefore captures the name by value.
    const QString originalName = current.sibling(current.row(), 0).data(Qt::DisplayRole).toString();
    if (originalName == PARENT_DIR)
        return;
    FileManagerConfirmDlg question(tr("File Transfer"));
    question.setHeader(tr("Rename %1 to").arg(originalName), ConfirmDlg::styleInfo);
    question.setEditName(tr("Enter Name"), originalName, FileManagerConfirmDlg::editNameOrder);
    question.setButtons(FileManagerConfirmDlg::buttonsCancelRename);
    connect(&question, &QDialog::finished, this, [this, &question, originalName](int result) {
        if (result != ConfirmDlg::ActionPrimary)
            return;
        const QString targetName = question.editName().trimmed();
        if (targetName.isEmpty())
            showMessage(tr("Rename Item"), tr("Please input new item name."));
        else if (targetName != originalName)
            emit sigRename(originalName, targetName);
    }, Qt::DirectConnection);
    question.exec();
}
