#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "jobs/ipc/IPCCommands.h"
#include "jobs/ipc/ViewerConnectionType.h"
#include "viewer/ipc/IpcState.h"

#include <QApplication>
#include <QPointer>

#include <memory>

class ConsoleIpcClient;
class FenViewerWindow;
class TelemetryRelay;

// The viewer's application object: owns the main window, the connection to
// the console and the telemetry relay, and holds the conversation with the
// console.
class MainApplication : public QApplication
{
    Q_OBJECT

public:
    MainApplication(const QString& id, int& argc, char** argv);
    ~MainApplication() override;

    // Launcher hooks; the viewer never checks for another instance.
    static constexpr const char* P_EXIT_CODE = "P_EXIT_CODE";
    bool isRunning() const { return true; }
    QString singleInstanceProblem() const { return {}; }
    int activate(const QString&) { return 0; }
    void bringWindowToTop(int) {}

    // Checks the command line, makes the hidden window, opens the console
    // connection and the telemetry relay. With a link, runs without console.
    bool init(const QString& link);

    IpcState ipcState() const { return m_state; }
    FenViewerWindow* window() const { return m_window; }

signals:
    void closeViewer(remote::ipc::IPCCommands::ViewerTerminationReason reason =
                         remote::ipc::IPCCommands::TERMINATION_DEFAULT);

private slots:
    void sltIpcConnected();
    void sltIpcDisconnected();
    void sltReceiveMessage(QString data);
    void sltSendShowAboutDialogReq();
    void sltSendAboutToClose(remote::ipc::IPCCommands::ViewerTerminationReason reason);
    void sltViewerStatusUpdated();
    void sltConnectionTypeChanged(ViewerConnectionType type);
    void sltXmppConnectionFailed();

private:
    void initTelemetry();
    void finishTelemetry();
    void finishApp();
    void send(const QString& name, const QVariant& value = QVariant());
    void handleStart(const QString& value);
    void handleDeviceInfo(const QString& value);
    void handleShow();
    void handleClose();
    void sendStatus(int statusCode);

    IpcState m_state = IpcState::Idle;
    // The console's XMPP options, starting from the environment's defaults.
    settings::XmppOptions m_xmppOptions;
    ConsoleIpcClient* m_ipcClient = nullptr;
    FenViewerWindow* m_window = nullptr;
    std::shared_ptr<TelemetryRelay> m_telemetry;
    bool m_finished = false;
    // The last status the console was told is Disconnected.
    bool m_reportedDisconnected = false;
};
