/*
 * Keeps one file panel in step with folder listings that are fetched asynchronously from one side
 * of a session. Start-up goes from system information to the roots and then to goToDir, where
 * every navigation slot ends too. goToDir numbers its requests, and onFilesFetchResult takes only
 * the answer with the last number before showListing fills the model and restores the selection.
 * Failures end in onNoData, which empties the panel. Button states combine stored flags with
 * m_elementsEnabled, which startWaiting and stopWaiting switch. While fetching is blocked,
 * arriving results are dropped and requested again afterwards.
 */
#include "filemanager/controller/FilePanelController.h"

#include "filemanager/controller/FileManager.h"
#include "filemanager/controller/ListingEntries.h"
#include "filemanager/deletion/MultipleEraseController.h"
#include "filemanager/model/DisabledStyleItemDelegate.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/model/FileListNames.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/pathbar/CmbController.h"
#include "transfer/TransferHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QtDebug>

using remote::base::ErrorCode;
using remote::filesys::File;
using remote::filesys::FileList;
using remote::filesys::FileListResponse;
using remote::filesys::Volume;
using remote::filesys::VolumeList;

namespace {

// Codes of a drive that is disconnected or not ready.
constexpr ErrorCode kDriveDisconnected = ErrorCode(1011);
constexpr ErrorCode kDriveNotReady = ErrorCode(1012);

// Counts from the first call, since the static timer is started by its initializer. The absolute
// value means nothing; only differences between two calls are used.
qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

QString getPathToSystemOrFirstVolume(const VolumeList& volumes)
{
    if (volumes.empty())
        return QString();
    for (const Volume& volume : volumes)
        if ((volume.flags & Volume::VOLUME_ROOT) && !volume.name.isEmpty())
            return volume.name;
    return volumes.front().name;
}

// An error whose text says more than its code's name: the side's own reason.
bool hasOwnReason(const remote::base::Error& err)
{
    return !err.text().isEmpty() && err.text() != remote::base::ErrorCodeToString(err.errorCode());
}

QString tooLargeText()
{
    // Translated in the context of FileExplorerDataModel, so the lookup uses that class's entry.
    // The limit in the text is a literal and does not follow kFileTransferMaxSize.
    return QCoreApplication::translate("FileExplorerDataModel",
                                       "File transfer cannot be performed because file size exceeds 50 MB");
}

} // namespace

// ---- Construction -----------------------------------------------------------------

FilePanelController::FilePanelController(const std::shared_ptr<remote::filesys::FileSysProvider>& fileSysProvider,
                                         const std::shared_ptr<remote::sysinfo::SysInfoProvider>& sysInfoProvider,
                                         FilesManagerPanel* panel, QObject* parent)
    : QObject(parent)
    , m_fileSysProvider(fileSysProvider)
    , m_sysInfoProvider(sysInfoProvider)
    , m_panel(panel)
    , m_clock(monotonicMs)
{
    m_sessionBtnController = std::make_unique<SessionBtnController>();
    makeFileManager();
    m_sessionBtnController->setCallback([this](bool enabled) {
        if (m_panel)
            m_panel->enableSessionButton(enabled);
    });
    // Sets the button to the controller's starting state; the callback above serves the later
    // changes.
    m_panel->enableSessionButton(m_sessionBtnController->state());

    connect(panel, &FilesManagerPanel::sigDelete, this, &FilePanelController::onDelete);
    connect(panel, &FilesManagerPanel::sigRename, this, &FilePanelController::onRename);
    connect(panel, &FilesManagerPanel::sigMakeDir, this, &FilePanelController::onMakeDir);
    connect(panel, &FilesManagerPanel::sigAliasChanged, this, &FilePanelController::logAliasChanged);
    connect(panel, &FilesManagerPanel::sigGoToDir, this, &FilePanelController::onGoToDir);
    connect(panel, &FilesManagerPanel::sigGoToPath, this, &FilePanelController::onGoToPath);
    connect(panel, &FilesManagerPanel::sigGoUp, this, &FilePanelController::onGoUp);
    connect(panel, &FilesManagerPanel::sigGoHome, this, &FilePanelController::onGoHome);
    connect(panel, &FilesManagerPanel::sigGoBack, this, &FilePanelController::onGoBack);
    connect(panel, &FilesManagerPanel::sigPathComboChanged, this, &FilePanelController::onPathComboChanged);
    connect(panel, &FilesManagerPanel::sigRefresh, this, &FilePanelController::onPanelRefresh);
    connect(panel, &FilesManagerPanel::sigSelectionChanged, this, &FilePanelController::onSelectionChanged);
    connect(panel, &FilesManagerPanel::sigCurrentChanged, this, &FilePanelController::onCurrentChanged);

    m_dataModel = new FileExplorerDataModel(this);
    m_dataModel->setFileTransferMaxSize(kFileTransferMaxSize);
    // Renames started in the model and those started in the panel (connected above) share one
    // slot.
    connect(m_dataModel, &FileExplorerDataModel::sigRename, this, &FilePanelController::onRename);
    m_filterModel = new FileExplorerFilterModel(m_dataModel, this);
    panel->setViewModel(m_filterModel);
    panel->setItemStyleDelegate(
        std::make_unique<DisabledStyleItemDelegate>(m_filterModel, m_dataModel, kFileTransferMaxSize));

    connect(panel, &FilesManagerPanel::dragMoved, this, &FilePanelController::onDragMoved);
    connect(panel, &FilesManagerPanel::dragLeft, this, &FilePanelController::onDragLeft);
    connect(panel, &FilesManagerPanel::dragDropped, this, &FilePanelController::onDragDropped);
    connect(panel, &FilesManagerPanel::sigFilesCopy, this, &FilePanelController::sigFilesCopy);
    connect(panel, &FilesManagerPanel::sigFilesPaste, this, &FilePanelController::sigFilesPaste);

    m_backEnabled = false;
    panel->enableBack(false);

    connect(m_dataModel, &FileExplorerDataModel::sigUpdateReleased, this, &FilePanelController::onFetchUnblocked);
    connect(panel, &FilesManagerPanel::sigSessionButtonClicked, this, &FilePanelController::sigSessionButtonClicked);

    // Controls are locked as soon as waiting starts, but the waiter itself appears only when this
    // timer fires. A listing answered after 200 ms stops the timer first, so no waiter flashes up.
    m_waiterTimer.setInterval(kWaiterDelayMs);
    m_waiterTimer.setSingleShot(true);
    connect(&m_waiterTimer, &QTimer::timeout, this, [this] {
        if (!m_disconnected && m_panel)
            m_panel->showWaiter();
    });
    // Has to stay at the end: startWaiting uses the data model, the session button controller and
    // the timer, which must all be set up by now.
    startWaiting();
}

