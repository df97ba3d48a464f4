// The window's close guard over a real transfer pane controller: real
// relay transfers between two temporary folders make the listed, running,
// failed and paused transfers it asks about; questions are answered by
// clicking their buttons.

#include "RelayDownloads.h"

#include "filemanager/window/HuxDlgCloseStateMachine.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferManagerController.h"

#include <QSignalSpy>

using testsupport::DialogAnswerer;

namespace {

// An upper bound only: the QTRY macros return as soon as their condition holds.
constexpr int kWaitMs = 60000;

// The connection state is a plain field, so a test can change it between two close attempts
// without a real connection.
struct Host : TransferPaneHost
{
    int state = Connected;
    int currentState() const override { return state; }
    TransferManagerPanel* transferManagerPanel() const override { return nullptr; }
};

// Grants pausing and nothing else; the test with paused transfers depends on it.
struct Features : TransferFeatureSet
{
    bool check(int feature) const override { return feature == PauseTransfers; }
};

// Answers Cancel at once without a dialog, so a question about a transfer can't add to the close
// questions that the tests count.
struct NoQuestions : TransferQuestionAsker
{
    Answer ask(const TransferQuestion&) override { return {ConfirmDlg::ActionCancel, false}; }
    void terminate() override {}
};

} // namespace

// The relay and its folders last for the whole run, while the transfer controller and the guard
// are made anew for each test. File names are numbered on through the run, so no test meets a file
// of an earlier one.
class TestCloseGuard : public QObject
{
    Q_OBJECT

    RelayDownloads m_downloads;
    Host m_host;
    NoQuestions m_asker;
    // Handed to the guard at its creation; cleanup deletes it while the transfer controller still
    // exists.
    QObject* m_owner = nullptr;
    std::shared_ptr<TransferManagerController> m_transfers;
    HuxDlgCloseStateMachine* m_guard = nullptr;

    // Slows the relay before the download starts. 8 MiB in pieces of 64 KiB makes 128 pieces, and
    // at 50 ms apart they take about 6.4 seconds, long enough for the questions to be asked while
    // the transfer runs.
    void startRunning()
    {
        m_downloads.slow(true);
        m_transfers->start({m_downloads.download(8 * 1024 * 1024)});
        QTRY_VERIFY_WITH_TIMEOUT(m_transfers->hasOngoingTransfers(), kWaitMs);
    }

    // A running transfer and a close the user chose to schedule after it.
    void scheduleCloseWhileRunning(DialogAnswerer& answerer)
    {
        // Answers are queued before the close request, because the request asks its questions
        // before it returns. The first answer picks the scheduling button and the second confirms
        // the notice that follows. The request then returns false: the window must stay open until
        // the transfers end.
        startRunning();
        answerer.answer("Close after transfers completed");
        answerer.answer("Ok");
        QVERIFY(!m_guard->requestForClose());
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Scheduled);
    }

