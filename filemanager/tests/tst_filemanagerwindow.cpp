// The file manager window with its controller over a remote-file job whose
// connection the test drives: the form, keys and focus, the connection
// states, suspending and resuming around running transfers, the closing
// table and the close guard. Transfers are real relay transfers between two
// temporary folders; questions are answered by clicking their buttons.

#include "RelayDownloads.h"
#include "WindowFixture.h"

#include "filemanager/controller/FeatureAvailability.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/pathbar/CmbController.h"
#include "filemanager/status/SessionStatusPanel.h"
#include "filemanager/window/HuxDlgCloseStateMachine.h"
#include "foundation/settings/DeviceData.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferManagerController.h"
#include "transfer/pane/TransferManagerPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using namespace windowtest;
using remote::client::ConnectionToHost;
using testsupport::DialogAnswerer;

// Needed for the "code" column of closingTable, whose values travel through QVariant.
Q_DECLARE_METATYPE(remote::base::ErrorCode)

namespace {

// Upper limit in milliseconds. The QTRY macros go on as soon as their condition holds, so the full
// minute is spent only when a check fails.
constexpr int kWaitMs = 60000;

// Finds a tool button at any depth of the window; null when none has the name.
QToolButton* button(const Window& w, const char* name)
{
    return w.window->findChild<QToolButton*>(QString::fromLatin1(name));
}

// The lists of both panels share one object name, so the search starts at the panel and not at the
// window.
QAbstractItemView* filesView(FilesManagerPanel* panel)
{
    return panel->findChild<QAbstractItemView*>(QStringLiteral("filesView"));
}

// A missing or hidden label gives an empty string, so tests can take an empty result as "no
// message covers the list".
QString overlayText(FilesManagerPanel* panel)
{
    auto* text = panel->findChild<QLabel*>(QStringLiteral("text"));
    return text && text->isVisible() ? text->text() : QString();
}

bool sameImage(const QIcon& icon, QIcon::Mode mode, const QString& file)
{
    // Both images are brought to one pixel format because QImage compares formats as well as
    // pixels.
    const QImage shown = icon.pixmap(30, 30, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32);
    // The null check makes a missing resource fail; two null images would otherwise compare equal.
    return !expected.isNull() && shown == expected;
}

// Counts the times a button became enabled while `allowed` said no.
class EnablingWatch : public QObject
{
public:
    // The condition is kept and called later, on each change, so whatever it refers to has to
    // outlive the watch.
    EnablingWatch(QWidget* watched, std::function<bool()> allowed) : m_allowed(std::move(allowed))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // EnabledChange arrives after the state has changed, so isEnabled already gives the new
        // value and disabling is not counted. The cast holds because the constructor accepts only
        // widgets.
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled() && !m_allowed())
            ++wrong;
        // False passes the event on, so watching does not change how the button behaves.
        return false;
    }
    int wrong = 0;

private:
    std::function<bool()> m_allowed;
};

// Drives the connection to its connected state and waits for the controller to follow. A failed
// check leaves only this helper; the calling test runs on.
void connectSession(Window& w)
{
    w.drive(ConnectionToHost::APPROVING);
    w.drive(ConnectionToHost::CONNECTED);
    QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Connected), kWaitMs);
}

} // namespace

// The tests share one relay, m_downloads, while each builds its own windows and job. A window that
// runs transfers has to be created with the relay's url. The slow switch is shared state, so
// cleanup resets it.
class TestFileManagerWindow : public QObject
{
    Q_OBJECT

    RelayDownloads m_downloads;

    // A connected window with one slow download running.
    void startRunning(Window& w)
    {
        connectSession(w);
        // Slowed before the start, so that the 8 MiB download (8,388,608 bytes) is still running
        // when the test goes on to suspend, close or disconnect.
        m_downloads.slow(true);
        w.controller()->transferManager()->start({m_downloads.download(8 * 1024 * 1024)});
        QTRY_VERIFY_WITH_TIMEOUT(w.controller()->transferManager()->hasOngoingTransfers(), kWaitMs);
    }