FilePanelController::~FilePanelController() = default;

void FilePanelController::makeFileManager()
{
    // Parented to this controller, yet setProviders deletes it early to change connections. The
    // connections below go away with the old object, so they have to be made anew for each
    // instance.
    m_fileManager = new FileManager(m_fileSysProvider, this);
    connect(m_fileManager, &FileManager::sigFilesFetchResult, this, &FilePanelController::onFilesFetchResult);
    connect(m_fileManager, &FileManager::sigVolumesReceived, this, &FilePanelController::onRootObtained);
    connect(m_fileManager, &FileManager::sigFileDeleteResult, this, &FilePanelController::onFileDeleteResultOccured);
    connect(m_fileManager, &FileManager::sigFileRenameResult, this, &FilePanelController::onFileRenameResultOccured);
    connect(m_fileManager, &FileManager::sigMakeDirResult, this, &FilePanelController::onMakeDirResultOccured);
}

void FilePanelController::setProviders(const std::shared_ptr<remote::filesys::FileSysProvider>& fileSysProvider,
                                       const std::shared_ptr<remote::sysinfo::SysInfoProvider>& sysInfoProvider)
{
    m_fileSysProvider = fileSysProvider;
    m_sysInfoProvider = sysInfoProvider;
    // What the old connection still owes is dropped with its request layer.
    delete m_fileManager;
    makeFileManager();
    // The answers these flags wait for went away with the old file manager. Left set, m_fetching
    // would make goToDir fold every refresh of the shown folder, and m_fetchBlocked would keep new
    // results from being shown. m_currentPath is kept on purpose: onInitialRootObtained lists it
    // again.
    m_fetching = false;
    m_fetchBlocked = false;
    m_refreshPending = false;
    m_pendingRefreshCount = 0;
    // A deletion of the old connection ends on its own (its end message may
    // still be open) and its records are written then; it sends nothing more.
    if (m_eraseController)
        m_eraseController->disconnect();
    m_disconnected = false;
}

// ---- Start-up ---------------------------------------------------------------------

void FilePanelController::initiateFetching()
{
    startWaiting();
    // Without this provider start-up still goes on: the NOT_SUPPORTED error only skips the machine
    // name, and the roots are requested as usual.
    if (!m_sysInfoProvider) {
        onSystemInfoResultOccured(remote::sysinfo::SystemInfo(), remote::base::Error(remote::base::NOT_SUPPORTED));
        return;
    }
    // The answer may come after the controller is destroyed; the QPointer is null by then and the
    // result is dropped.
    const QPointer<FilePanelController> self(this);
    m_sysInfoProvider->fetchSystemInfo(common::makeCallback<remote::sysinfo::SystemInfoResult>(
        [self](const remote::sysinfo::SystemInfoResult& result) {
            if (self)
                self->onSystemInfoResultOccured(result.first, result.second);
        }));
}

void FilePanelController::onSystemInfoResultOccured(const remote::sysinfo::SystemInfo& info,
                                                    const remote::base::Error& err)
{
    if (err.errorCode() == remote::base::OK && m_panel)
        m_panel->setMachineName(info.machineName);
    startWaiting();
    requestRoots([this](const VolumeList& volumes, const remote::filesys::Error& error) {
        // Handles the roots in a later turn of the event loop rather than inside the provider's
        // callback. With this as the timer's context, the call is dropped if the controller is
        // destroyed first.
        QTimer::singleShot(0, this, [this, volumes, error] {
            onInitialRootObtained(volumes, error);
            stopWaiting();
        });
    });
}

void FilePanelController::requestRoots(std::function<void(const VolumeList&, const remote::filesys::Error&)> then)
{
    // Without a provider the continuation is never called. Callers need not end the wait
    // themselves in that case, because handleNoDrives reaches stopWaiting through onNoData.
    if (!m_fileSysProvider) {
        handleNoDrives();
        return;
    }
    const QPointer<FilePanelController> self(this);
    m_fileManager->fetchVolumes([self, then = std::move(then)](std::pair<VolumeList, remote::filesys::Error> result) {
        // The continuations passed in capture a bare this, so this check has to come before they
        // run.
        if (self)
            then(result.first, result.second);
    });
}

