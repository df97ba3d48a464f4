/*
 * Builds the viewer window around the remote screen widget and ties it to the action bar, the RFB
 * client, the key event filter and the status display. The constructor works in a fixed order,
 * because later steps read what earlier ones made: form, action bar, signal connections, session
 * id, RFB client, then the key filter. setData supplies the peer, token and TURN parameters of a
 * link, and the first show emits signalWindowLoaded, which runs slotActionConnect. Native key
 * events enter through nativeEvent and go to the screen widget, except the key that leaves full
 * screen. closeEvent stops the session within a time limit; the destructor then waits for the RFB
 * thread before it frees what that thread may use.
 */
#include "viewer/window/FenViewerWindow.h"

#include "foundation/common/Identifiers.h"
#include "foundation/common/Version.h"
#include "jobs/link/LumovLink.h"
#include "platform/AccessibilityChecker.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/CocoaEventFilter.h"
#include "viewer/window/FenViewWidget.h"
#include "widgets/confirm/HalfTransparentNotificationBox.h"
#include "viewer/window/ViewerTelemetry.h"
#include "viewer/window/actionbar/ActionBarWidget.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QThread>
#include <QWindow>

using namespace FenViewer;

FenViewerWindow::FenViewerWindow(QWidget* parent) : QMainWindow(parent)
{
    mStatusInformation.deviceName = tr("None");
    // A queued connection can only copy argument types that are registered, so this comes before
    // the connections whose signals carry these types.
    qRegisterMetaType<FenViewer::RfbServerSettings>("FenViewer::RfbServerSettings");
    qRegisterMetaType<FenViewer::ConnectionState>("FenViewer::ConnectionState");
    qRegisterMetaType<settings::XmppOptions>("settings::XmppOptions");
    registerViewerConnectionType();

    // The form must be filled before the next lines, which reach the screen widget through it.
    ui = new Ui_FenViewerWindow;
    ui->setupUi(this);
    ui->fenWidget->setViewerWindow(this);
    setWindowTitle(common::ver::PRODUCT_NAME);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    mRemoteSize = QSize(0, 0);
    // Taken now, while the widget still has the maximum size the form gave it.
    mWidgetMaximumSize = ui->fenWidget->maximumSize();
    // The special key getters and setters forward to the action bar without a null check, so it
    // has to exist before they are called further down. As a child of the window it is deleted by
    // Qt.
    mActionBar = new ActionBarWidget(this);
    hasNewerVersion();

    FenViewWidget* screen = ui->fenWidget;
    // Triggering and leaving full screen end in the same slot. Queued delivery lets the widget
    // finish the event it is handling before the window changes its state.
    connect(screen, &FenViewWidget::signalTriggerFullScreen, this, &FenViewerWindow::slotActionFullScreen,
            Qt::QueuedConnection);
    connect(screen, &FenViewWidget::signalExitFullScreen, this, &FenViewerWindow::slotActionFullScreen,
            Qt::QueuedConnection);
    connect(screen, &FenViewWidget::signalFitTypeChanged, this, &FenViewerWindow::slotFitTypeChanged);
    connect(screen, &FenViewWidget::signalRfbSettingsChanged, this, &FenViewerWindow::slotRfbSettingsChanged);
    connect(this, &FenViewerWindow::signalUpdateStatus, this, &FenViewerWindow::slotUpdateStatus);
    connect(this, &FenViewerWindow::signalStopCommunication, this, &FenViewerWindow::slotActionStop);
    connect(this, &FenViewerWindow::signalWindowLoaded, this, &FenViewerWindow::slotActionConnect);
    connect(this, &FenViewerWindow::signalWindowSizeChanged, this, &FenViewerWindow::slotWindowSizeChanged);
    connect(this, &FenViewerWindow::signalSendConnectionState, screen, &FenViewWidget::slotConnectionState);
    connect(&mSessionTimer, &QTimer::timeout, this, &FenViewerWindow::slotUpdateSessionTime);
    connect(this, &FenViewerWindow::signalSendStatInformation, &mHttpClient, &HttpClient::slotSendEventRequest);
    connect(&mHttpClient, &HttpClient::signalResponseData, this, &FenViewerWindow::slotHttpResponse);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &FenViewerWindow::slotClipboardChanged);

    // Focus given to the window passes to the scroll area and from there to the screen widget,
    // which is where key input is handled.
    setFocusProxy(ui->scrollArea);
    ui->scrollArea->setFocusProxy(screen);
    setupStatusBar();

    // Untranslated: the statistics endpoint keys on these names.
    mStatisticsEventNames.insert(Idle, QStringLiteral("Initializing"));
    mStatisticsEventNames.insert(Connected_Relay, QStringLiteral("ConnectedRelay"));
    mStatisticsEventNames.insert(Connected_P2P, QStringLiteral("ConnectedPeer"));
    mStatisticsEventNames.insert(FenViewer::Connecting, QStringLiteral("Connecting"));
    mStatisticsEventNames.insert(FenViewer::Error, QStringLiteral("Error"));
    mStatisticsEventNames.insert(Response_Error, QStringLiteral("ResponseError"));

    // The session id exists before the first statistics record is made.
    mSessionId = common::createUniqueId(true).toUpper().remove(QLatin1Char('-'));
    ViewerTelemetry::instance()->setEventField(QStringLiteral("sessionId"), mSessionId);

    // The first state report comes after the event names and the session id are set, since a
    // statistics record needs both.
    slotConnectionStateChanged(Idle, tr("Initializing"));
    // The client may still be null after this call, so each use of it below is guarded. The
    // multi-screen button needs more than one display: a count of 1 hides it, 2 shows it.
    initViewer();
    if (mRfbHandler)
        mActionBar->displayMultiScreenButton(mRfbHandler->getDisplaysCount() > 1);

    connect(mActionBar, &ActionBarWidget::sigShowAboutDialog, this, &FenViewerWindow::signalShowAboutDialog);
    connect(mActionBar, &ActionBarWidget::sigFullScreen, this, &FenViewerWindow::slotActionFullScreen,
            Qt::QueuedConnection);
    connect(mActionBar, &ActionBarWidget::sigScale, this, &FenViewerWindow::slotActionScale);
    connect(mActionBar, &ActionBarWidget::sigFitToOrign, this, &FenViewerWindow::slotActionFitToOrigin);
    connect(mActionBar, &ActionBarWidget::sigCtrlAltDel, this, &FenViewerWindow::slotActionSendCtrlAltDel);
    connect(mActionBar, &ActionBarWidget::sigCtrlEsc, this, &FenViewerWindow::slotActionSendCtrlEsc);
    connect(mActionBar, &ActionBarWidget::sigWinLock, this, &FenViewerWindow::slotActionSendWinLock);
    connect(mActionBar, &ActionBarWidget::sigClipboardAsKeys, this, &FenViewerWindow::slotActionSendClipboardAsKeys);
    connect(mActionBar, &ActionBarWidget::sigSpecialKeys, this, &FenViewerWindow::enableSpecialKey);
    connect(mActionBar, &ActionBarWidget::sigOptionFinished, this, &FenViewerWindow::slotOptionScreenFinished);
    // Queued delivery runs these slots in the thread the handler lives in, not inside the click
    // that raised the signal.
    if (mRfbHandler) {
        connect(mActionBar, &ActionBarWidget::sigSwitchScreen, mRfbHandler.data(),
                &RfbHandler::slotSwitchToNextDisplay, Qt::QueuedConnection);
        connect(mActionBar, &ActionBarWidget::signalSetViewPortToDisplay, mRfbHandler.data(),
                &RfbHandler::slotSetViewPortToDisplay, Qt::QueuedConnection);
    }
    connect(this, &FenViewerWindow::signalViewPortStateChanged, mActionBar,
            &ActionBarWidget::slotViewPortStateChanged);

    // The permission is read once per window. That matches the notice, which tells the user that a
    // change takes effect after a restart.
    mInputMonitoringAllowed = common::utility::AccessibilityChecker::appHasAccessToMonitorInput();
    if (mInputMonitoringAllowed) {
        setSpecialKeysIsAllowed(true);
        setUseSpecialKeys(true);
    } else {
        mInputMonitoringNotice = new HalfTransparentNotificationBox(this);
        mInputMonitoringNotice->setMessage(accessibilityNotificationMessage());
        if (!mInputMonitoringNotice->isVisible())
            mInputMonitoringNotice->show();
        setSpecialKeysIsAllowed(false);
        setUseSpecialKeys(false);
    }

    // The filter is installed twice, on the dispatcher for native events and on the application
    // for Qt events. The destructor has to undo both before deleting it.
    mCocoaEventFilter = new CocoaEventFilter(this, this);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->installNativeEventFilter(mCocoaEventFilter);
    qApp->installEventFilter(mCocoaEventFilter);
    // The switch was set on the action bar before the filter existed, so the filter has to be
    // brought in line here.
    mCocoaEventFilter->setSpecialKeys(useSpecialKeys());

    // A null window means that no window of the application has focus; special keys are then off
    // so they are not captured from other programs. When focus returns, the user's choice is read
    // back from the action bar, which this handler leaves unchanged.
    mFocusWindowConnection = connect(
        qApp, &QGuiApplication::focusWindowChanged, this,
        [this](QWindow* window) {
            if (mCocoaEventFilter)
                mCocoaEventFilter->setSpecialKeys(window ? useSpecialKeys() : false);
            // Each focus change schedules its own check one second later. With the window as
            // context object, a pending check is dropped if the window is destroyed first.
            QTimer::singleShot(1000, Qt::PreciseTimer, this, &FenViewerWindow::slotUpdateWindowState);
        },
        Qt::DirectConnection);
}

