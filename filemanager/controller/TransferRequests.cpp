/*
 * Turns button clicks, drops and pastes into a checked list of transfer items. The entry points
 * collect folders and items, drop and paste ask for confirmation, and all of them end in
 * doStartTransfer, which runs the remaining checks and passes the list to the transfer controller.
 * Questions are modal and let events run, so the session, a panel or this object may be gone when
 * one returns; the code after a question therefore tests again what it is about to use. The two
 * refresh slots form a separate path, driven by reports of changed folders.
 */
#include "filemanager/controller/TransferRequests.h"

#include "filemanager/controller/FeatureAvailability.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/controller/ItemNames.h"
#include "filemanager/controller/TransferPlan.h"
#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/status/SessionStateText.h"
#include "filemanager/window/FileManagerQuestionAsker.h"
#include "transfer/TransferHelpers.h"
#include "transfer/controller/TransferManagerController.h"
#include "transfer/controller/TransferPaneHost.h"

#include <QCoreApplication>
#include <QDebug>

#include <vector>

using remote::filesys::File;
using remote::filesys::FileList;
using Item = TransferManagerController::TransferItem;

namespace {

// The context under which the strings are looked up; strings translated under another context
// would appear as their source text.
constexpr char kContext[] = "FileManagerController";

// A count passed as n replaces %n and selects the plural form, so 3 gives "3 item(s)" when there
// is no translation. The default of -1 means no count; strings with %1 are filled by arg() at the
// call.
QString text(const char* source, int n = -1)
{
    return QCoreApplication::translate(kContext, source, nullptr, n);
}

// Leaves the title unset, because ask() sets it for all questions.
TransferQuestion question(const QString& header, const ConfirmDlg::Style& style, const QString& description,
                          const ConfirmDlg::Buttons& buttons, const QString& from, const QString& to)
{
    TransferQuestion q;
    q.header = header;
    q.headerStyle = style;
    q.description = description;
    q.buttons = buttons;
    q.fromPath = from;
    q.toPath = to;
    return q;
}

// Writes to the log only and opens no dialog; an empty list logs nothing.
void warnUnusable(const QStringList& names, const QString& targetDir)
{
    if (!names.isEmpty())
        qWarning() << "Transfer to" << targetDir << "skips items whose names would leave the folder:" << names;
}

} // namespace