void FilePanelController::onInitialRootObtained(const VolumeList& volumes, const remote::filesys::Error& err)
{
    if (!acceptRoots(volumes, err))
        return;
    // The stored separator and roots are left as they were in this branch; only the root list on
    // the panel has been renewed by acceptRoots.
    if (!m_currentPath.isEmpty()) {
        // A resumed session whose panel already showed a folder.
        goToDir(m_currentPath, false, false, false);
        return;
    }
    adoptRoots(volumes);
}

void FilePanelController::onRootObtained(const VolumeList& volumes, const remote::filesys::Error& err)
{
    if (acceptRoots(volumes, err))
        adoptRoots(volumes);
}

bool FilePanelController::acceptRoots(const VolumeList& volumes, const remote::filesys::Error& err)
{
    // While disconnected the answer is discarded silently, so a no-drive message does not replace
    // the connection state on display.
    if (m_disconnected)
        return false;
    if (err.errorCode() != remote::base::OK || volumes.empty()) {
        handleNoDrives();
        return false;
    }
    setRootDirs(volumes);
    return true;
}

void FilePanelController::adoptRoots(const VolumeList& volumes)
{
    // Needs a non-empty list, which acceptRoots has checked. The separator must be known before
    // goToDir, which normalizes the path with it, and m_rootDirs before the listing arrives, since
    // showListing looks up the current root there.
    learnSeparator(volumes.front().separator);
    m_rootDirs = volumes;
    goToDir(getPathToSystemOrFirstVolume(volumes), false, false, false);
}

void FilePanelController::setRootDirs(const VolumeList& volumes)
{
    if (!m_panel)
        return;
    QStringList names;
    for (const Volume& volume : volumes)
        names << volume.name;
    m_panel->clearRootDirs();
    m_panel->setRootDirs(names);
}

void FilePanelController::learnSeparator(const QString& separator)
{
    // Kept here for joining and cleaning paths and handed to the path box as well, so that both
    // split paths in the same way.
    m_separator = separator;
    if (m_panel)
        m_panel->getCmbController()->setSeparator(separator);
}

void FilePanelController::handleNoDrives()
{
    // Must be cleared before onNoData, because cleanOnFetchingError leaves Home usable as long as
    // roots are known.
    m_rootDirs.clear();
    if (m_panel)
        m_panel->clearRootDirs();
    onNoData(tr("The requested drive is not ready or disconnected.\nTry refreshing the panel or choose another drive."));
}

void FilePanelController::onPanelRefresh()
{
    if (m_disconnected)
        return;
    startWaiting();
    requestRoots([this](const VolumeList& volumes, const remote::filesys::Error& err) {
        if (volumes.empty() || err.errorCode() != remote::base::OK) {
            handleNoDrives();
            return;
        }
        // Read when the roots arrive, not when the refresh was requested. After a failed listing
        // m_currentPath is empty, so the text in the path box is what gets tried again; with both
        // empty the panel starts over at the system or first volume.
        const QString typed = m_panel ? m_panel->getCmbController()->currentText() : QString();
        if (m_currentPath.isEmpty() && typed.isEmpty()) {
            onRootObtained(volumes, err);
            return;
        }
        // Only the shown list: the known roots and the separator stay.
        setRootDirs(volumes);
        goToDir(m_currentPath.isEmpty() ? typed : m_currentPath, false, false, false);
    });
}

void FilePanelController::refresh()
{
    // Does nothing after a failed listing, since m_currentPath is empty then. While a request is
    // running or fetching is blocked, the call is only noted and carried out later.
    goToDir(m_currentPath, true, false, false);
}

// ---- Navigation -------------------------------------------------------------------

QString FilePanelController::joined(const QString& path, const QString& name) const
{
    return appendToPath(path, m_separator, name);
}

void FilePanelController::goToDir(QString path, bool refresh, bool force, bool skipHistory)
{
    if (m_disconnected || path.isEmpty() || !m_panel)
        return;
    // Folds repeated refreshes of the shown folder into one: while a request is out or results are
    // held back, the wish is only recorded and counted. onFilesFetchResult, onFetchUnblocked or
    // completeFetchBlockingOperation makes up for it. The force flag gets past this test, which
    // those last two need.
    if (refresh && !force && path == m_currentPath && (m_fetching || isFetchBlocked())) {
        m_refreshPending = true;
        ++m_pendingRefreshCount;
        return;
    }
    // Listing the same folder again remembers the selected names for restore(); a move to another
    // folder forgets them, so that equal names there are not selected by accident.
    if (!m_currentPath.isEmpty()) {
        if (path == m_currentPath)
            saveSelection();
        else
            clearRestoreInfo();
    }
    // Resolves ".." and doubled separators before the path is sent: "/home/a/.." becomes "/home".
    // Until the first separator is learned the path goes out unchanged.
    if (!m_separator.isEmpty()) {
        // cleanPath knows only "/" as a separator.
        path = QDir::cleanPath(path);
        if (m_separator != PATH_SEPARATOR)
            path.replace(PATH_SEPARATOR, m_separator);
    }
    // A refresh runs in the background and leaves the controls usable; any other request locks
    // them until its result is in.
    if (!refresh)
        startWaiting();
    m_panel->setCurDirCaption(path, -1, true);
    m_fetching = true;
    // The request about to be sent reads the folder afresh, so it also settles the refreshes that
    // were still owed.
    m_refreshPending = false;
    m_pendingRefreshCount = 0;
    m_fetchStartedMs = m_clock();
    // History is built from requested paths, not from shown ones. If /a is shown, /b fails and /c
    // is opened next, the history holds /a and then /b.
    if (!skipHistory)
        updateBackHistory(path, m_requestedPath);
    m_requestedPath = path;
    // The counter starts at the largest quint64, so the first increment wraps to 0, which is well
    // defined for unsigned values. A higher id makes earlier answers obsolete, and it is set
    // before the call so that it is in place however soon the answer comes.
    ++m_lastRequestId;
    m_fileManager->fetchFiles(path, m_lastRequestId);
}