private slots:
    void initTestCase()
    {
        registerTransferMetaTypes();
        QVERIFY(m_downloads.start());
    }

    void init()
    {
        // The host object is shared by the tests, and the "suspended" row leaves its own state in
        // it.
        m_host.state = TransferPaneHost::Connected;
        m_owner = new QObject;
        m_transfers = TransferManagerController::create(&m_host);
        m_transfers->setFeatureAvailability(std::make_shared<Features>());
        m_transfers->setServiceUrl(m_downloads.url());
        m_transfers->setQuestionAsker(&m_asker);
        m_transfers->setProviders(std::make_shared<remote::filesys::LocalFileSysProvider>(),
                                  std::make_shared<remote::filesys::LocalFileSysProvider>());
        m_guard = new HuxDlgCloseStateMachine(m_transfers.get(), m_owner, &m_host);
    }

    void cleanup()
    {
        // Takes the slowing off again, so that it doesn't carry over into the next test.
        m_downloads.slow(false);
        // The guard was given a plain pointer to the controller, so its owner goes first and the
        // controller after it.
        delete m_owner;
        m_transfers.reset();
    }

    // A close granted at once is still announced: the request returns true and the signal comes
    // exactly once.
    void nothingListedClosesWithoutQuestion()
    {
        DialogAnswerer answerer;
        QSignalSpy forced(m_guard, &HuxDlgCloseStateMachine::sigForceClose);
        QVERIFY(m_guard->requestForClose());
        QCOMPARE(forced.size(), 1);
        QVERIFY(answerer.seen().isEmpty());
    }

    // The button lists are compared in order. Closing after the transfers is offered in the
    // connected state but not in the suspended one, where the choice is only Ok or Cancel.
    void firstQuestionButtons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("connected") << 3 << QStringList{"Cancel", "Close after transfers completed", "Ok"};
        QTest::newRow("suspended") << 5 << QStringList{"Ok", "Cancel"};
    }

    void firstQuestionButtons()
    {
        QFETCH(int, state);
        QFETCH(QStringList, buttons);
        startRunning();
        // Set only after the download is running, so that in both rows the transfer starts while
        // connected.
        m_host.state = state;
        DialogAnswerer answerer;
        answerer.answer("Cancel");
        QVERIFY(!m_guard->requestForClose());
        QCOMPARE(answerer.last().header, QString("Close Session"));
        QCOMPARE(answerer.last().buttons, buttons);
        QCOMPARE(answerer.last().defaultButton, QString("Cancel"));
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Idle);
        // The same guard is asked a second time: Cancel brought it back to Idle, so it asks
        // afresh, and Ok grants the close.
        answerer.answer("Ok");
        QVERIFY(m_guard->requestForClose());
    }

    void scheduledCloseAsksAboutFailedAndPaused()
    {
        // The source file is never written, so this download fails and stays listed as the one
        // failed transfer.
        m_transfers->start({m_downloads.download(100, false)});
        QTRY_COMPARE_WITH_TIMEOUT(m_transfers->getFailedTransfers(), 1, kWaitMs);
        m_downloads.slow(true);
        // Two slow downloads, so that pauseAll() finds them unfinished and the count of paused
        // transfers reaches 2.
        m_transfers->start({m_downloads.download(8 * 1024 * 1024), m_downloads.download(8 * 1024 * 1024)});
        QTRY_VERIFY_WITH_TIMEOUT(m_transfers->hasOngoingTransfers(), kWaitMs);
        QSignalSpy paused(m_transfers.get(), &TransferManagerController::sigAllTransfersArePaused);
        m_transfers->pauseAll();
        QTRY_COMPARE_WITH_TIMEOUT(m_transfers->getPausedTransfers(), 2, kWaitMs);

        DialogAnswerer answerer;
        // Nothing is running any more, so the scheduled close goes on to its final question within
        // the same request: choice, notice and final question make three answers.
        answerer.answer("Close after transfers completed");
        answerer.answer("Ok");
        answerer.answer("Cancel");
        QVERIFY(!m_guard->requestForClose());
        QCOMPARE(answerer.seen().size(), 3);
        QCOMPARE(answerer.seen()[1].description,
                 QString("Window will be closed after on going transfers are completed"));
        const auto final = answerer.seen()[2];
        QCOMPARE(final.header, QString("There are failed and paused transfers"));
        QCOMPARE(final.description, QString("2 of your transfer(s) is/are paused and 1 of them is/are failed. Are you "
                                            "sure that you want to terminate the File Transfer Session?"));
        QCOMPARE(final.buttons, (QStringList{"Ok", "Cancel"}));
        // Cancel at the final question also drops the schedule, so the guard is back at Idle and
        // not at Scheduled.
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Idle);
    }

    void finalQuestionRunsOutAndCloses()
    {
        DialogAnswerer answerer;
        QSignalSpy forced(m_guard, &HuxDlgCloseStateMachine::sigForceClose);
        scheduleCloseWhileRunning(answerer);
        m_downloads.slow(false);
        // Nobody answers the final question: its countdown says Ok.
        QTRY_COMPARE_WITH_TIMEOUT(forced.size(), 1, kWaitMs);
        // Confirmed lasts until the next close attempt, which uses it up and returns the guard to
        // Idle.
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Confirmed);
        QCOMPARE(answerer.seen().size(), 2);
        // The forced close comes back as a close attempt, which is granted.
        QVERIFY(m_guard->requestForClose());
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Idle);
    }

    void suspendingDropsScheduledClose()
    {
        DialogAnswerer answerer;
        QSignalSpy forced(m_guard, &HuxDlgCloseStateMachine::sigForceClose);
        scheduleCloseWhileRunning(answerer);
        m_guard->terminateSheduledClose();
        m_downloads.slow(false);
        QTRY_VERIFY_WITH_TIMEOUT(!m_transfers->hasQueuedTransfers(), kWaitMs);
        // A question that must not come can't be waited for, so the event loop runs a little
        // longer to let a late one show up. The two dialogs seen are those that set up the
        // schedule.
        QTest::qWait(300);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(forced.size(), 0);
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Idle);
    }

    void secondAttemptWhileScheduled()
    {
        DialogAnswerer answerer;
        scheduleCloseWhileRunning(answerer);
        // Still running: Ok and Cancel only; Cancel keeps waiting.
        answerer.answer("Cancel");
        QVERIFY(!m_guard->requestForClose());
        QCOMPARE(answerer.last().buttons, (QStringList{"Ok", "Cancel"}));
        QCOMPARE(m_guard->state(), HuxDlgCloseStateMachine::Scheduled);
        // Nothing listed any more, before the pane said so: the close already
        // asked for is granted.
        {
            // With the controller's signals blocked the guard doesn't hear that the list is now
            // empty, so the next request meets it still Scheduled.
            const QSignalBlocker quiet(m_transfers.get());
            m_transfers->terminateAll(remote::base::CANCELED);
        }
        QSignalSpy forced(m_guard, &HuxDlgCloseStateMachine::sigForceClose);
        answerer.answer("Cancel"); // a final question, if one came, would be refused
        QVERIFY(m_guard->requestForClose());
        QCOMPARE(forced.size(), 1);
        // Gives queued events time to bring a second signal or another question. Three dialogs are
        // expected: two from the scheduling and the one cancelled above.
        QTest::qWait(300);
        QCOMPARE(answerer.seen().size(), 3);
        QCOMPARE(forced.size(), 1);
    }

    // The controller is destroyed while the guard still exists. The guard must notice this and
    // grant the close without a question, or the window could no longer be closed.
    void goneTransferManagerNeverBlocks()
    {
        startRunning();
        m_transfers.reset();
        DialogAnswerer answerer;
        QVERIFY(m_guard->requestForClose());
        QVERIFY(answerer.seen().isEmpty());
    }
};

KV_TEST_MAIN(TestCloseGuard)
#include "tst_closeguard.moc"
