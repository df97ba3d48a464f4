#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>

class CmbController;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QAction;
class QMenu;
class SpinnerWidget;
class StatusWidget;

namespace Ui {
class FilesManagerPanel;
}

// One side of the file manager window: a header (computer, role, session
// button), the navigation bar with the path bar, the management buttons, the
// file list and the selection line, with a status overlay and a spinner that
// can cover the list. A passive view: every user action becomes a signal and
// the panel controller enables, fills and shows its parts. It asks for new
// folder and item names itself and emits the answers. GUI thread only.
class FilesManagerPanel : public QWidget
{
    Q_OBJECT
public:
    enum ePanelType { Local = 0, Remote = 1 };
    enum TerminateSessionButtonState { Suspend = 0, Resume = 1 };

    // `deviceId` names the device whose favourites the path bar keeps;
    // empty for the local panel.
    FilesManagerPanel(ePanelType type, const QString& deviceId, QWidget* parent = nullptr);
    ~FilesManagerPanel() override;

    // Header.
    void setMachineName(const QString& name);
    void setMachineRole(const QString& role);
    void setTransferLocalName(const QString& name) { m_transferVerb = name; }
    QString transferLocalName() const { return m_transferVerb; }

    // Path bar.
    CmbController* getCmbController() const { return m_cmbController.get(); }
    void setRootDirs(const QStringList& roots);
    void clearRootDirs();
    void setCurDirCaption(const QString& path, int rootIndex, bool noRecent);
    void setPotentialFavoritePath(const QString& path) { m_potentialFavoritePath = path; }

    // File list.
    void setViewModel(QAbstractItemModel* model);
    // The panel owns the delegate; the previous one is deleted.
    void setItemStyleDelegate(std::unique_ptr<QAbstractItemDelegate> delegate);
    QModelIndexList selectedRows() const;
    void setCurrent(const QModelIndex& index, bool scrollToTop);
    // Adds the rows of the indexes, as runs, to the selection.
    void setSelection(const QList<QModelIndex>& indexes);
    void selectAll();
    // Keeps only the current row selected.
    void clearSelection();
    QString currentItemName() const;
    void updateView();
    bool hasFilesViewFocus() const;
    void setFocusOnView();
    void enableDrops(bool enabled);
    void highlightItem(const QModelIndex& index);
    void highlightView();
    void hideHighlighter();
    void setSelectionInfoText(const QString& text);

    // Enabling.
    void enableHome(bool enabled);
    void enableUpDir(bool enabled);
    void enableUpdate(bool enabled);
    void enableCombo(bool enabled);
    void enableMkDir(bool enabled);
    void enableRename(bool enabled);
    void enableDelete(bool enabled);
    void enableBack(bool enabled);
    void enableFavorite(bool enabled);
    void disableElements();

    // Status overlay and spinner.
    void showInitializing();
    void showApproving();
    void showSuspending(const QString& text);
    void showSuspended(const QString& text);
    void showResuming();
    void showClosed(const QString& text);
    void showError(const QString& text);
    void showErrorMessage(const QString& text);
    void showStatusWidget();
    void hideStatusWidget();
    void showWaiter();
    void hideWaiter();

    // Session button.
    void showSessionButton(bool visible);
    void enableSessionButton(bool enabled);
    void setSessionButtonState(TerminateSessionButtonState state);
    bool isSessionButtonVisible() const;
    bool isSessionButtonEnabled() const;
    TerminateSessionButtonState sessionButtonState() const { return m_sessionButtonState; }

public slots:
    // The navigation bar and the file list together; the header keeps its state.
    void setDisabledPartly(bool disabled);

signals:
    void sigGoToDir(QString dirName);
    void sigGoToPath(QString path);
    void sigGoBack();
    void sigGoUp();
    void sigGoHome();
    void sigRefresh();
    void sigDelete();
    void sigRename(QString originalName, QString targetName);
    void sigMakeDir(QString name);
    void sigSelectionChanged();
    void sigCurrentChanged(QModelIndex index);
    void sigAliasChanged(QString path, QString oldAlias, QString newAlias);
    void sigSessionButtonClicked(bool checked);
    void dragLeft();
    void dragMoved(QModelIndex index);
    void dragDropped(QModelIndex index);
    void sigFilesCopy();
    void sigFilesPaste();
    void cancelConnection();
    void sigPathComboChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_filesView_doubleClicked(const QModelIndex& index);
    void on_updateButton_clicked();
    void on_backButton_clicked();
    void on_upDirButton_clicked();
    void on_homeButton_clicked();
    void on_favoriteButton_clicked();
    void on_removeButton_clicked();
    void on_mkDirButton_clicked();
    void on_renameButton_clicked();
    void onCmbDisksActivated(const QString& path);
    void onFilesTableViewSizeChanged(const QSize& size);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void moveSpinnerToCenter();

private:
    // In-place editing of the row's name; not a slot, as no signal of the
    // view carries that name.
    void on_filesView_rename(const QModelIndex& index);
    void applyTypeConfigs(ePanelType type);
    void initContextMenu();
    void onFavorite(bool favorite);
    // Steps shared by the overlay operations.
    void showOverlay();
    void showMessage(const QString& header, const QString& description);

    std::unique_ptr<Ui::FilesManagerPanel> ui;
    SpinnerWidget* m_spinner;
    StatusWidget* m_statusWidget;
    QString m_transferVerb;
    QString m_potentialFavoritePath;
    QAction* m_deleteAction = nullptr;
    QAction* m_renameAction = nullptr;
    QMenu* m_contextMenu = nullptr;
    std::unique_ptr<QAbstractItemDelegate> m_itemDelegate;
    std::unique_ptr<CmbController> m_cmbController;
    TerminateSessionButtonState m_sessionButtonState = Resume;
    bool m_scrollBarHiddenByOverlay = false;
};