void FilePanelController::updateBackHistory(const QString& newPath, const QString& previousPath)
{
    // A repeated listing of the same path adds no step, otherwise Back would seem to do nothing
    // after a refresh.
    if (previousPath.isEmpty() || previousPath == newPath)
        return;
    // Drops the oldest step first, so the 21st entry pushes out the first and the size stays at
    // kBackHistoryLimit.
    if (m_backHistory.size() >= kBackHistoryLimit)
        m_backHistory.pop_front();
    m_backHistory.push_back(previousPath);
    if (!m_backEnabled) {
        m_backEnabled = true;
        m_panel->enableBack(true);
    }
}

void FilePanelController::onGoToDir(const QString& name)
{
    goToDir(joined(m_currentPath, name), false, false, false);
}

void FilePanelController::onGoToPath(const QString& path)
{
    goToDir(path, false, false, false);
}

void FilePanelController::onGoUp()
{
    // The parent is not computed here: the ".." is appended and goToDir resolves it when it cleans
    // the path.
    goToDir(joined(m_currentPath, PARENT_DIR), false, false, false);
}

void FilePanelController::onGoHome()
{
    // Home is the root that holds the shown folder. After a failed listing m_currentRoot is empty,
    // and the system or first volume of the known roots takes its place.
    if (!m_currentRoot.isEmpty())
        goToDir(m_currentRoot, false, false, false);
    else if (!m_rootDirs.empty())
        goToDir(getPathToSystemOrFirstVolume(m_rootDirs), false, false, false);
}

void FilePanelController::onGoBack()
{
    if (m_backHistory.empty())
        return;
    const QString path = m_backHistory.back();
    m_backHistory.pop_back();
    m_backEnabled = !m_backHistory.empty();
    m_panel->enableBack(m_backEnabled);
    // Skips the history, otherwise the folder being left would be pushed and Back would swap
    // between two folders. With the history /a, /b and /c shown, the first Back opens /b and the
    // second /a, after which the button is off.
    goToDir(path, false, false, true);
}

void FilePanelController::onPathComboChanged(int index)
{
    // Ignores a negative index, as a combo box reports when nothing is chosen, and one beyond the
    // known roots.
    if (index >= 0 && size_t(index) < m_rootDirs.size())
        goToDir(m_rootDirs[size_t(index)].name, false, false, false);
}

// ---- Listing results --------------------------------------------------------------

void FilePanelController::onFilesFetchResult(const QString& queryPath, qulonglong id, const FileListResponse& result,
                                             const remote::filesys::Error& err)
{
    // An answer with an older id leaves m_fetching set, because the newest request is still on its
    // way.
    if (m_disconnected || id != m_lastRequestId || !m_panel)
        return;
    m_fetching = false;
    if (isFetchBlocked()) {
        // The model must not change while it is held, so the result is dropped and a new listing
        // is owed. Unblocking sees this flag and sends the request.
        m_refreshPending = true;
        qDebug() << "FilesFetchResult dropped since model update hold";
        return;
    }
    if (m_refreshPending) {
        // The folder may have changed since this request was sent, so it is listed once more. The
        // id is compared again when the timer fires: if another request went out in between, that
        // one already covers the refresh.
        QTimer::singleShot(0, this, [this, queryPath, id] {
            if (!m_disconnected && m_lastRequestId == id)
                goToDir(queryPath, true, false, false);
        });
        // Normally the overtaken result is skipped. Under a steady stream of refreshes the panel
        // would then never be updated, so it is shown when both limits are met: sent at 1000 ms
        // and answered at 3100 ms with 4 folded refreshes, it is shown; with 3 it is not. The new
        // listing follows either way.
        const bool longOverdue = m_clock() - m_fetchStartedMs >= kStaleResultShownAfterMs
                                 && m_pendingRefreshCount >= kStaleResultShownAfterFolds;
        if (!longOverdue)
            return;
    }
    // An OK answer without a path is handled as a failure, since there would be no folder to make
    // current.
    if (err.errorCode() == remote::base::OK && !result.path.isEmpty()) {
        showListing(result);
        return;
    }
    qDebug().noquote() << remote::base::ErrorCodeToString(err.errorCode()) + QStringLiteral("  ") + queryPath;
    if (err.errorCode() == kDriveDisconnected || err.errorCode() == kDriveNotReady)
        onNoData(tr("The requested drive is not ready or disconnected.\nTry refreshing the panel or choose another drive."));
    else if (hasOwnReason(err))
        onNoData(err.text()); // such as a path outside the device's shared folder
    else
        onNoData(tr("The path cannot be found or doesn't lead to a directory.\nMake sure the location is correct and try again."));
}