// The focus handler is cut off first because it uses the filter and the action bar. The client's
// signals are detached before the wait, so none reaches a half-destroyed window, and the window
// gives up its reference to the client only after the thread has ended.
FenViewerWindow::~FenViewerWindow()
{
    disconnect(mFocusWindowConnection);
    if (mLoadingMovie) {
        mLoadingMovie->stop();
        delete mLoadingMovie;
        mLoadingMovie = nullptr;
    }
    if (mRfbThread) {
        disconnectRfbHandler();
        if (mRfbHandler)
            mRfbHandler->disconnect(this);
        // ULONG_MAX stands for no time limit: destroying a QThread that is still running aborts
        // the program, so the delete below must not come early.
        waitForRfbThread(ULONG_MAX);
        delete mRfbThread;
        mRfbThread = nullptr;
    }
    mRfbHandler.reset();
    // Both registrations go before the filter is deleted, or the next event would be passed to a
    // dangling pointer.
    if (mCocoaEventFilter) {
        qApp->removeEventFilter(mCocoaEventFilter);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(mCocoaEventFilter);
    }
    // This frees only the struct of pointers. The widgets belong to the window's object tree and
    // go with it.
    delete ui;
    ui = nullptr;
    delete mCocoaEventFilter;
}

FenViewWidget* FenViewerWindow::screenWidget() const
{
    return ui->fenWidget;
}

