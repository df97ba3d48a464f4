#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "jobs/ipc/IPCCommands.h"
#include "jobs/ipc/ViewerConnectionType.h"
#include "jobs/link/LumovLink.h"
#include "viewer/window/ConnectionState.h"

#include <QWidget>

class QLabel;

// The viewer's main window: holds the session the console handed over and
// reports its state changes. The remote screen itself is shown by the
// session widgets placed into it.
class FenViewerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FenViewerWindow(QWidget* parent = nullptr);
    ~FenViewerWindow() override;

    void setData(const LumovLink& link, const settings::XmppOptions& options);
    void setUserName(const QString& name);
    void setHostPolicy(int policy);

    LumovLink link() const { return mLink; }
    settings::XmppOptions xmppOptions() const { return mXmppOptions; }
    QString userName() const { return mUserName; }
    int hostPolicy() const { return mHostPolicy; }
    QString remoteHostName() const { return mRemoteHostName; }

    // Moves to a new connection state and tells the application.
    void setConnectionState(FenViewer::ConnectionState state);

    // The current connection state, read by the application.
    FenViewer::ConnectionState mConnectionState = FenViewer::Idle;

public slots:
    void slotRemoteHostNameChanged(QString name);
    // Closes the window because the session asked to close everything.
    void slotCloseAll();

signals:
    void signalShowAboutDialog();
    void signalAboutToClose(remote::ipc::IPCCommands::ViewerTerminationReason reason);
    void signalUpdateStatus();
    void signalConnectionTypeChanged(ViewerConnectionType type);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateTitle();

    LumovLink mLink;
    settings::XmppOptions mXmppOptions;
    QString mUserName;
    int mHostPolicy = 0;
    QString mRemoteHostName;
    bool mClosingAll = false;
    bool mAboutToCloseSent = false;
    QLabel* mStateLabel = nullptr;
};