void FilePanelController::showListing(const FileListResponse& result)
{
    if (m_lastFetchFailed)
        successfulFetchingAfterError();
    // The path reported by the side becomes the current one, even if it is written differently
    // from the requested path.
    m_currentPath = result.path;
    m_caseSensitive = result.caseSensitive;
    if (m_separator.isEmpty())
        learnSeparator(result.separator);

    // The longest root that holds the path, at a name boundary: "/media/usb"
    // rather than "/" for /media/usb/x, and not for /media/usb2.
    int rootIndex = -1;
    for (size_t i = 0; i < m_rootDirs.size(); ++i) {
        const QString& root = m_rootDirs[i].name;
        // An empty root name would be a prefix of every path, so it is skipped.
        if (root.isEmpty() || !m_currentPath.startsWith(root, Qt::CaseSensitive))
            continue;
        // Three ways to end at a name boundary: the path is the root itself, the root already ends
        // in a separator as "/" does, or the next character of the path is one.
        const bool boundary = m_currentPath.size() == root.size() || root.endsWith(m_separator)
                              || m_currentPath.midRef(root.size()).startsWith(m_separator);
        if (boundary && (rootIndex < 0 || root.size() > m_rootDirs[size_t(rootIndex)].name.size()))
            rootIndex = int(i);
    }
    if (rootIndex >= 0) {
        m_currentRoot = m_rootDirs[size_t(rootIndex)].name;
        m_rootsRefreshRequested = false;
    } else {
        m_currentRoot.clear();
        // The folder lies under no known root, so the roots are requested again. That refresh ends
        // in this method once more, and the flag keeps it from going round endlessly; it is reset
        // when a root matches. The call is queued so that this listing is finished first.
        if (!m_rootsRefreshRequested) {
            m_rootsRefreshRequested = true;
            QMetaObject::invokeMethod(this, &FilePanelController::onPanelRefresh, Qt::QueuedConnection);
        }
    }

    const int firstSeparator = m_separator.isEmpty() ? -1 : m_currentPath.indexOf(m_separator);
    // At the root the first separator is also the end of the path. "C:\" has it at 2 and 3 - 1 is
    // 2, so it is a root; "/home" has it at 0 but 5 - 1 is 4, so it is not.
    m_atRoot = firstSeparator >= 0 && firstSeparator == m_currentPath.size() - m_separator.size();
    m_homeAllowed = m_upAllowed = !m_atRoot;
    m_panel->enableHome(m_homeAllowed);
    m_panel->enableUpDir(m_upAllowed);

    // The response is const, so a copy is filtered and then moved into the model.
    FileList entries = result.list;
    if (const int dropped = dropUnusableEntries(entries, m_separator))
        qWarning() << "Listing of" << m_currentPath << "held" << dropped << "entries with unusable names; not shown";
    m_dataModel->setFilesData(std::move(entries), m_atRoot);

    m_panel->setCurDirCaption(result.path, rootIndex, false);
    m_panel->setPotentialFavoritePath(result.path);
    // Needs the model already filled, since it looks up the remembered names among the new rows.
    restore();
    handleChanged();
    emit sigPathValid(true);
    // Comes after the Home and Up flags are set, because ending the wait applies them to the
    // buttons.
    stopWaiting();
    m_panel->enableFavorite(!m_currentPath.isEmpty());
}

void FilePanelController::onNoData(const QString& text)
{
    m_lastFetchFailed = true;
    // Must run before stopWaiting, which enables the controls by their flags. With
    // m_controlElementsEnabled cleared, creating, renaming and deleting stay off, while the
    // refresh button and the path box come back for another try.
    cleanOnFetchingError();
    stopWaiting();
    handleChanged();
    if (!m_panel)
        return;
    m_panel->setSelectionInfoText(QString());
    m_panel->setPotentialFavoritePath(QString());
    m_panel->showErrorMessage(
        text.isEmpty() ? tr("No data available to display.\nTry refreshing the panel or choose another drive.") : text);
}

void FilePanelController::cleanOnFetchingError()
{
    m_currentPath.clear();
    m_currentRoot.clear();
    m_caseSensitive = false;
    clearRestoreInfo();
    m_dataModel->clearData();
    // Only the effective state is cleared. m_controlElementsAllowed keeps what the owner
    // permitted, and successfulFetchingAfterError restores the controls from it.
    m_controlElementsEnabled = false;
    if (m_panel) {
        m_panel->enableMkDir(false);
        m_panel->enableRename(false);
        m_panel->enableDelete(false);
        m_panel->enableFavorite(false);
    }
    // Home remains a way out of the error as long as there is a known root to go to.
    m_homeAllowed = !m_rootDirs.empty();
    m_upAllowed = false;
    if (m_panel) {
        m_panel->enableHome(m_homeAllowed);
        m_panel->enableUpDir(false);
    }
    emit sigPathValid(false);
}