// The text is rich text whose link opens the macOS privacy settings, so a translation has to keep
// the markup intact.
QString FenViewerWindow::accessibilityNotificationMessage() const
{
    return tr("<p><span style=\"font-size:12px; color:#ffffff;\">For the keyboard to work correctly, you should "
              "enable &quot;Input Monitoring&quot; option for the application at the </span><a "
              "href=\"x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent\"><span "
              "style=\"font-size:12px; text-decoration: underline; color:#0068da;\">&quot;Security &amp; "
              "Privacy&quot;</span></a><span style=\"font-size:12px; color:#ffffff;\"> panel. This setting will "
              "take effect after you restart the application.</span></p>");
}

// The link's fields are stored even when it is invalid, but only a valid link enables the menu and
// calls initViewer. An invalid one leaves a message in place of the loading animation and disables
// the buttons.
void FenViewerWindow::setData(const LumovLink& link, const settings::XmppOptions& options)
{
    mPeerJid = link.lumovJid();
    mToken = link.token();
    mTurnParams = link.turnParams();
    mLinkVersion = link.version();
    // The link carries the system type as text. Whatever differs from the number of MacOs,
    // including an empty string, counts as Windows.
    ui->fenWidget->setRemoteOsType(link.osType() == QString::number(MacOs) ? MacOs : Windows);
    mXmppOptions = options;
    if (link.isValid()) {
        hasNewerVersion();
        // The link is parsed already: its address is "<agent>.<company>@<subdomain>.<domain>".
        const QString address = link.address();
        mAgentId = address.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
        mSubdomain = address.section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0);
        ViewerTelemetry::instance()->setEventField(QStringLiteral("agentId"), mAgentId);
        mActionBar->enableActionMenu(true);
        mActionBar->setRemoteOsType(ui->fenWidget->remoteOsType());
        initViewer();
        return;
    }
    ui->loadingLabel->hide();
    ui->statusText->setText(tr("Current version of %1 doesn't support the format of TakeOver link provided.\n"
                               "Please update %1 or contact your administrator.")
                                .arg(common::ver::PRODUCT_NAME));
    mActionBar->enableButtons(false);
    ui->buttonStatus->hide();
}