TransferRequests::TransferRequests(FilePanelController* localPanel, FilePanelController* remotePanel,
                                   TransferManagerController* transfers,
                                   std::shared_ptr<const FeatureAvailability> features, const TransferPaneHost* host,
                                   QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_local(localPanel)
    , m_remote(remotePanel)
    , m_transfers(transfers)
    , m_features(std::move(features))
    , m_host(host)
    , m_asker(std::make_shared<FileManagerQuestionAsker>(dialogParent))
{
}

TransferRequests::~TransferRequests() = default;

// An empty result compares unequal to any action code, so a caller that tests for the action it
// wants and otherwise returns also stops when this object is gone. Test the result before reading
// a member.
std::optional<int> TransferRequests::ask(TransferQuestion q)
{
    q.title = text("File Transfer");
    // The window may go while the question is open: the asker stays for the
    // call, and the caller stops.
    const std::shared_ptr<TransferQuestionAsker> asker = m_asker;
    // Clears itself when this object is destroyed, so the check after the call needs no member.
    const QPointer<TransferRequests> alive(this);
    const int action = asker->ask(q).action;
    if (!alive)
        return std::nullopt;
    return action;
}

void TransferRequests::showAllSkipped(const QString& sourceDir, const QString& targetDir)
{
    ask(question(text("All skipped"), ConfirmDlg::styleInfo,
                 text("Nothing left to transfer as all the items are skipped"), ConfirmDlg::buttonsOk, sourceDir,
                 targetDir));
}

bool TransferRequests::isConnected() const
{
    // Without a host the session counts as not connected.
    return m_host && m_host->currentState() == TransferPaneHost::Connected;
}

// May open a question, so a false result can also mean that this object was destroyed meanwhile.
// Callers have to return at once without touching members.
bool TransferRequests::sessionCarries(const QString& header, const QString& sourceDir, const QString& targetDir)
{
    if (isConnected())
        return true;
    ask(question(header, ConfirmDlg::styleWarning, sessionStateText(m_host ? m_host->currentState() : 0),
                 ConfirmDlg::buttonsOk, sourceDir, targetDir));
    return false;
}

// ---- Ways in ------------------------------------------------------------------------

void TransferRequests::onDownloadButtonClicked()
{
    // The remote panel may not exist yet, and either pointer clears when its panel is destroyed.
    if (!m_remote || !m_local)
        return;
    // Target arguments come before source arguments, so a download passes the local side first. An
    // empty selection is dropped by the callee.
    doStartTransfer(true, m_local->getModel(), m_remote->getModel(), m_local->currentPath(), m_remote->currentPath(),
                    m_remote->selectedItems(), false);
}

void TransferRequests::onUploadButtonClicked()
{
    if (!m_remote || !m_local)
        return;
    // The mirror of the download: the remote side is the target and the local selection is sent.
    doStartTransfer(false, m_remote->getModel(), m_local->getModel(), m_remote->currentPath(), m_local->currentPath(),
                    m_local->selectedItems(), false);
}

void TransferRequests::onDragDrop(bool toLocal, const QString& dir)
{
    FilePanelController* target = panel(toLocal);
    FilePanelController* source = panel(!toLocal);
    if (!target || !source)
        return;
    // A drop on a folder row goes into that folder, joined with the target side's own separator;
    // otherwise the panel's current folder is the target.
    const QString targetDir =
        dir.isEmpty() ? target->currentPath() : appendToPath(target->currentPath(), target->nativeSeparator(), dir);
    // The folders and the selection are taken before the question, so navigating or selecting
    // while it is open does not change what was confirmed.
    const QString sourceDir = source->currentPath();
    const FileList items = source->selectedItems();
    if (!sessionCarries(text("Transfer with Drag&Drop"), sourceDir, targetDir))
        return;
    const auto action = ask(question(text("Transfer with Drag&Drop"), ConfirmDlg::styleInfo,
                                    text("Do you want to proceed transfers of %n item(s)", int(items.size())),
                                    ConfirmDlg::buttonsProceedCancel, sourceDir, targetDir));
    // The action is compared first: if this object is gone the result is empty, and the member
    // pointers after it are not read. They are tested again because a panel may have been
    // destroyed while the question was open.
    if (action != ConfirmDlg::ActionPrimary || !m_local || !m_remote)
        return;
    // The last argument is true for a drop on a folder row: the target model lists the panel's
    // folder, not that subfolder, so comparing names with it would find false conflicts.
    doStartTransfer(toLocal, target->getModel(), source->getModel(), targetDir, sourceDir, items, !dir.isEmpty());
}

void TransferRequests::onFilesCopy(bool fromLocal)
{
    FilePanelController* source = panel(fromLocal);
    if (!source)
        return;
    // Stores the folder along with the items, since the panel may show another folder by the time
    // of the paste. Copying an empty selection empties the buffer, and later pastes do nothing.
    m_clipboard = FileClipboard{fromLocal, source->currentPath(), source->selectedItems()};
}

void TransferRequests::onFilesPaste(bool toLocal)
{
    FilePanelController* target = panel(toLocal);
    FilePanelController* source = panel(!toLocal);
    // A paste works only across sides: items copied on the local panel (fromLocal true) and pasted
    // there (toLocal true) are ignored.
    if (!target || !source || m_clipboard.items.empty() || m_clipboard.fromLocal == toLocal)
        return;
    // A copy made while the question is open does not change this paste.
    const FileClipboard pasted = m_clipboard;
    const QString targetDir = target->currentPath();
    if (!sessionCarries(text("Transfer with Copy&Paste"), pasted.sourceFolder, targetDir))
        return;
    const auto action = ask(question(text("Transfer with Copy&Paste"), ConfirmDlg::styleInfo,
                                    text("Do you want to paste %n item(s) to this location?", int(pasted.items.size())),
                                    ConfirmDlg::buttonsProceedCancel, pasted.sourceFolder, targetDir));
    if (action != ConfirmDlg::ActionPrimary || !m_local || !m_remote)
        return;
    // The source folder comes from the copied buffer, not from what the source panel shows now.
    doStartTransfer(toLocal, target->getModel(), source->getModel(), targetDir, pasted.sourceFolder, pasted.items,
                    false);
}

// ---- Checks and hand-off ------------------------------------------------------------

void TransferRequests::doStartTransfer(bool download, FileExplorerDataModel* targetModel,
                                       FileExplorerDataModel* /*sourceModel*/, const QString& targetDir,
                                       const QString& sourceDir, const std::deque<File>& items, bool intoSubfolder)
{
    if (items.empty())
        return;
    // A download writes to the local side, so the download flag itself selects the target panel
    // and its negation the source.
    FilePanelController* target = panel(download);
    FilePanelController* source = panel(!download);
    if (!target || !source || !m_transfers)
        return;
    // A side still being listed has no folder yet to name the items in.
    if (targetDir.isEmpty() || sourceDir.isEmpty()) {
        qWarning() << "Transfer request without a folder on both sides ignored";
        return;
    }
    // The session may have gone while a question was open.
    if (!sessionCarries(text("File Transfer"), sourceDir, targetDir))
        return;
    const TransferType type = download ? TransferType::Download : TransferType::Upload;
    // The two sides may use different separators, so each path is built with that of its own side.
    const QString targetSeparator = target->nativeSeparator();
    const QString sourceSeparator = source->nativeSeparator();
    // Matters only for the comparison with the listing, which a request into a subfolder leaves
    // out.
    const bool caseSensitive = target->isCurrentPathCaseSensitive();
    const auto destinationOf = [&](const File& file) { return appendToPath(targetDir, targetSeparator, file.name); };
    // resolution and overwrite have to agree: Overwrite goes with true, None and KeepBoth with
    // false.
    const auto itemOf = [&](const File& file, qint32 resolution, bool overwrite) {
        Item item;
        item.type = type;
        item.destinationPath = destinationOf(file);
        item.sourcePath = appendToPath(sourceDir, sourceSeparator, file.name);
        item.destinationFolder = targetDir;
        item.sourceFolder = sourceDir;
        item.file = file;
        item.conflictResolution = resolution;
        item.overwrite = overwrite;
        return item;
    };

    // A single item has its own path: its questions show the full item paths instead of the
    // folders, the transfer queue is searched for a duplicate, and the destination listing is not
    // read, so the item goes out with resolution None.
    if (items.size() == 1) {
        const File& file = items.front();
        // Checks the name by itself and then the joined path, which must still lie inside the
        // target folder.
        if (!isUsableItemName(file.name, targetSeparator)
            || !isInsideFolder(targetDir, destinationOf(file), targetSeparator)) {
            warnUnusable({file.name}, targetDir);
            showAllSkipped(sourceDir, targetDir);
            return;
        }
        const Item item = itemOf(file, conflictresolution::None, false);
        // A file of 52428800 bytes passes; one of 52428801 stops here.
        if (isOverTransferSizeLimit(file)) {
            ask(question(text("Size limit exceeded"), ConfirmDlg::styleWarning,
                         text("File exceeds 50MB limit and won't be transferred"), ConfirmDlg::buttonsOk,
                         item.sourcePath, item.destinationPath));
            return;
        }
        // A duplicate is an unfinished transfer of the same type with the same source and
        // destination paths; the user may still add it again.
        if (m_transfers->amongUnfinished(type, item.sourcePath, item.destinationPath)) {
            const auto action = ask(question(text("Item already in the queue."), ConfirmDlg::styleWarning, QString(),
                                            FileManagerConfirmDlg::buttonsAddCancel, item.sourcePath,
                                            item.destinationPath));
            // The transfer controller may have been destroyed while the question was open.
            if (action != ConfirmDlg::ActionPrimary || !m_transfers)
                return;
        }
        m_transfers->start({item});
        return;
    }

    // Stays empty for a subfolder or a missing model, in which case the plan has no conflicts or
    // kind clashes.
    FileList rows;
    if (targetModel && !intoSubfolder) {
        for (int row = 0; row < targetModel->rowCount(); ++row)
            rows.push_back(targetModel->getFile(row));
    }
    TransferPlan plan = planTransfer(items, rows, caseSensitive, intoSubfolder, targetSeparator);
    for (int index = 0; index < int(items.size()); ++index) {
        const File& file = items.at(size_t(index));
        // Repeats the single item's path check for items the plan accepted. Taking the index out
        // of conflicts as well keeps a skipped item out of the count in the overwrite question.
        if (!plan.skipped.contains(index) && !isInsideFolder(targetDir, destinationOf(file), targetSeparator)) {
            plan.skipped.insert(index);
            plan.conflicts.remove(index);
            plan.unusableNames.append(file.name);
        }
    }
    warnUnusable(plan.unusableNames, targetDir);

    // The questions come in a fixed order: size, kind clashes, then existing files. Declining one
    // abandons the whole request, and nothing has been queued by then.
    if (plan.oversized > 0) {
        const auto action = ask(question(
            text("Size limit exceeded"), ConfirmDlg::styleWarning,
            text("Some of the files exceed 50MB limit and won't be transferred (count: %1)").arg(plan.oversized),
            ConfirmDlg::buttonsProceedCancel, sourceDir, targetDir));
        if (action != ConfirmDlg::ActionPrimary)
            return;
    }
    const QString existsHeader =
        download ? text("Already exists on local device") : text("Already exists on remote device");
    if (plan.kindClashes > 0) {
        const auto action = ask(question(existsHeader, ConfirmDlg::styleWarning,
                                        text("You cannot overwrite file with a folder, and vice versa.\nItems will "
                                             "be skipped (count: %1)")
                                            .arg(plan.kindClashes),
                                        ConfirmDlg::buttonsProceedCancel, sourceDir, targetDir));
        if (action != ConfirmDlg::ActionPrimary)
            return;
    }
    // One answer covers the request: both values go to all queued items, including those without a
    // conflict.
    qint32 resolution = conflictresolution::None;
    bool overwrite = false;
    if (!plan.conflicts.isEmpty()) {
        // Without a feature object, keeping both is not offered.
        const bool keepBoth = m_features && m_features->check(FeatureAvailability::KeepBoth);
        const QString description = download ? text("Some of the files already exist on local device (count: %1)")
                                             : text("Some of the files already exist on remote device (count: %1)");
        const auto action = ask(question(existsHeader, ConfirmDlg::styleWarning,
                                        description.arg(plan.conflicts.size()),
                                        keepBoth ? FileManagerConfirmDlg::buttonsOverwriteKeepBothCancel
                                                 : FileManagerConfirmDlg::buttonsOverwriteCancel,
                                        sourceDir, targetDir));
        if (action == ConfirmDlg::ActionPrimary) {
            resolution = conflictresolution::Overwrite;
            overwrite = true;
        } else if (action == ConfirmDlg::ActionSecondary) {
            resolution = conflictresolution::KeepBoth;
        } else {
            // Reached on Cancel, on any other way of closing the dialog, and when this object was
            // destroyed meanwhile.
            return;
        }
    }
    // skipped holds distinct indexes, so equal sizes mean that no item is left. Two oversized
    // items out of two first bring the size question with count 2 and, if the user proceeds, this
    // message.
    if (plan.skipped.size() == int(items.size())) {
        showAllSkipped(sourceDir, targetDir);
        return;
    }
    // The questions above may have outlived the transfer controller.
    if (!m_transfers)
        return;
    std::vector<Item> queued;
    // Keeps the order of the request and hands everything over in one call.
    for (int index = 0; index < int(items.size()); ++index) {
        if (!plan.skipped.contains(index))
            queued.push_back(itemOf(items.at(size_t(index)), resolution, overwrite));
    }
    m_transfers->start(queued);
}

// ---- Refreshes ----------------------------------------------------------------------

void TransferRequests::onTargetUpdateRequired(TransferType type, QString targetDir)
{
    if (!m_remote)
        return;
    // An upload writes to the remote side, whose panel is refreshed only while connected; a local
    // refresh needs no session. Paths are compared exactly, so a panel showing a parent or child
    // of the folder is left alone.
    if (type != TransferType::Download) {
        if (isConnected() && m_remote->currentPath() == targetDir)
            m_remote->refresh();
    } else if (m_local && m_local->currentPath() == targetDir) {
        m_local->refresh();
    }
}

void TransferRequests::onSourceUpdateRequired(TransferType type, QString sourceDir)
{
    if (!m_remote)
        return;
    // The sides are swapped compared with the target: an upload reads from the local folder and a
    // download from the remote one.
    if (type != TransferType::Download) {
        if (m_local && m_local->currentPath() == sourceDir)
            m_local->refresh();
    } else if (isConnected() && m_remote->currentPath() == sourceDir) {
        m_remote->refresh();
    }
}