void FilePanelController::successfulFetchingAfterError()
{
    if (m_controlElementsAllowed)
        doEnableControlElements(true);
    m_panel->enableFavorite(true);
    m_panel->hideStatusWidget();
    m_sessionBtnController->setFlag(SessionBtnController::SessionStateReady, true);
    m_lastFetchFailed = false;
}

// ---- Waiting and blocking ---------------------------------------------------------

void FilePanelController::startWaiting()
{
    // Waiting is a flag, not a counter: nested starts collapse into one, and a single stopWaiting
    // ends them all. No wait starts while fetching is blocked.
    if (m_waiting || isFetchBlocked())
        return;
    m_waiting = true;
    m_dataModel->disableAllItems(true);
    m_sessionBtnController->setFlag(SessionBtnController::PanelIdle, false);
    enableElements(false);
    m_waiterTimer.start();
}

void FilePanelController::stopWaiting()
{
    if (!m_waiting)
        return;
    // Stopped first, so that the waiter cannot appear after the result is in.
    m_waiterTimer.stop();
    if (m_panel)
        m_panel->hideWaiter();
    m_sessionBtnController->setFlag(SessionBtnController::PanelIdle, true);
    m_dataModel->disableAllItems(false);
    enableElements(true);
    if (m_panel)
        m_panel->updateView();
    m_waiting = false;
}

void FilePanelController::startFetchBlockingOperation()
{
    // Must come before the flag is set, because startWaiting returns at once when fetching is
    // blocked and the controls would stay usable.
    startWaiting();
    m_fetchBlocked = true;
}

void FilePanelController::completeFetchBlockingOperation(bool refresh)
{
    m_fetchBlocked = false;
    if (refresh) {
        // The wait begun with the operation is still on and lasts until this listing is shown. The
        // block has to be lifted before, or the result would be dropped.
        goToDir(m_currentPath, false, false, false);
        return;
    }
    stopWaiting();
    // Catches up on a listing dropped during the operation, or replaces one still under way that
    // may predate the operation's change. It is forced because m_fetching may still be set, which
    // would only fold the request.
    if (m_refreshPending || m_fetching)
        goToDir(m_currentPath, true, true, false);
}

bool FilePanelController::isFetchBlocked() const
{
    // Two independent holds: the model's own and that of a running file operation. Either one is
    // enough.
    return m_dataModel->isBlocked() || m_fetchBlocked;
}

void FilePanelController::onFetchUnblocked()
{
    qDebug().nospace() << "onUpdateReleased blocked:" << m_dataModel->isBlocked()
                       << " fetchRequired:" << m_refreshPending;
    if (!m_refreshPending)
        return;
    m_refreshPending = false;
    qDebug() << "Fetching files";
    // Forced, so it is sent even if a file operation still blocks fetching. Its result would then
    // be dropped and owed again until that operation ends.
    goToDir(m_currentPath, true, true, false);
}

void FilePanelController::handleChanged()
{
    if (m_dataModel->rowCount() == 0)
        emit sigAppropriateButtonEnabledChanged(false);
}

// ---- Selection --------------------------------------------------------------------

const File* FilePanelController::entryOf(const QModelIndex& viewIndex) const
{
    if (!viewIndex.isValid())
        return nullptr;
    // Takes an index of the sorted view as well as one of the data model; the test below rejects
    // any other model and rows past the end. The returned pointer is meant for immediate use:
    // callers copy what they need, as a new listing replaces the entries.
    const QModelIndex source =
        viewIndex.model() == m_filterModel ? m_filterModel->mapToSource(viewIndex) : viewIndex;
    if (!source.isValid() || source.model() != m_dataModel || source.row() >= m_dataModel->rowCount())
        return nullptr;
    return &m_dataModel->getFile(source.row());
}

void FilePanelController::onCurrentChanged(const QModelIndex& index)
{
    const File* entry = entryOf(index);
    if (!entry) {
        // Nothing is current: nothing to rename either.
        m_currentItemName.clear();
        m_currentItemColumn = 0;
        m_renameBlocked = true;
        m_panel->enableRename(false);
        return;
    }
    m_currentItemName = entry->name;
    m_currentItemColumn = m_filterModel->mapToSource(index).column();
    // The parent entry can be current but not renamed. The flag is stored so that enableElements
    // can apply the same rule when a wait ends.
    m_renameBlocked = entry->name == PARENT_DIR;
    m_panel->enableRename(!m_renameBlocked && m_elementsEnabled && m_controlElementsEnabled);
}

void FilePanelController::saveSelection()
{
    m_savedSelection.clear();
    // Names are kept instead of indexes, because a new listing may put the same entry in another
    // row.
    for (const QModelIndex& row : m_panel->selectedRows())
        if (const File* entry = entryOf(row))
            m_savedSelection.insert(entry->name);
}

void FilePanelController::clearRestoreInfo()
{
    m_savedSelection.clear();
    m_currentItemName.clear();
    m_currentItemColumn = 0;
}

