#pragma once

#include "widgets/base/BaseDialog.h"
#include "widgets/connection/IRemoteConnectionDialog.h"

#include <QDateTime>
#include <QTimer>

#include <memory>

class LogsListModel;
class QLabel;
class QMenu;

namespace Ui {
class RemoteConnectionDialog;
}

// A frameless, always-on-top status window near the bottom-right corner of
// the primary screen: who controls this computer and for how long, with an
// End session button, and the same for a remote-tool session with a log of
// the tools' actions that can be copied. GUI thread only.
class RemoteConnectionDialog : public BaseDialog, public virtual IRemoteConnectionDialog
{
    Q_OBJECT

public:
    static const QString PROVIDER_FILE;
    static const QString PROVIDER_PROCESS;
    static const QString PROVIDER_SERVICE;
    static const QString CMD_FILE_UPLOAD;
    static const QString CMD_PROC_KILL;
    static const QString CMD_SERV_START;
    static const QString CMD_SERV_STOP;

    explicit RemoteConnectionDialog(QWidget* parent = nullptr);
    ~RemoteConnectionDialog() override;

    // A second start while the panel is alive changes nothing.
    void startTakeoverPopup(const QString& username, bool showEndButton, const QString& sid) override;
    void stopTakeoverPopup() override;
    bool takeoverPopupAlive() const override { return mTakeoverAlive; }
    void startRemoteToolPopup(const QString& username, bool flag, const QString& sid) override;
    void stopRemoteToolPopup(const QString& text) override;
    bool remoteToolsPopupAlive() const override { return mRemoteToolsAlive; }
    void addLog(qint64 time, const QString& provider, const QString& command, const QString& text,
                const QString& unused) override;
    QString remoteToolsUsername(const QString& unused) const override { return mRemoteToolUsername; }

    void show() override;

    void setTakeoverTimeUi(const QString& text);
    void setRemoteToolsTimeUi(const QString& text);
    // Shows or hides the widget on the next turn of the event loop.
    void showWidget(QWidget* widget, bool visible);
    void copySelectedLogs();

signals:
    void dialogEvent(IRemoteConnectionDialog* pSender, IRemoteConnectionDialog::TEvent eventType, QString sid);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slUpdateTime();
    void on_closeButton_clicked();
    void onFileTransferPanelExpand(bool expand);
    void on_btnCloseRemoteToolsPopup_clicked();
    void on_btnEndRemoteToolsSession_clicked();
    void on_btnEndRemoteControlSession_clicked();

private:
    void showLogMenu(const QPoint& position);
    static void setElidedName(QLabel* label, const QString& name);

    QString mTakeoverSid;
    QString mRemoteToolSid;
    QString mRemoteToolUsername;
    QDateTime mTakeoverStart;
    QDateTime mRemoteToolStart;
    bool mTakeoverAlive = false;
    bool mRemoteToolsAlive = false;
    bool mFirstShow = true;
    std::unique_ptr<Ui::RemoteConnectionDialog> ui;
    QTimer* mClock;
    LogsListModel* mLogs;
    QMenu* mLogMenu = nullptr;
};
