// Connection states, their texts and reconnections; starting and stopping the
// RFB thread.
#include "viewer/window/FenViewerWindow.h"

#include "foundation/common/Version.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/ViewerTelemetry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QThread>

using namespace FenViewer;

namespace {
constexpr int kAuditConnectionTypeChange = 10002;
}

// All values are in milliseconds. The short and long delays run from an error to slotReConnect,
// the restart delay from the stop to the new start. A timer already running keeps the delay it was
// given.
void FenViewerWindow::setReconnectDelays(int shortMs, int longMs, int restartMs)
{
    mShortReconnectDelay = shortMs;
    mLongReconnectDelay = longMs;
    mRestartDelay = restartMs;
}

// Turns a state reported by the client into text, status and connection type, then announces it,
// records it and, for some errors, arms a reconnection. Everything is stored before
// signalUpdateStatus, because slotUpdateStatus draws from mStatusText and mStatusInformation.
void FenViewerWindow::slotConnectionStateChanged(ConnectionState state, QString userMessage)
{
    qInfo("Connection state: %s (%d), user message: '%s'", ConnectionStateToString(state), int(state),
          qPrintable(userMessage));
    ViewerTelemetry::instance()->setEventField(QStringLiteral("Connection state"),
                                               QString::fromLatin1(ConnectionStateToString(state)));
    // The starting values describe an error without a connection; a case sets only what differs.
    QString ownText;
    bool checkButton = false;
    bool stateChanges = true;
    bool resetInformation = true;
    ConnectionStatus status = ConnectionStatus::Disconnected;
    ViewerConnectionType type = ViewerConnectionType::None;
    switch (state) {
    // Keeps the previous text, so the message of an error stays readable when the client goes idle
    // after it.
    case Idle: ownText = mStatusText; break;
    case FenViewer::Error: ownText = tr("Connection error"); checkButton = true; break;
    case Error_Fen: ownText = tr("Fen connection error"); checkButton = true; break;
    case Error_Busy: ownText = tr("Target busy"); checkButton = true; break;
    case Error_Auth: ownText = tr("Authentication failed"); checkButton = true; break;
    case Error_XmppAgentServiceUnavailable: ownText = tr("Agent not connected to Xmpp"); checkButton = true; break;
    case Error_UnexpectedResponse: ownText = tr("Unexpected server error message"); checkButton = true; break;
    case FenViewer::Connecting:
        ownText = tr("Connecting to device...");
        status = ConnectionStatus::Connecting;
        break;
    case Connected_P2P:
    case Connected_Relay: {
        const bool p2p = state == Connected_P2P;
        ownText = p2p ? tr("Connected in Peer-to-Peer mode") : tr("Connected in Relay mode");
        status = ConnectionStatus::Connected;
        type = p2p ? ViewerConnectionType::P2P : ViewerConnectionType::Relay;
        // Read before the type is overwritten, since the audit record needs both. A change from
        // relay to peer-to-peer gives the Relay text as the old value and the P2P text as the new
        // one.
        const QString oldType = mStatusInformation.getTypeString(QString());
        mStatusInformation.connectionType = type;
        const QString newType = mStatusInformation.getTypeString(QString());
        QJsonObject record;
        record.insert(QStringLiteral("actionType"), kAuditConnectionTypeChange);
        record.insert(QStringLiteral("oldValue"), QJsonObject {{QStringLiteral("connectionType"), oldType}});
        record.insert(QStringLiteral("newValue"), QJsonObject {{QStringLiteral("connectionType"), newType}});
        ViewerTelemetry::instance()->audit(record);
        emit signalConnectionTypeChanged(type);
        break;
    }
    // Only the text changes here: the stored state, the connection type and the status stay as
    // they were.
    case UserState:
        stateChanges = false;
        resetInformation = false;
        break;
    case Error_Deny: ownText = tr("Access deny"); checkButton = true; break;
    // The state is stored, but status and type are left as the previous state set them.
    case Checking:
        ownText = (mHostPolicy == 2 || mHostPolicy == 3) ? tr("Waiting for approval...")
                                                         : tr("Checking device connection...");
        resetInformation = false;
        break;
    default:
        // Response_Error and unknown values: nothing but the log.
        return;
    }
    if (checkButton)
        ui->buttonStatus->setChecked(true);
    // Errors and Idle return to no type and Disconnected, while the connecting and connected cases
    // bring their own values.
    if (resetInformation) {
        mStatusInformation.connectionType = type;
        mStatusInformation.connectionStatus = status;
    }
    if (stateChanges)
        mConnectionState = state;
    // A message from the client takes precedence over the text chosen above.
    mStatusText = userMessage.isEmpty() ? ownText : userMessage;
    emit signalUpdateStatus();
    update();

    // Errors are not recorded here, and a state without a name in the map sends nothing. The event
    // data is 0, which getSessionData leaves out of the record.
    if (state == Idle || state == FenViewer::Connecting || state == Connected_P2P || state == Connected_Relay) {
        const auto name = mStatisticsEventNames.constFind(mConnectionState);
        if (name != mStatisticsEventNames.constEnd()) {
            mLastStatisticsRecord = getSessionData(name.value(), 0);
            emit signalSendStatInformation(mLastStatisticsRecord);
        }
    }
    // Failed authentication and denied access are missing from both lists, so they start no new
    // attempt. The pause is longer for a Fen error, a busy target or an unavailable agent. With a
    // long delay of 30000 and a restart delay of 1000, the next start comes about 31 seconds after
    // the error.
    if (state == Error_Fen || state == Error_Busy || state == Error_XmppAgentServiceUnavailable)
        QTimer::singleShot(mLongReconnectDelay, Qt::CoarseTimer, this, &FenViewerWindow::slotReConnect);
    else if (state == FenViewer::Error || state == Error_UnexpectedResponse)
        QTimer::singleShot(mShortReconnectDelay, Qt::PreciseTimer, this, &FenViewerWindow::slotReConnect);
}