void FilePanelController::restore()
{
    if (m_dataModel->rowCount() == 0) {
        // Read before clearRestoreInfo resets it to 0.
        const int column = m_currentItemColumn;
        clearRestoreInfo();
        m_panel->setCurrent(m_filterModel->index(0, column), true);
        onSelectionChanged();
        return;
    }
    bool restored = false;
    if (!m_savedSelection.empty()) {
        QModelIndexList found = m_dataModel->indexesForNames(m_savedSelection);
        if (!found.isEmpty()) {
            // The names were looked up in the data model, but the panel works with the sorted
            // view, so each index is translated.
            for (QModelIndex& index : found)
                index = m_filterModel->mapFromSource(index);
            m_panel->setSelection(found);
            restored = true;
        }
    }
    const QModelIndex current = m_currentItemName.isEmpty()
                                    ? QModelIndex()
                                    : m_dataModel->indexForName(m_currentItemName,
                                                                FileExplorerDataModel::eColumns(m_currentItemColumn));
    if (current.isValid()) {
        m_panel->setCurrent(m_filterModel->mapFromSource(current), false);
        // No selection was set on this path, so the item count and the buttons are brought up to
        // date directly.
        if (!restored)
            onSelectionChanged();
        return;
    }
    // The former current entry is gone or was never set, so the first row takes over. It is also
    // selected, unless a restored selection would be overwritten by that.
    const QModelIndex first = m_filterModel->index(0, 0);
    m_panel->setCurrent(first, true);
    if (!restored)
        m_panel->setSelection({first});
}

void FilePanelController::emitDefaultToolTip()
{
    // Also replaces the size-limit text that an earlier selection may have left on the button.
    emit sigAppropriateButtonToolTipChanged(m_panel->transferLocalName());
}

void FilePanelController::onSelectionChanged()
{
    if (!m_panel)
        return;
    // The ".." row is not counted; it is expected in every folder except a root. Five rows in
    // /home give 4 items, five rows at a root give 5. An empty model outside a root gives -1,
    // which the next test catches.
    const int n = m_dataModel->rowCount() - (m_atRoot ? 0 : 1);
    if (n < 0) {
        emit sigAppropriateButtonEnabledChanged(false);
        emitDefaultToolTip();
        m_deleteBlocked = true;
        m_panel->enableDelete(false);
        m_renameBlocked = false;
        m_panel->enableRename(false);
        m_panel->setSelectionInfoText(QString());
        return;
    }
    const QModelIndexList selected = m_panel->selectedRows();
    const int s = selected.size();
    const QString items = tr("%n Item(s)", "", n);
    QString text = items;
    if (s == 1) {
        const File* entry = entryOf(selected.front());
        // Selecting only the parent entry counts as selecting nothing: it cannot be transferred,
        // deleted or renamed.
        if (!entry || entry->name == PARENT_DIR) {
            emit sigAppropriateButtonEnabledChanged(false);
            emitDefaultToolTip();
            m_deleteBlocked = m_renameBlocked = true;
            m_panel->enableDelete(false);
            m_panel->enableRename(false);
        } else {
            text = tr("%1 | 1 Selected").arg(items);
            // Sends the general permission first; the checks below may then withdraw it for this
            // entry, and the last signal is the one that counts.
            emit sigAppropriateButtonEnabledChanged(m_transferEnabled);
            emitDefaultToolTip();
            // Folders need a permission of their own on top of m_transferEnabled. For files the
            // size decides, and one of exactly kFileTransferMaxSize still passes.
            if (entry->isDir() && !m_folderTransferEnabled) {
                emit sigAppropriateButtonEnabledChanged(false);
            } else if (!entry->isDir() && entry->size > kFileTransferMaxSize) {
                emit sigAppropriateButtonToolTipChanged(tooLargeText());
                emit sigAppropriateButtonEnabledChanged(false);
            }
            m_deleteBlocked = m_renameBlocked = false;
            m_panel->enableDelete(m_controlElementsEnabled);
            m_panel->enableRename(m_controlElementsEnabled);
        }
    } else if (s == 0) {
        emit sigAppropriateButtonEnabledChanged(false);
        emitDefaultToolTip();
        m_deleteBlocked = m_renameBlocked = true;
        m_panel->enableDelete(false);
        m_panel->enableRename(false);
    } else {
        // The number is capped because the selected rows may include "..": selecting all 5 rows of
        // a folder with 4 items gives "4 Selected".
        text = tr("%1 | %n Selected", "", qMin(n, s)).arg(items);
        emit sigAppropriateButtonEnabledChanged(m_transferEnabled);
        emitDefaultToolTip();
        // Deleting several entries depends on its own permission, and renaming needs a single
        // entry.
        m_deleteBlocked = !m_multipleItemsDeletion;
        m_panel->enableDelete(m_multipleItemsDeletion && m_controlElementsEnabled);
        m_renameBlocked = true;
        m_panel->enableRename(false);
    }
    m_panel->setSelectionInfoText(text);
}

FileList FilePanelController::selectedItems() const
{
    FileList items;
    if (!m_panel)
        return items;
    QModelIndexList rows = m_panel->selectedRows();
    // The selection may list rows in any order, so they are sorted by their place in the view.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (int i = 0; i < rows.size(); ++i) {
        // Only the topmost selected row is compared with "..", which relies on the sorted view
        // keeping that entry first.
        if (i == 0 && rows[i].data(Qt::DisplayRole).toString() == PARENT_DIR)
            continue;
        if (const File* entry = entryOf(rows[i]))
            items.push_back(*entry);
    }
    return items;
}

// ---- Enabled state ----------------------------------------------------------------

