/*
 * Holds a remote session together from the link to the close: the form, the action bar, the RFB
 * client with its thread, and the status and statistics of the session. Requests leave as signals,
 * and results come back through slots that update the connection state, the status texts and the
 * fit of the picture. The client pointer may be null, so code that uses it has to check. The
 * client and its thread end in a fixed order: detach the signals, wait for the thread, delete it,
 * then release the client.
 */
#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "foundation/takeover/RemoteOsType.h"
#include "viewer/telemetry/StatisticsTime.h"
#include "jobs/ipc/IPCCommands.h"
#include "jobs/ipc/ViewerConnectionType.h"
#include "viewer/rfb/ConnectionState.h"
#include "viewer/rfb/RfbTypes.h"
#include "viewer/transport/HttpClient.h"
#include "viewer/window/CocoaKeyEvent.h"
#include "viewer/window/FenViewerTypes.h"
#include "widgets/confirm/TaskbarProgressView.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMainWindow>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

// Forward declarations are enough here because these classes are used only through pointers and
// references.
class ActionBarWidget;
class CocoaEventFilter;
class FenViewWidget;
class HalfTransparentNotificationBox;
class LumovLink;
class QLabel;
class QMovie;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QThread;

namespace FenViewer {
// May stay incomplete in this header: QSharedPointer records how to delete the object when it is
// created, so the full type is needed there and not where the pointer is merely held.
class RfbHandler;
}

// The window's form: the screen widget in a scroll area, the loading
// animation and status message over it, and the status bar.
struct Ui_FenViewerWindow {
    QList<QAction*> actions;
    QWidget* centralWidget = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    FenViewWidget* fenWidget = nullptr;
    QLabel* loadingLabel = nullptr;
    QPushButton* buttonStatus = nullptr;
    QLabel* statusText = nullptr;
    QStatusBar* statusBar = nullptr;
    // The pointers above are null until this has run.
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

// One key stroke of the clipboard text typed on the remote side.
struct ClipboardKey {
    quint32 keysym = 0;
    bool down = false;
    // Both fields count, so the press and the release of one key are different entries.
    bool operator==(const ClipboardKey& other) const { return keysym == other.keysym && down == other.down; }
};

// Whether the window's session is down, being set up or running.
enum class ConnectionStatus : qint32 { Disconnected = 0, Connecting = 1, Connected = 2 };

// The viewer's only top-level window: the remote screen, its controls and the
// RFB client with its thread.
class FenViewerWindow : public QMainWindow, public INativeEventCallback
{
    Q_OBJECT
public:
    // A fresh record means no connection type and no session. The constructor fills the device
    // name with a translated "None" so that the status bar has something to show.
    struct StatusInformation {
        QString deviceName;
        ViewerConnectionType connectionType = ViewerConnectionType::None;
        ConnectionStatus connectionStatus = ConnectionStatus::Disconnected;
        QString getTypeString(const QString& defaultText) const;
    };

    explicit FenViewerWindow(QWidget* parent = nullptr);
    ~FenViewerWindow() override;

    // Call it before the window is first shown: that show triggers slotActionConnect, and until
    // this method has run the peer, token and TURN parameters are empty.
    void setData(const LumovLink& link, const settings::XmppOptions& options);
    void setUserName(const QString& name);
    void setHostPolicy(int policy) { mHostPolicy = policy; }
    int hostPolicy() const { return mHostPolicy; }
    QString userName() const { return mUserName; }

    // The action bar keeps this switch and the permission below; the window stores no copy that
    // could get out of step.
    bool useSpecialKeys() const;
    bool specialKeysIsAllowed() const;
    void setUseSpecialKeys(bool on);
    void setSpecialKeysIsAllowed(bool allowed);
    void enableSpecialKey(bool on);
    FenViewer::ViewportState getViewPortState() const;
    QString accessibilityNotificationMessage() const;

    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

    // Key sequences and clipboard
    void sendKeyMessage(unsigned int key, bool down);
    bool translateCharsToKeys(const QString& text);
    // Refers to the window's own list, so a caller that needs the keys after a later conversion
    // has to copy them.
    const QVector<ClipboardKey>& clipboardKeys() const { return mClipboardKeys; }