// Stops first and writes its text afterwards, because stopping may deliver waiting notifications
// that set a text of their own. No reconnection is armed here.
void FenViewerWindow::slotConnectionError(QString text)
{
    qWarning("slotConnectionError: %s", qPrintable(text));
    slotActionStop();
    ui->buttonStatus->setChecked(true);
    ui->statusText->setText(text);
    ui->statusText->show();
    mStatusText = text;
    emit signalUpdateStatus();
    update();
}

// Stops at once and starts again after mRestartDelay. The window may begin to close during that
// delay, so slotActionConnect checks mClosing again.
void FenViewerWindow::slotReConnect()
{
    qInfo("slotReConnect");
    if (mClosing)
        return; // the close ends the session for good
    slotActionStop();
    QTimer::singleShot(mRestartDelay, Qt::PreciseTimer, this, &FenViewerWindow::slotActionConnect);
}

// Needs the links of slotRfbHandlerStarted, which carry the signal to the client. The connection
// data are members that slotActionStop does not clear, so a reconnection uses the same ones.
void FenViewerWindow::slotStartConnection()
{
    mStatusInformation.connectionStatus = ConnectionStatus::Connecting;
    emit signalUpdateStatus();
    emit signalConnectToServer(mPeerJid, mToken, mTurnParams, mXmppOptions);
}

// Ends the client's thread and resets the display to the unconnected state. The wait comes first
// because it can still deliver notifications such as init data, which set the size, the status and
// mRfbActive; the resets below then have the last word. They are made even if the thread did not
// end in time.
void FenViewerWindow::slotActionStop()
{
    qInfo("RfbThread stopping...");
    if (mRfbThread && mRfbThread->isRunning() && !waitForRfbThread(mStopTimeLimit))
        qWarning("RfbThread did not end within %lu ms", mStopTimeLimit);
    mSessionTimer.stop();
    mRemoteSize = QSize(0, 0);
    ui->fenWidget->setMinimumSize(0, 0);
    // Undoes the pinning by applyFit, so that the widget can fill the window again.
    ui->fenWidget->setMaximumSize(mWidgetMaximumSize);
    emit signalSendConnectionState(false);
    mRfbActive = false;
    // The device stays the one the console named: a reconnection goes to it.
    mStatusInformation.connectionType = ViewerConnectionType::None;
    mStatusInformation.connectionStatus = ConnectionStatus::Disconnected;
    emit signalUpdateStatus();
    // The movie is only stopped and taken off the label; the object is kept for the next
    // connection.
    if (mLoadingMovie) {
        mLoadingMovie->stop();
        ui->loadingLabel->setMovie(nullptr);
    }
    update();
}

// Starts the thread and shows the loading display. The connection request itself follows later,
// when the client reports its start to slotRfbHandlerStarted. QThread::start does nothing if the
// thread is already running.
void FenViewerWindow::slotActionConnect()
{
    if (mClosing)
        return; // a restart armed before the close
    qInfo("RfbThread starting");
    if (mRfbThread)
        mRfbThread->start(QThread::InheritPriority);
    // The connection is under way from here: the first frame says so, not
    // "Disconnected" until the client reports.
    mStatusInformation.connectionStatus = ConnectionStatus::Connecting;
    emit signalUpdateStatus();
    // Created at the first connection and used again after that. It has no parent, so Qt does not
    // delete it along with the window.
    if (!mLoadingMovie)
        mLoadingMovie = new QMovie(QStringLiteral(":/viewer/resources/loading.gif"), QByteArray(), nullptr);
    ui->loadingLabel->setMovie(mLoadingMovie);
    mLoadingMovie->start();
    ui->statusText->show();
    update();
}

// close() delivers the close event before it returns, so the mark must be set by then for that
// event to see it.
void FenViewerWindow::slotClose()
{
    mClosedByHandler = true;
    close();
}

void FenViewerWindow::slotHttpNewVersionDedected(bool response)
{
    if (!response)
        return;
    qWarning("You are using outdated %s version, New version required!", qPrintable(common::ver::PRODUCT_NAME));
    emit signalStopCommunication();
    ui->statusText->setText(
        tr("A new version of %1 is available. In Vesk Manager go to Device List, select your<br/> computer and "
           "use the Takeover button to download and install the updated %2 version.")
            .arg(common::ver::PRODUCT_NAME, common::ver::PRODUCT_NAME));
}