void FilePanelController::enableElements(bool enabled)
{
    // Stored even without a panel, since onCurrentChanged and doEnableControlElements consult it
    // before enabling a button during a wait.
    m_elementsEnabled = enabled;
    if (!m_panel)
        return;
    m_panel->enableUpdate(enabled);
    m_panel->enableCombo(enabled);
    // Each button needs its own condition besides the general switch, so turning the elements on
    // again brings back only what was usable.
    m_panel->enableMkDir(enabled && m_controlElementsEnabled);
    m_panel->enableHome(enabled && m_homeAllowed);
    m_panel->enableUpDir(enabled && m_upAllowed);
    m_panel->enableRename(enabled && m_controlElementsEnabled && !m_renameBlocked);
    m_panel->enableDelete(enabled && m_controlElementsEnabled && !m_deleteBlocked);
    // Follows the path alone, so a shown folder can be marked as favorite even during a wait.
    m_panel->enableFavorite(!m_currentPath.isEmpty());
    m_panel->enableBack(enabled && m_backEnabled);
}

void FilePanelController::enableControlElements(bool allowed)
{
    // Remembers the owner's permission separately from the effective state, which a failed listing
    // switches off for a time.
    m_controlElementsAllowed = allowed;
    doEnableControlElements(allowed);
}

void FilePanelController::doEnableControlElements(bool on)
{
    m_controlElementsEnabled = on;
    m_panel->enableMkDir(on && m_elementsEnabled);
    m_panel->enableRename(on && m_elementsEnabled && !m_renameBlocked);
    m_panel->enableDelete(on && m_elementsEnabled && !m_deleteBlocked);
}

void FilePanelController::enableTransfer(bool on)
{
    m_transferEnabled = on;
    if (on) {
        // The selection decides what the button shows, including the folder and size rules, so it
        // is evaluated again instead of simply enabling the button.
        onSelectionChanged();
        return;
    }
    emit sigAppropriateButtonEnabledChanged(false);
    emitDefaultToolTip();
}

void FilePanelController::enableDrops(bool on)
{
    m_panel->enableDrops(on);
}

void FilePanelController::enableBack(bool on)
{
    // Stored as well, so that the end of the next wait keeps this choice.
    m_backEnabled = on;
    m_panel->enableBack(on);
}

// ---- Drag feedback ----------------------------------------------------------------

void FilePanelController::onDragMoved(const QModelIndex& index)
{
    const File* entry = entryOf(index);
    // The highlight shows where a drop would go: a folder row, or the whole view for files, empty
    // space and "..". The test must stay the same as in onDragDropped.
    if (entry && entry->isDir() && entry->name != PARENT_DIR)
        m_panel->highlightItem(index);
    else
        m_panel->highlightView();
}

void FilePanelController::onDragLeft()
{
    m_panel->hideHighlighter();
}

void FilePanelController::onDragDropped(const QModelIndex& index)
{
    m_panel->hideHighlighter();
    const File* entry = entryOf(index);
    // An empty name tells the receiver that no folder row was hit.
    emit dragDropped(entry && entry->isDir() && entry->name != PARENT_DIR ? entry->name : QString());
}

// ---- Connection display -----------------------------------------------------------

void FilePanelController::setConnected(bool connected)
{
    // While this is set, goToDir sends nothing, and arriving listings and panel refreshes are
    // ignored.
    m_disconnected = !connected;
    if (!connected && m_eraseController)
        m_eraseController->disconnect();
}

void FilePanelController::setPanelConnected()
{
    // Takes back the message and the partial disabling of showState. A hidden session button needs
    // setSessionButtonVisible, and the locked controls return when the next wait ends.
    m_panel->hideStatusWidget();
    m_sessionBtnController->setFlag(SessionBtnController::SessionStateReady, true);
    m_panel->setDisabledPartly(false);
}

void FilePanelController::showState(bool disabledPartly, bool hideSessionButton, bool sessionReady,
                                    const std::function<void()>& showOnPanel)
{
    m_panel->setDisabledPartly(disabledPartly);
    if (hideSessionButton)
        m_panel->showSessionButton(false);
    m_sessionBtnController->setFlag(SessionBtnController::SessionStateReady, sessionReady);
    showOnPanel();
    // Done last, so the controls are off whatever the panel did while showing the state.
    enableElements(false);
}

void FilePanelController::showInitializing()
{
    showState(false, false, false, [this] { m_panel->showInitializing(); });
}

void FilePanelController::showApproving()
{
    showState(false, false, false, [this] { m_panel->showApproving(); });
}

void FilePanelController::showSuspending(const QString& text)
{
    showState(false, false, false, [this, text] { m_panel->showSuspending(text); });
}

void FilePanelController::showSuspended(const QString& text)
{
    // The session button is marked ready here, unlike in the other states that go through
    // showState.
    showState(false, false, true, [this, text] { m_panel->showSuspended(text); });
}

void FilePanelController::showResuming()
{
    showState(false, false, false, [this] { m_panel->showResuming(); });
}

void FilePanelController::showClosed(const QString& text)
{
    // The one state that partly disables the panel; like showError, it also hides the session
    // button.
    showState(true, true, false, [this, text] { m_panel->showClosed(text); });
}

void FilePanelController::showError(const QString& text)
{
    showState(false, true, false, [this, text] { m_panel->showError(text); });
}

void FilePanelController::setSessionButtonVisible(bool visible)
{
    m_panel->showSessionButton(visible);
}