void FenViewerWindow::setUserName(const QString& name)
{
    mUserName = name;
    emit signalVeskUserChanged(name);
}

bool FenViewerWindow::useSpecialKeys() const
{
    return mActionBar->useSpecialKeys();
}

bool FenViewerWindow::specialKeysIsAllowed() const
{
    return mActionBar->specialKeysIsAllowed();
}

void FenViewerWindow::setUseSpecialKeys(bool on)
{
    mActionBar->setUseSpecialKeys(on);
}

void FenViewerWindow::setSpecialKeysIsAllowed(bool allowed)
{
    mActionBar->setSpecialKeysIsAllowed(allowed);
}

// Changes the filter only and leaves the action bar's own switch as it is. The filter is null
// until late in the constructor; a change reported before then is dropped here and picked up when
// the filter is created.
void FenViewerWindow::enableSpecialKey(bool on)
{
    if (mCocoaEventFilter)
        mCocoaEventFilter->setSpecialKeys(on);
}

ViewportState FenViewerWindow::getViewPortState() const
{
    // Without a client the answer is a state with zero displays, so callers need no null check of
    // their own.
    if (!mRfbHandler) {
        ViewportState none;
        none.viewMode = AllDisplays;
        none.display = 0;
        none.displaysCount = 0;
        return none;
    }
    return mRfbHandler->getViewportState();
}

void FenViewerWindow::slotMenuActionsHoverLeave()
{
    mMenuHover = false;
    // The slot is looked up by its name at run time, so renaming it would still compile but the
    // call would fail.
    QTimer::singleShot(1, this, [this] { QMetaObject::invokeMethod(this, "slotCloseSubMenu"); });
}

void FenViewerWindow::slotSubMenuHoverEnter()
{
    mSubMenuShown = true;
    mMenuHover = false;
    emit signalSubMenuDisplayed();
}

void FenViewerWindow::slotSubMenuHoverLeave()
{
    mSubMenuShown = false;
    emit signalSubMenuHided();
}

void FenViewerWindow::slotDisplaySwitchMonitorButton()
{
    if (mRfbHandler)
        mActionBar->displayMultiScreenButton(mRfbHandler->getDisplaysCount() > 1);
}