    // Statistics and status
    QJsonObject getSessionData(const QString& eventName, qint64 eventData) const;
    // The statistics time helpers, under the names callers know.
    static constexpr auto getCurrentDateAndZone = &telemetry::statistics::currentDateAndZone;
    // This is a function pointer that is called like a static method. The deduced type works only
    // while the function has a single overload.
    static constexpr auto timeZoneText = &telemetry::statistics::timeZoneText;
    static QString sessionDurationText(qint64 ms);
    void logStopSession(bool);

    // Fitting
    void chooseBestViewMode(FenViewer::RfbServerSettings settings);
    QRect getClientMaxAvailableRect() const;

    // RFB client and thread
    bool initViewer();
    void disconnectRfbHandler();
    // The limit is in milliseconds.
    bool stopRfbHandler(unsigned long timeLimit);

    // Access for the application object and tests.
    FenViewer::ConnectionState mConnectionState = FenViewer::Idle;
    // Reads the form without a null check, so it is usable only from the constructor's setup until
    // the destructor deletes the form.
    FenViewWidget* screenWidget() const;
    ActionBarWidget* actionBar() const { return mActionBar; }
    CocoaEventFilter* keyEventFilter() const { return mCocoaEventFilter; }
    const Ui_FenViewerWindow* form() const { return ui; }
    // The caller shares ownership, so a kept copy holds the client alive beyond the window, whose
    // destructor has by then deleted the thread.
    QSharedPointer<FenViewer::RfbHandler> rfbHandler() const { return mRfbHandler; }
    // The window keeps ownership and deletes the thread in its destructor, so the pointer must not
    // be stored for longer.
    QThread* rfbThread() const { return mRfbThread; }
    QTimer* sessionTimer() { return &mSessionTimer; }
    QString statusText() const { return mStatusText; }
    const StatusInformation& statusInformation() const { return mStatusInformation; }
    QString sessionId() const { return mSessionId; }
    // The statistics record sent last (the first one is sent by the constructor).
    QJsonObject lastStatisticsRecord() const { return mLastStatisticsRecord; }
    QString agentId() const { return mAgentId; }
    QString subdomain() const { return mSubdomain; }
    QSize remoteSize() const { return mRemoteSize; }
    bool isRfbActive() const { return mRfbActive; }
    bool isFullScreenMode() const { return mFullScreen; }
    bool isOptionsOpen() const { return mOptionsOpen; }
    int rfbInitCount() const { return mRfbInitCount; }
    QDateTime sessionStart() const { return mSessionStart; }
    HalfTransparentNotificationBox* inputMonitoringNotice() const { return mInputMonitoringNotice; }
    QLabel* durationLabel() const { return mDurationValue; }
    QLabel* statusValueLabel() const { return mStatusValue; }
    QLabel* connectionValueLabel() const { return mConnectionValue; }
    QLabel* deviceValueLabel() const { return mDeviceValue; }
    // Tests shorten the reconnect delays.
    void setReconnectDelays(int shortMs, int longMs, int restartMs);
    // Longest wait for the RFB thread when a session is stopped.
    void setStopTimeLimit(unsigned long ms) { mStopTimeLimit = ms; }

signals:
    // The arguments are passed by value so that a queued delivery can copy them.
    void signalConnectToServer(QString peerJid, QString token, QString turnParams,
                               settings::XmppOptions xmppOptions);
    void signalSendConnectionState(bool connected);
    void signalPauseStreaming();
    void signalUpdateEncoderOptions();
    void signalUpdatePixelFormat();
    void signalWindowLoaded();
    void signalShowAboutDialog();
    // closeEvent always passes an explicit reason; the default serves emitters that have none to
    // give.
    void signalAboutToClose(remote::ipc::IPCCommands::ViewerTerminationReason reason =
                                remote::ipc::IPCCommands::TERMINATION_DEFAULT);
    void signalSendMessage(QByteArray message);
    void signalStopCommunication();
    void signalUpdateStatus();
    void signalSendStatInformation(QJsonObject record);
    void signalUpdateMiniBarMovingArea(QRect area);
    void signalUpdateMenuBar(bool show);
    void signalCollapseMenuBar();
    void signalSubMenuDisplayed();
    void signalSubMenuHided();
    // Not suited to a queued connection, since the event is gone once the resize handler returns.
    void signalWindowSizeChanged(QResizeEvent* event);
    void signalSetViewPortToDisplay(int displayNumber);
    void signalSwitchToNextDisplay();
    // The action bar listens to this signal. slotViewPortStateChanged relays to it, so a source
    // can be connected to the window without knowing the bar.
    void signalViewPortStateChanged();
    void signalVeskUserChanged(QString name);
    void signalConnectionTypeChanged(ViewerConnectionType type);
    // The RFB client could not sign in to the XMPP server.
    void signalXmppConnectionFailed();

public slots:
    void slotStartCollapseAnimation() {}
    void slotMenuCollsapsed() {}
    // The fit is refreshed when collapsing starts and when expanding has ended; the two opposite
    // moments have empty slots.
    void slotMenuCollsapseStart() { refreshFitSize(); }
    void slotMenuUnCollapsed() { refreshFitSize(); }
    void slotMenuUnCollapseStart() {}
    // The hover slots for the actions, view, help and options entries set one shared flag, so it
    // tells that some entry is hovered but not which.
    void slotMenuActionsHover() { mMenuHover = true; }
    void slotMenuActionsHoverLeave();
    void slotMenuViewHover() { mMenuHover = true; }
    void slotHelpHoverEnter() { mMenuHover = true; }
    void slotOptionsHoverEnter() { mMenuHover = true; }
    void slotSubMenuHoverEnter();
    void slotSubMenuHoverLeave();
    void slotMiniBarMovePressed() { mMiniBarMoving = true; }
    void slotMiniBarMoveReleased() { mMiniBarMoving = false; }
    void slotActionConnect();
    void slotActionStop();
    void slotActionPause() { emit signalPauseStreaming(); }
    void slotActionOptions();
    void slotActionAbout() {}
    void slotActionHelp() {}
    void slotUpdateWindowState();
    // Serves both directions: the screen widget's enter and exit signals, the action bar and the
    // leave key of nativeEvent all end here.
    void slotActionFullScreen();
    void slotExitFullScreen();
    void slotActionMaximizeScreen();
    // Emits a signal of the window, whereas the action bar's own switch button is connected
    // straight to the client.
    void slotSwitchButtonClicked() { emit signalSwitchToNextDisplay(); }
    void slotActionSendCtrlAltDel();
    void slotActionSendCtrlEsc();
    void slotActionSendWinLock();
    void slotActionSendClipboardAsKeys();
    void slotActionFitToWidth();
    void slotActionFitToHeight();
    void slotActionScale();
    void slotActionFitToOrigin();
    void slotRfbInitData(FenViewer::RfbServerSettings data);
    void slotUpdateRfbData(FenViewer::RfbServerSettings data);
    void slotPauseDisplaying(bool stop);
    void slotClipboardChanged();
    void slotSetClipboardText(QString text);
    void slotRfbHandlerStarted();
    void slotRfbHandlerStoped();
    void slotStartConnection();
    void slotReConnect();
    void slotConnectionError(QString text);
    void slotConnectionStateChanged(FenViewer::ConnectionState state, QString userMessage = QString());
    void slotClose();
    // The reply to a statistics request is ignored, so a failed report does not disturb the
    // session.
    void slotHttpResponse(bool) {}
    void slotHttpNewVersionDedected(bool response);
    void slotFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType oldFit);
    void slotRemoteHostNameChanged(QString deviceName);
    void slotRfbSettingsChanged(FenViewer::RfbServerSettings data);

private slots:
    void slotOptionScreenFinished(int result);
    void slotUpdateStatus();
    void slotUpdateSessionTime();
    void slotCloseSubMenu() {}
    void slotWindowSizeChanged(QResizeEvent* event);
    void slotDisplaySwitchMonitorButton();
    void slotViewPortStateChanged() { emit signalViewPortStateChanged(); }
    void refreshFitSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool hasNewerVersion() const { return false; }
    void setupStatusBar();
    void placeNotice();
    void applyFit(FenViewer::FenViewerFitType type, const QSize& size);
    QSize viewArea() const;
    // Ends the RFB thread without ever waiting on a blocked notification.
    bool waitForRfbThread(unsigned long timeLimit);
    void setScrollBarsForFit();

