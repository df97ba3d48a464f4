// The file operations of a panel: delete (alone or through the multi-item
// deletion), rename and new folder, their questions and their results.

#include "filemanager/controller/FileManager.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/controller/ItemNames.h"
#include "filemanager/deletion/MultipleEraseController.h"
#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "remote/filesys/PathRules.h"

#include <algorithm>

using remote::base::Error;
using remote::filesys::File;

namespace {

bool isFolder(const File& file)
{
    return (file.flags & File::FLAG_DIRECTORY) != 0;
}

// Shows one modal question or notice and returns the code of the answer; callers go on only for
// ConfirmDlg::ActionPrimary and take every other value as a refusal. exec() runs its own event
// loop, so other events can be handled before it returns. A null path leaves the path out of the
// dialog, while an empty but non-null one would still be set.
int askOperation(const QString& header, const ConfirmDlg::Style& style, const QString& description,
                 const ConfirmDlg::Buttons& buttons, const QString& path = QString())
{
    FileManagerConfirmDlg dialog(FilePanelController::tr("File Transfer"));
    dialog.setHeader(header, style);
    dialog.setDescription(description);
    if (!path.isNull())
        dialog.setPath(path, false, FileManagerConfirmDlg::pathFrameOrder);
    dialog.setButtons(buttons);
    dialog.finalizeDialogCreation();
    return dialog.exec();
}

} // namespace

// ---- error records ----------------------------------------------------------------

FilePanelController::ErrorMessage FilePanelController::errorMessageFileDelete(const Error& err)
{
    // NOT_FOUND means the list shows an item that the folder no longer has, so this record asks
    // for a refresh; after other failures the item is still taken to be there.
    if (err.errorCode() == remote::base::NOT_FOUND)
        return {tr("Delete Item"), tr("Requested operation can't be performed, as this item doesn't exist."), true};
    return {tr("Delete Item"), tr("Operation failed. Item was not deleted."), false};
}

FilePanelController::ErrorMessage FilePanelController::errorMessageFileRename(const Error& err)
{
    // onRename looks the new name up in the list before it sends the request. Without an
    // overwrite, this error therefore points to an item the list does not show, which is why a
    // refresh is wanted.
    if (err.errorCode() == remote::filesys::kAlreadyExists)
        return {tr("Rename Item"), tr("File or folder with this name already exists in destination path."), true};
    if (err.errorCode() == remote::base::NOT_FOUND)
        return {tr("Rename Item"), tr("Requested operation can't be performed, as this item doesn't exist."), true};
    return {tr("Rename Item"), tr("Operation failed. Item was not renamed."), false};
}

FilePanelController::ErrorMessage FilePanelController::errorMessageMakeDir(const Error& err)
{
    // onMakeDir sends the name without looking it up in the list, so a clash with an existing item
    // comes to light only through this error.
    if (err.errorCode() == remote::filesys::kAlreadyExists)
        return {tr("Create Folder"), tr("File or folder with this name already exists in destination path."), true};
    return {tr("Create Folder"), tr("Operation failed. Folder was not created."), false};
}

void FilePanelController::showErrorMessage(const ErrorMessage& message)
{
    askOperation(message.header, ConfirmDlg::styleError, message.description, ConfirmDlg::buttonsOk);
}

// ---- requests ---------------------------------------------------------------------