// Takes ownership of a CocoaKeyEvent and deletes it on both paths, so the caller must not touch it
// afterwards. Messages of another type are left alone and reported as not handled.
bool FenViewerWindow::nativeEvent(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "CocoaKeyEvent")
        return false;
    auto* event = static_cast<CocoaKeyEvent*>(message);
    // The full-screen action names its key for leaving full screen: there
    // it is this window's own, the remote side sees neither press nor release.
    if (mFullScreen && event->keyCode == kMacKeyF11) {
        // Only the press acts, while the release is just consumed. The switch is queued so that it
        // runs after this event has been dealt with.
        if (event->type == kCocoaKeyDown)
            QMetaObject::invokeMethod(this, &FenViewerWindow::slotActionFullScreen, Qt::QueuedConnection);
        delete event;
        return true;
    }
    // The result is kept in a variable because the event has to outlive the call and be deleted
    // before returning.
    const bool taken = ui->fenWidget->processNativeEvent(event);
    delete event;
    return taken;
}

// With an empty body the event stays accepted, where QWidget's own handler would ignore it. Input
// for the remote side is handled by the screen widget.
void FenViewerWindow::mousePressEvent(QMouseEvent*) {}

void FenViewerWindow::mouseMoveEvent(QMouseEvent*) {}

// Keeps the notice 24 pixels from the left edge and 24 above the status bar. With a window height
// of 600, a notice of 80 and a bar of 20 it lands at y = 476; in full screen the bar counts as 0
// and y is 496.
void FenViewerWindow::placeNotice()
{
    if (!mInputMonitoringNotice)
        return;
    const int bar = mFullScreen ? 0 : statusBar()->height();
    mInputMonitoringNotice->move(24, height() - mInputMonitoringNotice->height() - bar - 24);
}

void FenViewerWindow::resizeEvent(QResizeEvent* event)
{
    // The signal passes the event pointer itself, which is valid only during this call, so its
    // receivers must be connected directly.
    emit signalWindowSizeChanged(event);
    QMainWindow::resizeEvent(event);
    placeNotice();
}

void FenViewerWindow::showEvent(QShowEvent* event)
{
    qInfo().noquote() << "FenViewerWindow shown";
    QMainWindow::showEvent(event);
    // The native window handle exists only once the window is being shown, so this part cannot
    // move to the constructor. Later shows skip it and do not start a connection again.
    if (!mShownOnce) {
        mTaskbarProgress.initialize(windowHandle());
        emit signalWindowLoaded();
        mShownOnce = true;
        raise();
    }
    mActionBar->updatePosition();
    if (!common::utility::AccessibilityChecker::appHasInputMonitorAccesibilityRecord()) {
        // Deferred until control is back in the event loop, so the show completes first. The
        // filter is checked when the timer fires, not when it is set.
        QTimer::singleShot(0, this, [this] {
            if (!mCocoaEventFilter)
                return;
            mCocoaEventFilter->enableInputManager(true);
            mCocoaEventFilter->enableInputManager(false);
        });
    }
}

void FenViewerWindow::closeEvent(QCloseEvent* event)
{
    // Set before anything is stopped, so that the shutdown itself cannot bring the session back.
    mClosing = true;
    mSessionTimer.stop();
    // Listeners learn the reason before the session is stopped. It tells a session that ended by
    // itself from a window the user closed.
    emit signalAboutToClose(mClosedByHandler ? remote::ipc::IPCCommands::TERMINATION_SESSION_CLOSED
                                             : remote::ipc::IPCCommands::TERMINATION_WINDOW_CLOSED);
    qInfo("start logStopSession ...");
    logStopSession(false);
    // Closing waits at most five seconds here; the destructor has no such limit.
    stopRfbHandler(5000);
    QMainWindow::closeEvent(event);
    // Accepted after the base class has run, so the close goes ahead whatever that handler
    // decided.
    event->accept();
}
