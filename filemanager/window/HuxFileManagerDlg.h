#pragma once

#include "jobs/host/JobWindow.h"
#include "widgets/base/BaseDialog.h"

#include <QByteArray>

#include <functional>
#include <memory>

class FileManagerController;
class FilesManagerPanel;
class RemoteFileJob;
class SessionStatusPanel;
class TransferManagerPanel;

namespace Ui {
class HuxFileManagerDlg;
}

// The window of one remote-file job: the local and the remote panel side by
// side, the Send and Receive buttons between them, the transfer pane below
// and the session status line. It decides nothing itself: its controller,
// made last in the constructor, drives the panels and calls the state slots.
// Tab alternates between the two file lists and Escape never closes it; a
// close asks the controller's close handler first. GUI thread only.
class HuxFileManagerDlg : public BaseDialog, public jobs::JobWindow
{
    Q_OBJECT
public:
    // Asked on every close attempt: true lets the window close.
    using CloseRequestHandler = std::function<bool()>;

    HuxFileManagerDlg(const std::shared_ptr<RemoteFileJob>& job, QWidget* parent = nullptr);
    ~HuxFileManagerDlg() override;

    // The job's side of the window.
    void setServiceUrl(const QString& url) override;
    void show() override { BaseDialog::show(); }
    void raise() override { BaseDialog::raise(); }

    TransferManagerPanel* transferManagerPanel() const;
    FilesManagerPanel* localFilesPanel() const { return m_localPanel; }
    FilesManagerPanel* remoteFilesPanel() const { return m_remotePanel; }
    SessionStatusPanel* sessionStatusPanel() const { return m_statusPanel; }
    FileManagerController* controller() const { return m_controller; }

    void setCloseRequestHandler(CloseRequestHandler handler) { m_closeRequestHandler = std::move(handler); }

public slots:
    // The connection state as the controller sees it; a null text leaves
    // the remote panel as it is.
    void doInitializing();
    void doApproving();
    void doConnected();
    void doSuspending();
    void doSuspended();
    void doResuming();
    void doClosed(const QString& reason);
    void doError(const QString& error);

    void setUploadBtnEnabled(bool enabled);
    void setUploadBtnToolTip(const QString& text);
    void setDownloadBtnEnabled(bool enabled);
    void setDownloadBtnToolTip(const QString& text);

signals:
    void sigCancelRemoteConnection();
    void sigDownloadButtonClicked();
    void sigUploadButtonClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private slots:
    void onCollapseButtonToggled(bool checked, int managementPanelHeight);

private:
    std::unique_ptr<Ui::HuxFileManagerDlg> ui;
    FilesManagerPanel* m_localPanel = nullptr;
    FilesManagerPanel* m_remotePanel = nullptr;
    SessionStatusPanel* m_statusPanel = nullptr;
    FileManagerController* m_controller = nullptr;
    QByteArray m_savedSplitterState;
    CloseRequestHandler m_closeRequestHandler;
};
