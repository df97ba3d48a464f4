#pragma once

#include "remote/filesys/ListingRecords.h"
#include "transfer/TransferState.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

class FeatureAvailability;
class FileExplorerDataModel;
class FilePanelController;
class QWidget;
class TransferManagerController;
class TransferPaneHost;
class TransferQuestionAsker;
struct TransferQuestion;

// The requests of one file manager window to move files: the download and
// upload buttons, a drop of one panel's items onto the other, and copy on
// one panel with paste on the other. Every request is checked against the
// size limit, the transfer queue and the destination folder's listing,
// confirmed where needed and handed to the window's transfer pane as one
// list. Also refreshes a panel when the pane reports that a folder it shows
// has changed. Nothing here is owned; a panel or pane that is gone turns
// its requests into no-ops. GUI thread only.
class TransferRequests : public QObject
{
    Q_OBJECT
public:
    // The copy-and-paste buffer: replaced by every copy, kept by a paste, so
    // one copy can be pasted several times.
    struct FileClipboard
    {
        bool fromLocal = false;
        QString sourceFolder;
        std::deque<remote::filesys::File> items;
    };

    // `remotePanel` may be null until the session first connects (see
    // setRemotePanel). `host` answers the connection state and must outlive
    // this object. Questions are modal FileManagerConfirmDlgs over
    // `dialogParent`; null gives parentless dialogs.
    TransferRequests(FilePanelController* localPanel, FilePanelController* remotePanel,
                     TransferManagerController* transfers, std::shared_ptr<const FeatureAvailability> features,
                     const TransferPaneHost* host, QWidget* dialogParent, QObject* parent = nullptr);
    ~TransferRequests() override;

    void setRemotePanel(FilePanelController* remotePanel) { m_remote = remotePanel; }
    const FileClipboard& clipboard() const { return m_clipboard; }

    // The checks and the hand-off. Only `targetModel` is read; a request
    // into a subfolder of the destination panel's folder skips the listing.
    void doStartTransfer(bool download, FileExplorerDataModel* targetModel, FileExplorerDataModel* sourceModel,
                         const QString& targetDir, const QString& sourceDir,
                         const std::deque<remote::filesys::File>& items, bool intoSubfolder);

public slots:
    void onDownloadButtonClicked();
    void onUploadButtonClicked();
    // `toLocal`: the items were dropped on the local panel (a download);
    // `dir` is the folder row they were dropped on, empty for its folder.
    void onDragDrop(bool toLocal, const QString& dir);
    void onFilesCopy(bool fromLocal);
    void onFilesPaste(bool toLocal);
    void onTargetUpdateRequired(TransferType type, QString targetDir);
    void onSourceUpdateRequired(TransferType type, QString sourceDir);

private:
    FilePanelController* panel(bool local) const { return local ? m_local.data() : m_remote.data(); }
    // A question titled "File Transfer": its action code, or nothing when
    // this object was destroyed while it was open.
    std::optional<int> ask(TransferQuestion question);
    void showAllSkipped(const QString& sourceDir, const QString& targetDir);
    bool isConnected() const;
    // True while the session can carry a transfer; otherwise tells the user
    // what state it is in.
    bool sessionCarries(const QString& header, const QString& sourceDir, const QString& targetDir);

    QPointer<FilePanelController> m_local;
    QPointer<FilePanelController> m_remote;
    QPointer<TransferManagerController> m_transfers;
    std::shared_ptr<const FeatureAvailability> m_features;
    const TransferPaneHost* m_host;
    std::shared_ptr<TransferQuestionAsker> m_asker;
    FileClipboard m_clipboard;
};
