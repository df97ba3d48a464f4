// The RFB client and its thread: creation, wiring, init data, stopping.
#include "viewer/window/FenViewerWindow.h"

#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/FenViewWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QThread>

using namespace FenViewer;

// Creates the thread and the client once; a call with an existing client returns at once and so
// does not double the links. The thread is not started here. When slotActionConnect starts it,
// started runs slotStartHandler in the client, and signalHandlerStarted then brings control to
// slotRfbHandlerStarted.
bool FenViewerWindow::initViewer()
{
    if (!mRfbThread) {
        mRfbThread = new QThread;
        mRfbThread->setObjectName(QStringLiteral("rfb_handler_thread"));
        qInfo("RfbThread created");
    }
    if (mRfbHandler)
        return true;
    mRfbHandler = QSharedPointer<RfbHandler>(new RfbHandler(ui->fenWidget->pixelBuffer()));
    // A direct call is possible because the client still belongs to this thread. Once its thread
    // runs, the name has to go through a signal or a queued call.
    mRfbHandler->slotVeskUserNameChanged(mUserName);
    // From here on, queued calls to the client are carried out in mRfbThread. init() below is a
    // plain call and still runs in the calling thread.
    mRfbHandler->moveToThread(mRfbThread);
    if (!mRfbHandler->init())
        return false;
    RfbHandler* handler = mRfbHandler.data();
    connect(mRfbThread, &QThread::started, handler, &RfbHandler::slotStartHandler);
    connect(mRfbThread, &QThread::finished, handler, &RfbHandler::slotFinishHandler);
    // The two notices are not in mRfbConnections, so disconnectRfbHandler leaves them alone and
    // they serve every later start. stopRfbHandler cuts them.
    connect(handler, &RfbHandler::signalHandlerStarted, this, &FenViewerWindow::slotRfbHandlerStarted,
            Qt::QueuedConnection);
    connect(handler, &RfbHandler::signalHandlerStoped, this, &FenViewerWindow::slotRfbHandlerStoped,
            Qt::QueuedConnection);
    // Only the interval is set; slotRfbInitData starts the timer. Its ticks drive the client's
    // slotCheckServerTimeout.
    mSessionTimer.setInterval(1000);
    return true;
}

// Links a started client with the window and the screen widget, then asks it to connect. The links
// must come first, since signalConnectToServer reaches the client over one of them.
void FenViewerWindow::slotRfbHandlerStarted()
{
    qInfo("RfbHandler started");
    if (!mRfbHandler) {
        qWarning("mRfbHandler is nullptr");
        slotStartConnection();
        return;
    }
    // One set of links per start: whatever an earlier start left goes first.
    disconnectRfbHandler();
    RfbHandler* handler = mRfbHandler.data();
    FenViewWidget* screen = ui->fenWidget;
    // The handles are kept so that disconnectRfbHandler can cut exactly these links. For
    // signalSendRfbInitData the screen widget is linked before the window, so it has the new data
    // when slotRfbInitData chooses the view. The blocking links hold the client's thread until the
    // window's slot has returned; waitForRfbThread has to allow for that.
    mRfbConnections = {
        connect(handler, &RfbHandler::signalSendRfbInitData, screen, &FenViewWidget::slotUpdateRfbData),
        connect(handler, &RfbHandler::signalUpdateRfbData, screen, &FenViewWidget::slotUpdateRfbData),
        connect(handler, &RfbHandler::signalUpdateCompleted, screen, &FenViewWidget::slotUpdateCompleted),
        connect(handler, &RfbHandler::signalSendRfbInitData, this, &FenViewerWindow::slotRfbInitData),
        connect(handler, &RfbHandler::signalUpdateRfbData, this, &FenViewerWindow::slotUpdateRfbData,
                Qt::BlockingQueuedConnection),
        connect(handler, &RfbHandler::signalPauseDisplaying, this, &FenViewerWindow::slotPauseDisplaying,
                Qt::BlockingQueuedConnection),
        connect(handler, &RfbHandler::signalConnectionError, this, &FenViewerWindow::slotConnectionError),
        connect(handler, &RfbHandler::signalConnectionStateChanged, this,
                &FenViewerWindow::slotConnectionStateChanged),
        connect(handler, &RfbHandler::signalReConnect, this, &FenViewerWindow::slotReConnect),
        connect(handler, &RfbHandler::signalXmppConnectionFailed, this,
                &FenViewerWindow::signalXmppConnectionFailed),
        connect(handler, &RfbHandler::signalCloseAll, this, &FenViewerWindow::slotClose),
        connect(this, &FenViewerWindow::signalSendMessage, handler, &RfbHandler::slotSendMessageToVncServer),
        connect(screen, &FenViewWidget::sendMessage, handler, &RfbHandler::slotSendMessageToVncServer),
        connect(&mSessionTimer, &QTimer::timeout, handler, &RfbHandler::slotCheckServerTimeout),
        connect(this, &FenViewerWindow::signalConnectToServer, handler, &RfbHandler::slotConnectToServer),
        connect(this, &FenViewerWindow::signalPauseStreaming, handler, &RfbHandler::slotPauseStreaming),
        connect(this, &FenViewerWindow::signalUpdateEncoderOptions, handler, &RfbHandler::slotUpdateEncoderOptions),
        connect(this, &FenViewerWindow::signalUpdatePixelFormat, handler, &RfbHandler::slotUpdatePixelFormat),
        connect(this, &FenViewerWindow::signalVeskUserChanged, handler, &RfbHandler::slotVeskUserNameChanged),
        connect(handler, &RfbHandler::signalSetClipboardText, this, &FenViewerWindow::slotSetClipboardText),
        connect(handler, &RfbHandler::signalViewPortStateChanged, this,
                &FenViewerWindow::slotDisplaySwitchMonitorButton),
        connect(handler, &RfbHandler::signalViewPortStateChanged, this, &FenViewerWindow::slotViewPortStateChanged),
        connect(this, &FenViewerWindow::signalSetViewPortToDisplay, handler, &RfbHandler::slotSetViewPortToDisplay,
                Qt::QueuedConnection),
    };
    // The name may have changed while no link existed. This call is queued ahead of the connection
    // request, so the client connects with the current name.
    QMetaObject::invokeMethod(handler, "slotVeskUserNameChanged", Qt::QueuedConnection, Q_ARG(QString, mUserName));
    slotStartConnection();
}