void FilePanelController::onDelete()
{
    if (!m_panel)
        return;
    QModelIndexList rows = m_panel->selectedRows();
    if (rows.isEmpty()) {
        askOperation(tr("Delete Item"), ConfirmDlg::styleWarning, tr("Please select a file or directory."),
                     ConfirmDlg::buttonsOk);
        return;
    }
    // The parent entry ".." is looked for in the first place only, so the selection must be in row
    // order: rows 3, 0, 2 become 0, 2, 3, and if row 0 shows ".." two items remain. When ".." was
    // the whole selection, nothing is left and the request ends without a question.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (rows.first().data(Qt::DisplayRole).toString() == QLatin1String(".."))
        rows.removeFirst();
    const int count = int(rows.size());
    if (count == 0)
        return;
    // Without multiple-item deletion the device erases one path at a time:
    // never the shown folder in place of the selection.
    if (count > 1 && !m_multipleItemsDeletion) {
        qWarning("Deletion of %d items refused: the session deletes one item at a time", count);
        return;
    }

    // The names are copied as strings before the question is shown. Model indexes must not be kept
    // across a change of the model, and one may happen while the dialog runs its event loop.
    QStringList names;
    for (const QModelIndex& row : rows)
        names << row.data(Qt::DisplayRole).toString();
    const bool one = count == 1;
    // One item is shown with its full path; for several, the path is the folder they are deleted
    // from, and the count stands in the text.
    const QString target = one ? joined(m_currentPath, names.first()) : m_currentPath;
    const int answer = one ? askOperation(tr("Delete Item"), ConfirmDlg::styleWarning,
                                          tr("Are you sure you want to delete this item ?"), ConfirmDlg::buttonsOkCancel,
                                          target)
                           : askOperation(tr("Delete %n Item(s)", "", count), ConfirmDlg::styleWarning,
                                          tr("Are you sure you want to delete %n Item(s) from:", "", count),
                                          ConfirmDlg::buttonsOkCancel, target);
    if (answer != ConfirmDlg::ActionPrimary)
        return;

    startFetchBlockingOperation();
    // When the session supports multiple-item deletion, a single item takes this route too, and
    // its result arrives in onMultipleItemsErasingResult instead of onFileDeleteResultOccured.
    if (m_multipleItemsDeletion) {
        QStringList paths;
        for (const QString& name : names)
            paths << joined(m_currentPath, name);
        // The controller gets only a raw pointer, so this second reference keeps the provider
        // alive for the run even if the panel's own one is replaced.
        m_eraseProvider = m_fileSysProvider;
        m_eraseController = std::make_shared<MultipleEraseController>(paths, m_eraseProvider.get());
        connect(m_eraseController.get(), &MultipleEraseController::sigFinished, this,
                &FilePanelController::onMultipleItemsErasingResult);
        // Keep it alive through the run even if its result comes back inside.
        const auto running = m_eraseController;
        running->run();
        return;
    }
    // Only a single item gets here, so `target` is its full path. An item that the list no longer
    // holds is sent as a non-folder.
    File entry;
    const bool known = m_dataModel->findFileByName(names.first(), entry);
    m_fileManager->deleteFile(target, known && isFolder(entry));
}

void FilePanelController::onRename(const QString& originalName, const QString& targetName)
{
    bool overwrite = false;
    File target;
    File original;
    const bool knownOriginal = m_dataModel->findFileByName(originalName, original);
    if (m_dataModel->findFileByName(targetName, target)) {
        // A file and a folder cannot replace each other, so this ends before anything is sent. If
        // the original is not in the list its kind is unknown, and the user gets the plain
        // overwrite question instead.
        if (knownOriginal && isFolder(original) != isFolder(target)) {
            askOperation(tr("Rename Item"), ConfirmDlg::styleError,
                         tr("File or folder with this name already exists at destination path.\n"
                            "You cannot overwrite file with a folder, and vice versa."),
                         ConfirmDlg::buttonsOk);
            return;
        }
        const int answer = askOperation(tr("Rename Item"), ConfirmDlg::styleError,
                                        tr("File or folder with this name already exists at destination path.\n"
                                           "Do you want to overwrite?"),
                                        ConfirmDlg::buttonsOkCancel);
        if (answer != ConfirmDlg::ActionPrimary)
            return;
        // Set only after the user agreed; it also comes back with the result, where it decides
        // whether the replaced entry is taken out of the list.
        overwrite = true;
    }
    startFetchBlockingOperation();
    m_fileManager->renameFile(joined(m_currentPath, originalName), joined(m_currentPath, targetName), overwrite,
                              knownOriginal && isFolder(original));
}

void FilePanelController::onMakeDir(const QString& name)
{
    startFetchBlockingOperation();
    // Not set: the provider applies its own defaults.
    m_fileManager->makeDir(joined(m_currentPath, name), File::FLAG_NOT_SET, File::PERMISSIONS_NOT_SET);
}