    // A running transfer and a close the user chose to schedule after it.
    void scheduleCloseWhileRunning(Window& w, DialogAnswerer& answerer)
    {
        startRunning(w);
        // Two dialogs follow one close: the question about running transfers, then one confirmed
        // with "Ok". Both answers are queued first because close returns only after the dialogs
        // are done.
        answerer.answer("Close after transfers completed");
        answerer.answer("Ok");
        // Scheduling refuses the present close event: the window stays open and the guard keeps
        // the wish.
        QVERIFY(!w.window->close());
        QCOMPARE(w.controller()->closeGuard()->state(), HuxDlgCloseStateMachine::Scheduled);
    }

    // One button serves both directions: it suspends a connected session and resumes a suspended
    // one, so the effect depends on the state at the click.
    void clickSessionButton(Window& w)
    {
        auto* sessionButton = w.window->remoteFilesPanel()->findChild<QToolButton*>("terminateSessionButton");
        QVERIFY(sessionButton);
        // A click on a disabled button does nothing, so the wait comes first.
        QTRY_VERIFY_WITH_TIMEOUT(sessionButton->isVisible() && sessionButton->isEnabled(), kWaitMs);
        sessionButton->click();
    }

private slots:
    void initTestCase()
    {
        registerTransferMetaTypes();
        QVERIFY(m_downloads.start());
    }

    // Runs after each test, also a failed one, so slow mode does not carry over into the next.
    void cleanup() { m_downloads.slow(false); }

    // ---- the window ----