void FenViewerWindow::slotRfbHandlerStoped()
{
    qInfo("FenViewerWindow::slotRfbHandlerStoped");
    if (!mRfbHandler)
        qWarning("mRfbHandler is nullptr");
    disconnectRfbHandler();
}

// The list is emptied after the cut, so further calls find nothing to do. Calls already queued are
// still delivered.
void FenViewerWindow::disconnectRfbHandler()
{
    if (!mRfbHandler)
        qWarning("mRfbHandler is nullptr");
    for (const QMetaObject::Connection& connection : qAsConst(mRfbConnections))
        disconnect(connection);
    mRfbConnections.clear();
}

// Runs when a connection delivers its first screen data: takes the loading display away, stores
// the remote size, marks the connection active and chooses the view.
void FenViewerWindow::slotRfbInitData(RfbServerSettings data)
{
    if (mLoadingMovie)
        mLoadingMovie->stop();
    ui->loadingLabel->setMovie(nullptr);
    ui->statusText->setText(QString());
    ui->statusText->clear();
    ui->statusText->hide();
    mRemoteSize = QSize(data.width, data.height);
    ui->fenWidget->setMinimumSize(mRemoteSize);
    ui->fenWidget->setMaximumSize(mRemoteSize);
    emit signalUpdateStatus();
    emit signalSendConnectionState(true);
    // Must be set before refreshFitSize below, because applyFit pins the widget to the fitted size
    // only while this is true.
    mRfbActive = true;
    // Later init data, after a reconnection, leaves the start time alone, so the session duration
    // runs on across reconnections.
    if (mRfbInitCount == 0)
        mSessionStart = QDateTime::currentDateTimeUtc();
    ++mRfbInitCount;
    mSessionTimer.start();
    // The fit type has to be chosen first: refreshFitSize computes the size for whatever type the
    // widget holds.
    chooseBestViewMode(data);
    refreshFitSize();
    update();
}

// The client's thread waits in its blocking signal until this returns, so nothing here may wait
// for that thread. The fit type stays and the window is not moved, unlike on init data.
void FenViewerWindow::slotUpdateRfbData(RfbServerSettings data)
{
    mRemoteSize = QSize(data.width, data.height);
    refreshFitSize();
    update();
}

// Also called through a blocking link: the client continues only after the widget has paused or
// resumed.
void FenViewerWindow::slotPauseDisplaying(bool stop)
{
    if (stop)
        ui->fenWidget->pauseDisplaying();
    else
        ui->fenWidget->resumeDisplaying();
}

// Asks the client's thread to end and waits up to timeLimit milliseconds. True means that the
// thread ended during this call; false stands for a timeout, but also for no running thread and
// for a nested call, so slotActionStop checks isRunning() first.
bool FenViewerWindow::waitForRfbThread(unsigned long timeLimit)
{
    // Delivering notifications below can run slots such as slotReConnect, which lead back here
    // through slotActionStop. The mark makes that inner call return at once instead of waiting
    // inside the wait.
    static bool waiting = false;
    if (!mRfbThread || !mRfbThread->isRunning() || waiting)
        return false;
    waiting = true;
    // No notification of the client may wait for this thread while it waits
    // for the client's thread: cut the links, then let the notifications that
    // were already sent complete while waiting.
    disconnectRfbHandler();
    mRfbThread->quit();
    QElapsedTimer elapsed;
    elapsed.start();
    bool ended = false;
    for (;;) {
        // Short waits take turns with delivery. One long wait would never end if the client stood
        // in a blocking signal to this window.
        if (mRfbThread->wait(10)) {
            ended = true;
            break;
        }
        // Only slot calls queued for this window are delivered; input, painting and timers stay in
        // the queue.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        // ULONG_MAX means no limit. The time is checked after a round, so even a limit of 0 waits
        // up to 10 ms once.
        if (timeLimit != ULONG_MAX && quint64(elapsed.elapsed()) >= timeLimit)
            break;
    }
    waiting = false;
    return ended;
}

// Stops the client for good. Beyond the links of the current start it also cuts the started and
// stopped notices of initViewer, so signals sent from now on no longer reach the window. The
// thread's own links to the client remain, and slotFinishHandler still runs at its end.
bool FenViewerWindow::stopRfbHandler(unsigned long timeLimit)
{
    qInfo("Enter stopRfbHandler ...");
    if (mRfbHandler) {
        disconnectRfbHandler();
        mRfbHandler->disconnect(this);
    }
    // No event loop runs here: the window system's input queue set aside
    // what it counts as user input (a window manager's close request among
    // it) and would hand it out only after the next event from the display.
    // The wait below delivers the client's blocking notifications itself.
    QElapsedTimer elapsed;
    elapsed.start();
    const bool ended = waitForRfbThread(timeLimit);
    qInfo("RfbThread stoped: %s time:%lld", ended ? "true" : "false", static_cast<long long>(elapsed.elapsed()));
    return ended;
}