// ---- results ----------------------------------------------------------------------

bool FilePanelController::operationResultShown(const Error& err, const ErrorMessage& message)
{
    // Common gate for the single-item results: true means the operation succeeded and the caller
    // should now update the list and complete the operation itself. On false the caller just
    // returns, because whatever had to be done was done here. After a disconnect nothing is shown
    // or touched.
    if (m_disconnected)
        return false;
    if (m_lastFetchFailed) {
        stopWaiting();
        return false;
    }
    // The callers build `message` before they know the outcome, so for OK it holds a failure text
    // that is never shown. The dialog comes before the completion, so a refresh asked for by the
    // record starts once the user has closed it.
    if (err.errorCode() != remote::base::OK) {
        showErrorMessage(message);
        completeFetchBlockingOperation(message.refreshNeeded);
        return false;
    }
    return true;
}

void FilePanelController::onFileDeleteResultOccured(const QString& path, const Error& err, bool isDir)
{
    m_fetchBlocked = false;
    // Logged ahead of the check, so a result that arrives after a disconnect is recorded as well.
    logFileDelete(path, err, isDir);
    if (!operationResultShown(err, errorMessageFileDelete(err)))
        return;
    m_dataModel->removeItem(itemNameFromPath(path, m_separator));
    onSelectionChanged();
    handleChanged();
    completeFetchBlockingOperation(false);
}

void FilePanelController::onFileRenameResultOccured(const QString& srcPath, const QString& dstPath, const Error& err,
                                                    bool overwrite, bool isDir)
{
    m_fetchBlocked = false;
    logFileRename(srcPath, dstPath, err, overwrite, isDir);
    if (!operationResultShown(err, errorMessageFileRename(err)))
        return;
    const QString newName = itemNameFromPath(dstPath, m_separator);
    // The entry that was overwritten goes first; otherwise the list would hold two items called
    // `newName` after the rename.
    if (overwrite)
        m_dataModel->removeItem(newName);
    m_dataModel->renameItem(itemNameFromPath(srcPath, m_separator), newName);
    onSelectionChanged();
    completeFetchBlockingOperation(false);
}

void FilePanelController::onMakeDirResultOccured(const QString& path, const Error& err)
{
    m_fetchBlocked = false;
    logMakeDir(path, err);
    if (!operationResultShown(err, errorMessageMakeDir(err)))
        return;
    // The result brings only a path, so the new entry is made from its last component and the
    // folder flag; its other fields keep their defaults until a listing supplies them.
    File folder;
    folder.name = itemNameFromPath(path, m_separator);
    folder.flags = File::FLAG_DIRECTORY;
    m_dataModel->addItem(folder);
    onSelectionChanged();
    completeFetchBlockingOperation(false);
}

void FilePanelController::onMultipleItemsErasingResult()
{
    m_fetchBlocked = false;
    // Both members are emptied before anything else, so the panel no longer refers to this run
    // whichever return is taken below. A call without a current run finds a null pointer and
    // stops.
    const std::shared_ptr<MultipleEraseController> finished = std::move(m_eraseController);
    const auto provider = std::move(m_eraseProvider);
    if (!finished)
        return;
    const auto results = finished->topLevelItemDeletionResults();
    for (const auto& result : results)
        logFileDelete(result.path, result.error, result.isDir);
    // A run whose session was lost leaves the list alone, also when the panel
    // has meanwhile moved to a new connection that lists it afresh.
    if (m_disconnected || finished->sessionLost())
        return;
    if (m_lastFetchFailed) {
        stopWaiting();
        return;
    }
    // Items can fail one by one: if two of three were deleted, those two leave the list and the
    // third stays. Failures are passed to the log, and no dialog is opened for them here.
    std::unordered_set<QString> deleted;
    for (const auto& result : results)
        if (result.error.errorCode() == remote::base::OK)
            deleted.insert(itemNameFromPath(result.path, m_separator));
    if (!deleted.empty()) {
        m_dataModel->removeMultipleItems(deleted);
        onSelectionChanged();
    }
    completeFetchBlockingOperation(false);
}