    void newWindowApproves()
    {
        Window w;
        // A new window is already approving before the test drives any connection state.
        QCOMPARE(w.state(), int(FileManagerController::Approving));
        QCOMPARE(w.window->sessionStatusPanel()->text().contains("Approving..."), true);
        QCOMPARE(w.window->windowTitle(), QString("Orvane Remote Control - BETA"));
        QCOMPARE(w.window->minimumSize(), QSize(1024, 646));
        QCOMPARE(overlayText(w.window->remoteFilesPanel()).isEmpty(), false);
        // Records made before the session connects name the device and the session.
        const auto& info = w.controller()->localPanel()->jobInfo();
        // No transfer job exists yet, so the job id is 0, while device and session are already
        // filled in.
        QCOMPARE(info.jobId, quint64(0));
        QCOMPARE(info.deviceName, QString("Office PC"));
        QCOMPARE(info.deviceId, 42);
        QCOMPARE(info.fileSessionId, w.job->sessionId());

        const struct {
            const char* name;
            QString toolTip;
            QString disabledIcon;
        } buttons[] = {{"uploadButton", "Send", ":/send-disabled.png"},
                       {"downloadButton", "Receive", ":/recieve-disabled.png"}};
        // Both buttons start disabled and show an icon without text, so their meaning rests on the
        // tooltip and the picture for the disabled mode.
        for (const auto& expected : buttons) {
            QToolButton* b = button(w, expected.name);
            QVERIFY(b);
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->text(), QString());
            QCOMPARE(b->toolTip(), expected.toolTip);
            QVERIFY(sameImage(b->icon(), QIcon::Disabled, expected.disabledIcon));
        }
        auto* midPanel = w.window->findChild<QWidget*>("midPanel");
        // The strip between the panels keeps its 40 pixels while the window grows to 1500; the
        // width is polled because the layout follows the resize later.
        w.window->resize(1500, 800);
        QTRY_COMPARE(midPanel->width(), 40);
    }

    void unofferedDirectionsSayNotSupported()
    {
        // Upload 1 alone: the host sends, so only downloads are offered.
        RemoteContent content(REMOTE_FILE);
        content.description = ContentDescription({{DESCRIPTION_UPLOAD, {{PROTO_NONE, TRANSPORT_NONE, 1}}}});
        auto contents = std::make_shared<RemoteConfig>(RemoteConfig({content}));
        Window w(contents);
        QVERIFY(w.controller()->hasFeature(FeatureAvailability::Download));
        QVERIFY(!w.controller()->hasFeature(FeatureAvailability::Upload));
        QCOMPARE(button(w, "downloadButton")->toolTip(), QString("Receive"));
    }

    void escapeKeepsWindowOpen()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        QSignalSpy finished(w.window, &QDialog::finished);
        // QDialog by default rejects itself on Escape and emits finished. The key is also sent to
        // a list, since a key that a child ignores travels up to the dialog.
        QTest::keyClick(w.window, Qt::Key_Escape);
        QTest::keyClick(filesView(w.window->localFilesPanel()), Qt::Key_Escape);
        // Leaves time for a delayed close to show before the window is found still open.
        QTest::qWait(100);
        QVERIFY(w.window->isVisible());
        QCOMPARE(finished.size(), 0);
    }

    void tabAlternatesBetweenLists()
    {
        Window w;
        // Widgets get keyboard focus only in the active window.
        QApplication::setActiveWindow(w.window);
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        QAbstractItemView* local = filesView(w.window->localFilesPanel());
        QAbstractItemView* remote = filesView(w.window->remoteFilesPanel());
        QVERIFY(local && remote);

        local->setFocus();
        QTRY_VERIFY(local->hasFocus());
        QTest::keyClick(local, Qt::Key_Tab);
        QTRY_VERIFY(remote->hasFocus());
        QTest::keyClick(remote, Qt::Key_Tab);
        QTRY_VERIFY(local->hasFocus());
        // With just two lists, Backtab leads to the same place as Tab: from local to remote.
        QTest::keyClick(local, Qt::Key_Backtab);
        QTRY_VERIFY(remote->hasFocus());
        // From any other widget, to the local list.
        auto* combo = w.window->remoteFilesPanel()->findChild<QComboBox*>();
        QVERIFY(combo);
        // A disabled widget cannot take focus and no session is connected here, so the combo is
        // enabled by hand.
        combo->setEnabled(true);
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClick(combo, Qt::Key_Tab);
        QTRY_VERIFY(local->hasFocus());
    }

    void collapsingAndExpandingThePane()
    {
        Window w;
        auto* splitter = w.window->findChild<QSplitter*>("splitter");
        auto* processFrame = w.window->findChild<QWidget*>("processFrame");
        QVERIFY(splitter && processFrame);
        // The splitter has no useful sizes until the layout has run; they are taken as the
        // reference only after that.
        QTRY_VERIFY(splitter->sizes().value(1) > 0);
        const QList<int> expanded = splitter->sizes();
        auto* pane = w.window->transferManagerPanel();

        // The signal is emitted directly, in place of a click on the pane's collapse button; false
        // means collapsed.
        emit pane->sigCollapseButtonToggled(false, 30);
        // Collapsing caps the frame at its minimum height, and the splitter gives the space won to
        // the file panels above.
        QCOMPARE(processFrame->maximumHeight(), processFrame->minimumSizeHint().height());
        QTRY_VERIFY(splitter->sizes().value(1) < expanded.value(1));
        QVERIFY(splitter->sizes().value(0) > expanded.value(0));

        emit pane->sigCollapseButtonToggled(true, 30);
        // QWIDGETSIZE_MAX lifts the cap. That alone would not bring back the former division, so
        // the sizes must return exactly as they were.
        QCOMPARE(processFrame->maximumHeight(), QWIDGETSIZE_MAX);
        QTRY_COMPARE(splitter->sizes(), expanded);
    }

    // ---- connection states ----

    void connectedBuildsRemoteSideOnce()
    {
        Window w(allFeatures(), m_downloads.url());
        // The remote panel's controller does not exist until the session connects.
        QVERIFY(!w.controller()->remotePanel());
        startRunning(w);
        FilePanelController* remote = w.controller()->remotePanel();
        QVERIFY(remote);
        QVERIFY(w.window->sessionStatusPanel()->text().contains("Connected"));

        // Suspending waits for the running transfer to pause.
        clickSessionButton(w);
        // The state changes with the click, but the wire has seen no suspend yet; the count goes
        // to 1 only after the running download has paused.
        QCOMPARE(w.state(), int(FileManagerController::Suspending));
        QCOMPARE(w.job->wire->suspends, 0);
        QTRY_COMPARE_WITH_TIMEOUT(w.job->wire->suspends, 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Suspended), kWaitMs);
        QCOMPARE(w.controller()->transferManager()->getPausedTransfers(), 1);

        // Resuming reconnects: the same remote side, and the paused transfer runs again.
        m_downloads.slow(false);
        // Full speed was restored before this click so that the resumed download can finish within
        // the wait.
        clickSessionButton(w);
        QCOMPARE(w.state(), int(FileManagerController::Resuming));
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Connected), kWaitMs);
        QCOMPARE(w.job->wire->resumes, 1);
        // The same pointer as before: resuming keeps the remote controller, so what is tied to it
        // stays valid.
        QCOMPARE(w.controller()->remotePanel(), remote);
        QTRY_VERIFY_WITH_TIMEOUT(!w.controller()->transferManager()->hasQueuedTransfers(), kWaitMs);
        // An empty queue alone could also mean a stopped transfer; no paused and no failed ones
        // shows that it ran through.
        QCOMPARE(w.controller()->transferManager()->getPausedTransfers(), 0);
        QCOMPARE(w.controller()->transferManager()->getFailedTransfers(), 0);
    }

    void suspendingWithoutTransfersIsImmediate()
    {
        Window w(allFeatures(), m_downloads.url());
        connectSession(w);
        clickSessionButton(w);
        // Compared without waiting: with nothing to pause, the suspend goes out during the click
        // itself.
        QCOMPARE(w.job->wire->suspends, 1);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Suspended), kWaitMs);
    }

    void closingTable_data()
    {
        // Each row gives the session error, the controller state it leads to, the text over the
        // remote list and the error code left on the transfer. Only error 13 leads to state 0, the
        // others to 7.
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<remote::base::ErrorCode>("code");
        const QString network("Disconnected. Session has been interrupted due to the network error.");
        // Errors 1, 6, 7 and 8 share the network text, but the interrupted transfer ends as
        // EXPIRED for 1 and as FAIL for the other three.
        QTest::newRow("peer offline") << 1 << 7 << network << remote::base::EXPIRED;
        QTest::newRow("channel") << 6 << 7 << network << remote::base::FAIL;
        QTest::newRow("signalling") << 7 << 7 << network << remote::base::FAIL;
        QTest::newRow("signalling timeout") << 8 << 7 << network << remote::base::FAIL;
        QTest::newRow("end session") << 13 << 0 << "Disconnected. Endpoint user has terminated the session."
                                     << remote::base::CANCELED;
        QTest::newRow("session timeout") << 14 << 7 << "Disconnected. Remote session expired due to inactivity timeout"
                                         << remote::base::TIMEOUT;
        // Errors 0 and 2 have no sentence of their own: the text is the bare "Disconnected" and
        // the transfer counts as canceled.
        QTest::newRow("no error") << 0 << 7 << "Disconnected" << remote::base::CANCELED;
        QTest::newRow("rejected") << 2 << 7 << "Disconnected" << remote::base::CANCELED;
    }

    void closingTable()
    {
        QFETCH(int, error);
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(remote::base::ErrorCode, code);
        Window w(allFeatures(), m_downloads.url());
        // A transfer has to be running when the session closes, since the code column is checked
        // on its row.
        startRunning(w);
        w.drive(ConnectionToHost::CLOSED, SessionError(error));
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), state, kWaitMs);
        QCOMPARE(overlayText(w.window->remoteFilesPanel()), text);
        QVERIFY(w.window->sessionStatusPanel()->text().contains("Disconnected"));
        const auto& rows = w.controller()->transferManager()->rows();
        // The interrupted transfer stays listed, which is what lets its error be read afterwards.
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows.begin()->second->error.errorCode(), code);
        QVERIFY(!button(w, "downloadButton")->isEnabled());
        QVERIFY(!button(w, "uploadButton")->isEnabled());
    }

    // The device is lost and the job connects again: the window's panels
    // and transfer pane move to the new connection, the remote list is
    // listed again and a failed transfer can be restarted.
    void reconnectMovesTheWindowToTheNewConnection()
    {
        // This job can link again after a loss and counts its restarts; the test keeps its own
        // pointer to read both.
        auto job = std::make_shared<RelinkingFileJob>();
        Window w(job, m_downloads.url());
        w.drive(ConnectionToHost::CONNECTING);
        QCOMPARE(job->state(), ConnectionJob::LINKED);
        startRunning(w);
        FilePanelController* remote = w.controller()->remotePanel();
        QTRY_VERIFY_WITH_TIMEOUT(remote->currentPathValid(), kWaitMs);
        // Remembered so that the listing after the reconnect can be compared with the folder shown
        // before the loss.
        const QString shown = remote->currentPath();

        w.drive(ConnectionToHost::CLOSED, PEER_IS_OFFLINE);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Failed), kWaitMs);
        // The job restarts without any click, once for one loss.
        QTRY_COMPARE_WITH_TIMEOUT(job->restarts, 1, kWaitMs);
        QVERIFY(!w.window->sessionStatusPanel()->text().contains("Connected"));
        TransferManagerController* transfers = w.controller()->transferManager();
        // The interrupted download counts as failed and not as paused, so it does not go on by
        // itself and is restarted by hand further down.
        QCOMPARE(transfers->getFailedTransfers(), 1);

        m_downloads.slow(false);
        // The path would look the same without a new listing, so the request id is noted before
        // the connection returns; a different id proves that the folder was asked for again.
        const quint64 before = remote->lastRequestId();
        w.drive(ConnectionToHost::CONNECTING);
        w.drive(ConnectionToHost::APPROVING);
        w.drive(ConnectionToHost::CONNECTED);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Connected), kWaitMs);
        // The controller survives the loss; only the connection behind it is new.
        QCOMPARE(w.controller()->remotePanel(), remote);
        QVERIFY(w.window->sessionStatusPanel()->text().contains("Connected"));
        // The folder shown before is listed again, over the new connection.
        QTRY_VERIFY_WITH_TIMEOUT(remote->lastRequestId() != before && !remote->isWaiting(), kWaitMs);
        QCOMPARE(remote->currentPath(), shown);
        QVERIFY(overlayText(w.window->remoteFilesPanel()).isEmpty());
        auto* sessionButton = w.window->remoteFilesPanel()->findChild<QToolButton*>("terminateSessionButton");
        QTRY_VERIFY_WITH_TIMEOUT(sessionButton->isVisible() && sessionButton->isEnabled(), kWaitMs);

        // The failed row starts again and completes.
        QTRY_VERIFY_WITH_TIMEOUT(transfers->tableModel()->rowCount() == 1, kWaitMs);
        // The row is ticked through the model, as a user would tick its box, before the restart is
        // asked for.
        QVERIFY(transfers->tableModel()->setData(transfers->tableModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        transfers->restart_resume();
        // The failed count drops when the row restarts and the queue empties when it ends;
        // Completed then tells success from another stop.
        QTRY_COMPARE_WITH_TIMEOUT(transfers->getFailedTransfers(), 0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!transfers->hasQueuedTransfers(), kWaitMs);
        QCOMPARE(transfers->rows().begin()->second->state, TransferState::Completed);
    }

    void closeBeforeConnectingShownByWindow()
    {
        Window w;
        w.drive(ConnectionToHost::APPROVING);
        w.drive(ConnectionToHost::CLOSED, END_SESSION);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Closed), kWaitMs);
        // The session never connected, so there is no remote controller, and yet the window has to
        // show the reason over the remote list.
        QVERIFY(!w.controller()->remotePanel());
        QCOMPARE(overlayText(w.window->remoteFilesPanel()),
                 QString("Disconnected. Endpoint user has terminated the session."));
        QVERIFY(!button(w, "downloadButton")->isEnabled());
    }

    void invalidFolderDisablesBothDirections()
    {
        Window w;
        connectSession(w);
        FilePanelController* local = w.controller()->localPanel();
        FilePanelController* remote = w.controller()->remotePanel();
        QAbstractItemView* localView = filesView(w.window->localFilesPanel());
        QAbstractItemView* remoteView = filesView(w.window->remoteFilesPanel());
        QTRY_VERIFY_WITH_TIMEOUT(local->currentPathValid() && remote->currentPathValid(), kWaitMs);
        // Drops must be accepted first, or the refusals below would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(localView->acceptDrops() && remoteView->acceptDrops(), kWaitMs);
        // Emitted by hand in place of a real invalid folder. One panel's signal blocks both lists
        // and both buttons, because a transfer needs a folder at each end.
        emit local->sigPathValid(false);
        QVERIFY(!localView->acceptDrops());
        QVERIFY(!remoteView->acceptDrops());
        QVERIFY(!button(w, "downloadButton")->isEnabled());
        QVERIFY(!button(w, "uploadButton")->isEnabled());
        // The signal from the other panel is enough to open both lists for drops again.
        emit remote->sigPathValid(true);
        QVERIFY(localView->acceptDrops() && remoteView->acceptDrops());
    }

    // Send and Receive wait until both panels show a folder: the remote one
    // is still being listed when the session connects.
    void sendAndReceiveWaitForBothFolders()
    {
        Window w;
        // Also called before the session connects, when the remote controller is still null, hence
        // the check in the middle.
        const auto bothListed = [&] {
            FilePanelController* remote = w.controller()->remotePanel();
            return w.controller()->localPanel()->currentPathValid() && remote && remote->currentPathValid();
        };
        // The watches are in place before the session connects. A button that was enabled too
        // early and is rightly enabled at the end would pass a check of the final state alone.
        EnablingWatch upload(button(w, "uploadButton"), bothListed);
        EnablingWatch download(button(w, "downloadButton"), bothListed);
        connectSession(w);
        QTRY_VERIFY_WITH_TIMEOUT(bothListed(), kWaitMs);
        // A folder is selected on both sides once they are listed.
        QTRY_VERIFY_WITH_TIMEOUT(button(w, "uploadButton")->isEnabled(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(button(w, "downloadButton")->isEnabled(), kWaitMs);
        // Each count is the number of times the button came on while one of the folders was not
        // yet listed.
        QCOMPARE(upload.wrong, 0);
        QCOMPARE(download.wrong, 0);
    }

    // The remote favourites belong to the device's token; a list kept under
    // the device's number moves to the token at the first window.
    void remoteFavouritesAreKeptUnderTheDeviceToken()
    {
        // Builds a favourites list with one entry, in the form the device store keeps it.
        const auto document = [](const char* alias, const char* path) {
            return QJsonObject{{"favorites", QJsonArray{QJsonObject{{"alias", alias}, {"path", path}, {"timestamp", "1"}}}}};
        };
        // The aliases a new window's remote path bar offers.
        const auto shownAliases = [] {
            // Every call opens a new window and closes it on return. Opening the window is what
            // moves a list from the number to the token, so each call is also a step of the test.
            Window w;
            const FavoritesModel& favorites = w.window->remoteFilesPanel()->getCmbController()->favorites();
            QStringList aliases;
            for (int row = 0; row < favorites.rowCount(); ++row)
                aliases << favorites.alias(favorites[row]);
            return aliases;
        };
        settings::DeviceData store;
        // 42 is the device's number. The token must have no list yet at this point, or the entry
        // would stay where it is.
        store.setFavouritesPaths("42", document("Work", "/work"));
        QCOMPARE(shownAliases(), QStringList{"Work"});
        // A move and not a copy: the token holds the same document and the number's entry is
        // empty.
        QCOMPARE(store.getFavouritesPaths("device-token"), document("Work", "/work"));
        QVERIFY(store.getFavouritesPaths("42").isEmpty());
        // Once the token has a list, one found under the number again is left alone.
        store.setFavouritesPaths("42", document("Other", "/other"));
        // The token's list wins: "Other" is neither shown nor merged, and stays stored under the
        // number.
        QCOMPARE(shownAliases(), QStringList{"Work"});
        QCOMPARE(store.getFavouritesPaths("42"), document("Other", "/other"));
    }

    void destroyingTheWindowFinishesTheJob()
    {
        auto w = std::make_unique<Window>();
        // A second owner of the job, so that its state can still be read after the window is gone.
        const auto job = w->job;
        connectSession(*w);
        w.reset();
        // Destroying the window ends the job in the regular way: finished, and without an error.
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(job->error(), ConnectionJob::NO_ERROR);
    }

    // ---- the close guard ----

    void nothingListedClosesAtOnce()
    {
        Window w;
        // No answers are queued; the answerer only records, so an empty list afterwards shows that
        // no question came up.
        DialogAnswerer answerer;
        QSignalSpy finished(w.window, &QDialog::finished);
        QVERIFY(w.window->close());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kWaitMs);
        QVERIFY(!w.window->isVisible());
        QVERIFY(answerer.seen().isEmpty());
    }

    void runningTransfersAskFirst()
    {
        Window w(allFeatures(), m_downloads.url());
        startRunning(w);
        DialogAnswerer answerer;
        answerer.answer("Cancel");
        // Cancel refuses the close event, so close returns false and the window stays.
        QVERIFY(!w.window->close());
        QVERIFY(w.window->isVisible());
        QCOMPARE(answerer.last().buttons, (QStringList{"Cancel", "Close after transfers completed", "Ok"}));
        answerer.answer("Ok");
        // Set up after the canceled attempt, so the one signal counted belongs to the second
        // close, which goes through although the download still runs.
        QSignalSpy finished(w.window, &QDialog::finished);
        QVERIFY(w.window->close());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, kWaitMs);
    }

    void scheduledCloseRunsOutAndCloses()
    {
        Window w(allFeatures(), m_downloads.url());
        DialogAnswerer answerer;
        scheduleCloseWhileRunning(w, answerer);
        QSignalSpy finished(w.window, &QDialog::finished);
        // Speeding the relay up lets the download end, which brings the final question. The wait
        // is doubled to 120 seconds because it covers both the rest of the download and the
        // countdown.
        m_downloads.slow(false);
        // Nobody answers the final question: its countdown closes the window.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 2 * kWaitMs);
        // The argument of finished is the dialog's result: a close by countdown counts as
        // accepted.
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QVERIFY(!w.window->isVisible());
    }

    void suspendingDropsScheduledClose()
    {
        Window w(allFeatures(), m_downloads.url());
        DialogAnswerer answerer;
        scheduleCloseWhileRunning(w, answerer);
        clickSessionButton(w);
        // Read directly after the click: the schedule is dropped as suspending begins, not once
        // the session is suspended. Otherwise the pausing transfer could let the window close.
        QCOMPARE(w.controller()->closeGuard()->state(), HuxDlgCloseStateMachine::Idle);
        QTRY_COMPARE_WITH_TIMEOUT(w.state(), int(FileManagerController::Suspended), kWaitMs);
        // Gives a wrongly kept schedule time to act.
        QTest::qWait(300);
        QVERIFY(w.window->isVisible());
        // The two dialogs are those answered while scheduling; a third would be the final question
        // of a close that should have been dropped.
        QCOMPARE(answerer.seen().size(), 2);
    }
};

KV_TEST_MAIN(TestFileManagerWindow)
#include "tst_filemanagerwindow.moc"