    // A plain struct rather than a QObject, so Qt does not free it and the destructor has to.
    Ui_FenViewerWindow* ui = nullptr;
    // Null until the end of the constructor, which is why the methods that use it check first.
    CocoaEventFilter* mCocoaEventFilter = nullptr;
    ActionBarWidget* mActionBar = nullptr;
    // The constructor sets this to 0 x 0, because a default QSize is -1 x -1.
    QSize mRemoteSize;
    QSize mWidgetMaximumSize;
    bool mMiniBarMoving = false;
    // Entering the submenu sets this and clears mMenuHover, so the hover moves from the menu to
    // the submenu in one step.
    bool mSubMenuShown = false;
    bool mMenuHover = false;
    QTimer mSessionTimer;
    QDateTime mSessionStart;
    qint64 mSessionSeconds = 0;
    int mRfbInitCount = 0;
    QString mPeerJid;
    QString mLinkVersion;
    QString mToken;
    QString mTurnParams;
    QString mSessionId;
    QString mAgentId;
    QString mSubdomain;
    QString mUserName;
    int mHostPolicy = 0;
    settings::XmppOptions mXmppOptions;
    QVector<ClipboardKey> mClipboardKeys;
    // Null is a regular state. The destructor releases it only after the thread has ended.
    QSharedPointer<FenViewer::RfbHandler> mRfbHandler;
    QThread* mRfbThread = nullptr;
    QMovie* mLoadingMovie = nullptr;
    QString mStatusText;
    StatusInformation mStatusInformation;
    QLabel* mDeviceCaption = nullptr;
    QLabel* mDeviceValue = nullptr;
    QLabel* mStatusCaption = nullptr;
    QLabel* mStatusValue = nullptr;
    QLabel* mConnectionCaption = nullptr;
    QLabel* mConnectionValue = nullptr;
    QLabel* mDurationCaption = nullptr;
    QLabel* mDurationValue = nullptr;
    bool mOptionsOpen = false;
    bool mRestoreMaximized = false;
    bool mRfbActive = false;
    // Decides whether nativeEvent keeps the leave key for the window, and whether placeNotice
    // leaves room for the status bar.
    bool mFullScreen = false;
    // Hiding and showing the window again must not repeat the one-time setup and the connect
    // request in showEvent.
    bool mShownOnce = false;
    // The dock tile's busy indicator; no visible effect on this platform.
    common::TaskbarProgressView mTaskbarProgress;
    // Selects the termination reason that closeEvent reports.
    bool mClosedByHandler = false;
    // Set when the close begins: nothing starts the session again.
    bool mClosing = false;
    bool mInputMonitoringAllowed = false;
    // Stays null when input monitoring is permitted, so placeNotice has to test it.
    HalfTransparentNotificationBox* mInputMonitoringNotice = nullptr;
    bool mRemoteClipboardPending = false;
    quint32 mRemoteClipboardLength = 0;
    uint mRemoteClipboardHash = 0;
    HttpClient mHttpClient;
    QHash<FenViewer::ConnectionState, QString> mStatisticsEventNames;
    // Kept so that the destructor can cut the focus handler before the objects it uses are torn
    // down.
    QMetaObject::Connection mFocusWindowConnection;
    QList<QMetaObject::Connection> mRfbConnections;
    QJsonObject mLastStatisticsRecord;
    int mShortReconnectDelay = 100;
    int mLongReconnectDelay = 5000;
    int mRestartDelay = 1000;
    // In milliseconds, ten seconds by default. closeEvent does not use it and passes its own
    // shorter limit of 5000.
    unsigned long mStopTimeLimit = 10000;
    Qt::WindowFlags mDefaultWindowFlags;
    bool mDefaultFlagsCaptured = false;
};
