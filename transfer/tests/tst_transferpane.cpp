// The transfer pane's controller over the real queue, the real relay
// provider and two local file-system providers (the "device" over a second
// temporary folder) with the loopback relay, shown in a real pane; a
// scripted host gives the connection state and a scripted asker answers.

#include "remote/filesys/LocalFileSysProvider.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferManagerController.h"
#include "transfer/controller/TransferQuestions.h"
#include "transfer/TransferErrorText.h"
#include "transfer/pane/CheckBoxHeader.h"
#include "transfer/pane/FilterButton.h"
#include "transfer/pane/TransferManagerPanel.h"
#include "transfer/pane/TransferSearchPanel.h"
#include "transfer/tasks/FileTransferTask.h"
#include "transfer/tests/TransferTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

using remote::filesys::LocalFileSysProvider;
using testsupport::LoopbackRelay;
using S = TransferState;
using Item = TransferManagerController::TransferItem;
using transfertest::randomBytes;
using transfertest::readFile;
using transfertest::writeFile;

namespace {

// Upper limit in milliseconds for waits on real transfers. The QTRY macros return as soon as their
// condition holds, so a long limit costs time only when a test fails.
constexpr int kWaitMs = 60000;

// Handed to the controller by address in makeController(). Changing `state` sends no signal, so a
// test that changes it must call updateButtonsStates() itself before it looks at the buttons.
struct ScriptedHost : TransferPaneHost
{
    int state = Connected;
    TransferManagerPanel* panel = nullptr;
    int currentState() const override { return state; }
    TransferManagerPanel* transferManagerPanel() const override { return panel; }
};

// Membership in `on` decides the answer, so the empty set that makeController() uses by default
// switches each optional feature off.
struct Features : TransferFeatureSet
{
    QSet<int> on;
    explicit Features(QSet<int> features) : on(std::move(features)) {}
    bool check(int feature) const override { return on.contains(feature); }
};

// Records every question; answers from a script, or holds the question open
// (a modal loop) until the test answers or it is terminated.
class ScriptedAsker : public TransferQuestionAsker
{
public:
    // Blocks its caller until there is an answer, as a modal dialog would. The nested loop keeps
    // timers and transfer signals running meanwhile, so other rows can go on to finish or conflict
    // while the question is open.
    Answer ask(const TransferQuestion& question) override
    {
        asked.append(question);
        // Counted before the loop starts and taken back after it ends. A second ask() entered from
        // within the first one's loop would therefore raise maxOpen to 2.
        maxOpen = std::max(maxOpen, ++open);
        Answer answer;
        if (holdOpen) {
            QEventLoop loop;
            m_loop = &loop;
            // The callback is posted, not called: it has to run inside exec(), because an exit()
            // sent to a loop that has not started yet is lost. Each held question takes one
            // callback from the front; with none left, it stays open until answerOpen() or
            // terminate().
            if (!whileOpen.isEmpty())
                QTimer::singleShot(0, whileOpen.takeFirst());
            const int action = loop.exec();
            m_loop = nullptr;
            // The remember flag is read after the loop has ended, so it is whatever answerOpen()
            // stored last. terminate() does not touch it.
            answer = {action, m_heldRemember};
        } else {
            // With the script used up the answer is Cancel, so an extra question does not hang the
            // test. It shows up as one more entry in `asked` or as a row in state 10.
            answer = answers.isEmpty() ? Answer{ConfirmDlg::ActionCancel, false} : answers.takeFirst();
        }
        --open;
        // Filled only once a question has closed, while `asked` is filled when it opens. Waiting
        // for an entry here therefore means that the loop has been left.
        results.append(answer.action);
        return answer;
    }
    void terminate() override
    {
        // The exit is put off to a later turn of the event loop, so the caller of terminate() gets
        // control back before the question unwinds. m_loop is tested at that later moment because
        // the question may have been answered in between.
        QTimer::singleShot(0, [this] {
            if (m_loop)
                m_loop->exit(ConfirmDlg::ActionTerminated);
        });
    }
    bool isOpen() const { return m_loop != nullptr; }
    void answerOpen(int action, bool remember = false)
    {
        // Stored before the loop is told to exit, since ask() reads it as soon as exec() returns.
        // With no question open only the flag changes.
        m_heldRemember = remember;
        if (m_loop)
            m_loop->exit(action);
    }

    QList<TransferQuestion> asked;
    QList<Answer> answers;
    QList<int> results;
    // Held questions: each runs its callback inside the question's loop,
    // which the callback ends (answerOpen) or the controller terminates.
    bool holdOpen = false;
    QList<std::function<void()>> whileOpen;
    int open = 0;
    int maxOpen = 0;

private:
    // Points to a local variable of ask() and is set only while that loop runs. This is what
    // isOpen(), answerOpen() and terminate() rely on.
    QEventLoop* m_loop = nullptr;
    bool m_heldRemember = false;
};

} // namespace

// A test makes a controller, builds items whose source files are written at once, calls start()
// and then polls states() while the event loop runs. The plain numbers compared with states() are
// TransferState values: in these tests a row is 0 while waiting its turn, 2 while transferring, 4
// when paused, 7 while a conflict awaits its answer, 9 when it succeeded, 10 when cancelled and 11
// when failed. The relays and the temporary folder serve the whole run; panel, asker script and
// folders are renewed for each test.
class TestTransferPane : public QObject
{
    Q_OBJECT

private:
    // Root of both "computers": init() gives each test its own folder below here/ and device/.
    // QTemporaryDir deletes the whole tree when the test object goes.
    QTemporaryDir m_dir;
    // Shared by the tests, so a pace set on it would slow down the next test too; cleanup() puts
    // the default knobs back.
    LoopbackRelay m_relay;
    LoopbackRelay m_pipeRelay; // the sender keeps the receiver's pace
    // Per test.
    std::unique_ptr<TransferManagerPanel> m_panel;
    ScriptedHost m_host;
    ScriptedAsker m_asker;
    // Declared after the host and the asker, whose addresses it is given, so that it is destroyed
    // before them.
    std::shared_ptr<TransferManagerController> m_controller;
    QString m_here;   // this computer's folder
    QString m_device; // the device's folder

    // Has to come first in a test, because model(), states() and check() go through m_controller.
    // init() must have set m_host.panel by then. Without a relay argument the traffic goes through
    // m_relay.
    std::shared_ptr<TransferManagerController> makeController(QSet<int> features = {},
                                                              LoopbackRelay* relay = nullptr)
    {
        m_controller = TransferManagerController::create(&m_host);
        m_controller->setFeatureAvailability(std::make_shared<Features>(std::move(features)));
        m_controller->setServiceUrl((relay ? relay : &m_relay)->url().toString());
        m_controller->setQuestionAsker(&m_asker);
        // Both sides work on the local disk; only the folders in the items tell this computer from
        // the device.
        m_controller->setProviders(std::make_shared<LocalFileSysProvider>(), std::make_shared<LocalFileSysProvider>());
        return m_controller;
    }

    // A file of `size` random bytes (or `content`) on the sending side, to
    // go to the same name on the other side.
    Item fileItem(TransferType type, const QString& name, int size, const QByteArray& content = QByteArray())
    {
        // The type alone decides the direction: a download goes from m_device to m_here, an upload
        // the other way round.
        const bool down = type == TransferType::Download;
        Item item;
        item.type = type;
        item.sourceFolder = down ? m_device : m_here;
        item.destinationFolder = down ? m_here : m_device;
        item.sourcePath = QDir(item.sourceFolder).filePath(name);
        item.destinationPath = QDir(item.destinationFolder).filePath(name);
        item.file.name = name;
        // `size` counts only when `content` is empty. download("exists", 0, "new content") thus
        // writes 11 bytes, and the size in the item is taken from the data, not from the argument.
        const QByteArray data = content.isEmpty() ? randomBytes(size) : content;
        item.file.size = data.size();
        // Only the source is written. A test that wants a conflict puts a file at destinationPath
        // itself before it calls start().
        writeFile(item.sourcePath, data);
        return item;
    }

    Item download(const QString& name, int size, const QByteArray& content = QByteArray())
    {
        return fileItem(TransferType::Download, name, size, content);
    }

    Item upload(const QString& name, int size) { return fileItem(TransferType::Upload, name, size); }

    // A device folder `name` with the files.
    Item downloadFolder(const QString& name, const QStringList& files)
    {
        // Nothing here makes the folder as such; it comes into being with the files written below
        // it, 1000 random bytes each.
        for (const QString& file : files)
            writeFile(QDir(m_device).filePath(name + "/" + file), randomBytes(1000));
        Item item;
        item.type = TransferType::Download;
        item.sourcePath = QDir(m_device).filePath(name);
        item.destinationPath = QDir(m_here).filePath(name);
        item.sourceFolder = m_device;
        item.destinationFolder = m_here;
        item.file.name = name;
        // This flag marks the item as a folder, so the whole tree is one row in the table. No size
        // is set.
        item.file.flags = remote::filesys::File::FLAG_DIRECTORY;
        return item;
    }

    QueuedTabModel* model() const { return m_controller->tableModel(); }

    // Row states in the order of queuing.
    QList<int> states() const
    {
        // Reads the source model and not the proxy, so rows hidden by a filter or search are still
        // listed and sorting does not change the order. Several tests depend on this.
        QList<int> states;
        for (int row = 0; row < model()->rowCount(); ++row)
            states << int(model()->index(row, 0).data(QueuedTabModel::StateRole).value<TransferState>());
        return states;
    }

    unsigned long long idAt(int row) const
    {
        return model()->index(row, 0).data(QueuedTabModel::IdRole).toULongLong();
    }

    void check(int row, bool on = true)
    {
        // Goes through setData() with the check state role, the way a view's check box does. `row`
        // is a row of the source model. A failing QVERIFY leaves only this helper, not the test
        // that called it.
        QVERIFY(model()->setData(model()->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }

    QToolButton* paneButton(const char* name) const
    {
        return m_panel->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    static bool allFinished(const QList<int>& states)
    {
        // An empty list does not count as finished: rows appear only some time after start(), and
        // a wait right behind it would otherwise succeed at once. From 9 upwards a row has ended,
        // be it with success (9), cancelled (10) or failed (11).
        return !states.isEmpty() && std::all_of(states.begin(), states.end(), [](int s) { return s >= 9; });
    }

private slots:
    void initTestCase()
    {
        // Runs once, before any test. The metatypes come first so that the transfer types can
        // travel in queued signals and be recorded by QSignalSpy.
        registerTransferMetaTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_relay.start());
        QVERIFY(m_pipeRelay.start(LoopbackRelay::Pipe));
        // Bounds how far the sender can run ahead of the receiver to 256 KiB, so progress follows
        // what has really arrived.
        m_pipeRelay.setPipeBuffer(256 * 1024);
    }

    void init()
    {
        // Named after the test function, so files left by one test cannot cause an "already
        // exists" conflict in another.
        m_here = QDir(m_dir.path()).filePath(QStringLiteral("here/%1").arg(QTest::currentTestFunction()));
        m_device = QDir(m_dir.path()).filePath(QStringLiteral("device/%1").arg(QTest::currentTestFunction()));
        // Data-driven tests run once per row under the same function name, so the row's tag is
        // added to keep their folders apart. Spaces become underscores: "with keep both" ends the
        // path in "-with_keep_both".
        if (QTest::currentDataTag() && *QTest::currentDataTag()) {
            m_here += QStringLiteral("-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
            m_device += QStringLiteral("-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        }
        QVERIFY(QDir().mkpath(m_here));
        QVERIFY(QDir().mkpath(m_device));
        // The panel has to exist before makeController(), because the controller gets it through
        // the host.
        m_panel = std::make_unique<TransferManagerPanel>();
        m_panel->resize(1100, 300);
        m_host.state = TransferPaneHost::Connected;
        m_host.panel = m_panel.get();
        // Assigned, not newly allocated, so its address stays the same. Callbacks, answers and
        // counts of the previous test are dropped.
        m_asker = ScriptedAsker();
    }

    void cleanup()
    {
        // The controller goes before the panel it was given, so it does not outlive those widgets.
        m_controller.reset();
        m_panel.reset();
        m_relay.setUploadKnobs(QString(), LoopbackRelay::Knobs());
        m_relay.setDownloadKnobs(QString(), LoopbackRelay::Knobs());
    }

    // ---- queuing and synchronisation ------------------------------------------------------

    void oneStartIsOneBatchAndOneSynchronisation()
    {
        makeController();
        // The spies are attached before start(), so that no signal of the first synchronisation is
        // missed.
        QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy pending(m_controller.get(), &TransferManagerController::sigPendingItemsChanged);
        m_controller->start({download("a", 100), download("b", 100), download("c", 100)});
        QCOMPARE(model()->rowCount(), 0); // shown by the next turn of the event loop
        QTRY_COMPARE(model()->rowCount(), 3);
        // Three items arrive as one inserted range with one pending signal, not row by row.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(pending.size(), 1);
        QSet<unsigned long long> batches;
        for (const auto& row : m_controller->rows())
            batches.insert(row.second->batchId);
        QCOMPARE(batches.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(allFinished(states()), kWaitMs);
        QCOMPARE(states(), (QList<int>{9, 9, 9}));
        // The last pending count reported is 0 once nothing is left to do, and the periodic update
        // has stopped by then as well.
        QCOMPARE(pending.last()[0].toInt(), 0);
        QVERIFY(!m_controller->periodicUpdateRunning());

        // The set of batch ids is kept from above: the first three rows share one id and this
        // start adds another, which makes two.
        m_controller->start({download("d", 100)});
        QTRY_COMPARE(model()->rowCount(), 4);
        for (const auto& row : m_controller->rows())
            batches.insert(row.second->batchId);
        QCOMPARE(batches.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(allFinished(states()), kWaitMs);
        QCOMPARE(readFile(QDir(m_here).filePath("d")), readFile(QDir(m_device).filePath("d")));
    }

    void aSecondSetProvidersChangesNothing()
    {
        // makeController() has already set the real providers. That the file arrives while the
        // scripted provider records no call shows that the first pair stayed in use.
        makeController();
        auto scripted = std::make_shared<transfertest::ReportingFileSysProvider>();
        m_controller->setProviders(scripted, scripted);
        m_controller->start({download("a", 1000)});
        QTRY_VERIFY_WITH_TIMEOUT(allFinished(states()), kWaitMs);
        QCOMPARE(states(), QList<int>{9});
        QVERIFY(scripted->downloads.isEmpty() && scripted->uploads.isEmpty());
    }

    void aRealTransferShowsProgressAndSpeed()
    {
        // 40 MiB in chunks of 512 KiB are 80 chunks; 60 ms apart they take about 4.8 seconds. That
        // leaves time for several samples at one every 100 ms.
        LoopbackRelay::Knobs paced;
        paced.chunkBytes = 512 * 1024;
        paced.chunkDelayMs = 60;
        m_pipeRelay.setDownloadKnobs(QString(), paced);
        makeController({}, &m_pipeRelay);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        const int size = 40 * 1024 * 1024;
        m_controller->start({download("big.bin", size)});
        QStringList progress;
        QStringList speeds;
        bool periodic = false;
        bool shot = false;
        QElapsedTimer clock;
        clock.start();
        // A hand-written loop instead of a QTRY macro, because the test needs the history of the
        // values and not just the last one.
        while (clock.elapsed() < 4 * kWaitMs) {
            QTest::qWait(100);
            if (model()->rowCount() != 1)
                continue;
            const QString percent = model()->index(0, QueuedTabModel::Progress).data().toString();
            // A percentage is added only when it differs from the one before, so the check for at
            // least four entries below means that the display really moved.
            if (!percent.isEmpty() && (progress.isEmpty() || progress.last() != percent))
                progress << percent;
            const QString speed = model()->index(0, QueuedTabModel::Speed).data().toString();
            if (!speed.isEmpty())
                speeds << speed;
            if (states() == QList<int>{2}) {
                periodic = periodic || m_controller->periodicUpdateRunning();
                // Taken once, while the row is running and has shown four different percentages,
                // so the picture has a partly filled bar. If saving fails, `shot` stays false and
                // the next round tries again.
                if (!shot && progress.size() > 3) {
                    shot = m_panel->grab().save(QStringLiteral(KV_SHOTS_DIR "/transferpane.png"));
                }
            }
            // Tested after the sampling, so the values of the finished row, with its "100 %", are
            // still recorded before the loop ends.
            if (allFinished(states()))
                break;
        }
        QCOMPARE(states(), QList<int>{9});
        QVERIFY2(progress.size() >= 4, qPrintable(progress.join(", ")));
        QCOMPARE(progress.last(), QString("100 %"));
        QVERIFY2(std::any_of(speeds.begin(), speeds.end(),
                             [](const QString& s) { return s.endsWith(" bit/s") || s.endsWith("bit/s"); }),
                 qPrintable(speeds.join(", ")));
        QVERIFY(periodic);
        QVERIFY(shot);
        QVERIFY(!m_controller->periodicUpdateRunning());
        QCOMPARE(readFile(QDir(m_here).filePath("big.bin")), readFile(QDir(m_device).filePath("big.bin")));
    }

    // ---- buttons ----------------------------------------------------------------------------

    void buttonAvailabilityFollowsTheCheckedRows()
    {
        makeController({TransferFeatureSet::PauseTransfers});
        QSignalSpy actions(m_controller.get(), &TransferManagerController::sigActionsAvailabilityChanged);
        // The checks run in a callback while the conflict question is held open, since that is the
        // time when the second row stays in state 7.
        m_asker.holdOpen = true;
        bool asked = false;
        m_asker.whileOpen << [&] {
            asked = true;
            // Looks the signal up anew on each use, so it gives the arguments sent after the
            // latest check().
            const auto last = [&] { return actions.last(); };
            QCOMPARE(states(), (QList<int>{9, 7}));
            check(1);
            QCOMPARE(last()[1].toBool(), true);  // stop
            QCOMPARE(last()[2].toBool(), false); // restart
            QCOMPARE(last()[3].toBool(), true);  // pause, with the feature
            QVERIFY(paneButton("pauseButton")->isEnabled());
            QVERIFY(!paneButton("restartButton")->isEnabled());
            // With both rows checked the actions add up: the conflicting row allows stop, the
            // finished one allows restart. An action needs just one fitting row.
            check(0);
            QCOMPARE(last()[1].toBool(), true);
            QCOMPARE(last()[2].toBool(), true);
            QCOMPARE(last()[4].toBool(), true);
            // The connection state leaves Connected without a signal, hence the explicit update.
            // The first four arguments turn false, stop, restart and pause among them; the fifth
            // does not depend on the connection and stays true.
            m_host.state = 2;
            m_controller->updateButtonsStates();
            QCOMPARE(last()[0].toBool(), false);
            QCOMPARE(last()[1].toBool(), false);
            QCOMPARE(last()[2].toBool(), false);
            QCOMPARE(last()[3].toBool(), false);
            QCOMPARE(last()[4].toBool(), true);
            // Ends the loop in which ask() is blocked. The cancelled conflict turns its row from 7
            // to 10, which the last line of the test waits for.
            m_asker.answerOpen(ConfirmDlg::ActionCancel);
        };
        std::vector<Item> items{download("done", 100), download("exists", 100)};
        // An existing file at the destination is what makes the second item conflict.
        writeFile(items[1].destinationPath, "old");
        m_controller->start(items);
        QTRY_VERIFY_WITH_TIMEOUT(asked, kWaitMs);
        QTRY_COMPARE(states(), (QList<int>{9, 10}));
    }

    void conflictWithoutPausingEnablesOnlyStop()
    {
        makeController();
        QSignalSpy actions(m_controller.get(), &TransferManagerController::sigActionsAvailabilityChanged);
        m_asker.holdOpen = true;
        // The same conflicting row as in the test before, but without the pause feature: pause is
        // now unavailable and only stop remains.
        m_asker.whileOpen << [&] {
            check(0);
            QCOMPARE(actions.last()[1].toBool(), true);
            QCOMPARE(actions.last()[2].toBool(), false);
            QCOMPARE(actions.last()[3].toBool(), false);
            m_asker.answerOpen(ConfirmDlg::ActionCancel);
        };
        Item item = download("exists", 100);
        writeFile(item.destinationPath, "old");
        m_controller->start({item});
        QTRY_COMPARE_WITH_TIMEOUT(states(), QList<int>{10}, kWaitMs);
        QCOMPARE(m_asker.asked.size(), 1);
    }

    void pausedAndCompletedEnableStopAndRestart()
    {
        // 8 MiB in chunks of 64 KiB are 128 chunks, at 50 ms each about 6.4 seconds: long enough
        // to catch the row running and pause it. The 100-byte file fits in one chunk and is hardly
        // delayed.
        LoopbackRelay::Knobs paced;
        paced.chunkBytes = 64 * 1024;
        paced.chunkDelayMs = 50;
        m_relay.setDownloadKnobs(QString(), paced);
        makeController({TransferFeatureSet::PauseTransfers});
        QSignalSpy actions(m_controller.get(), &TransferManagerController::sigActionsAvailabilityChanged);
        m_controller->start({download("small", 100)});
        QTRY_COMPARE_WITH_TIMEOUT(states(), QList<int>{9}, kWaitMs);
        m_controller->start({download("slow", 8 * 1024 * 1024)});
        QTRY_COMPARE_WITH_TIMEOUT(states(), (QList<int>{9, 2}), kWaitMs);
        // pause() works on the checked rows, so the running one is checked first.
        check(1);
        m_controller->pause();
        QTRY_COMPARE_WITH_TIMEOUT(states(), (QList<int>{9, 4}), kWaitMs);
        // Both marks are set, so the next checks look at a finished and a paused row together
        // whatever pausing did to the earlier mark. Neither is running, so pause is off.
        check(0);
        check(1);
        QCOMPARE(actions.last()[1].toBool(), true);
        QCOMPARE(actions.last()[2].toBool(), true);
        QCOMPARE(actions.last()[3].toBool(), false);
        // Start resumes the paused row and restarts the finished one, which
        // then meets its own earlier copy.
        m_asker.answers = {{ConfirmDlg::ActionPrimary, false}};
        m_controller->restart_resume();
        // The resumed row is not finished right after the call, so this wait cannot succeed too
        // early. The restarted row takes the place of its old one, which is why the count is still
        // 2.
        QTRY_VERIFY_WITH_TIMEOUT(allFinished(states()) && model()->rowCount() == 2, kWaitMs);
        QCOMPARE(states(), (QList<int>{9, 9}));
        QCOMPARE(readFile(QDir(m_here).filePath("slow")), readFile(QDir(m_device).filePath("slow")));
    }

    void pauseAllWithNothingUnfinishedSignalsAtOnce()
    {
        makeController({TransferFeatureSet::PauseTransfers});
        QSignalSpy paused(m_controller.get(), &TransferManagerController::sigAllTransfersArePaused);
        // The signal has to come during the call itself: without an unfinished row no later event
        // could trigger it, and whoever waits for it would wait forever.
        m_controller->pauseAll();
        QCOMPARE(paused.size(), 1);
    }

    void terminationEndsEveryUnfinishedRow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        // Only the code CANCELED counts as a cancellation; the other code leaves the rows failed,
        // with an error text.
        QTest::newRow("canceled") << int(remote::base::CANCELED) << 10;
        QTest::newRow("other") << int(remote::base::CONNECTION_ABORTED) << 11;
    }

    void terminationEndsEveryUnfinishedRow()
    {
        QFETCH(int, code);
        QFETCH(int, state);
        LoopbackRelay::Knobs paced;
        paced.chunkBytes = 64 * 1024;
        paced.chunkDelayMs = 50;
        makeController();
        m_controller->start({download("first", 100)});
        QTRY_COMPARE_WITH_TIMEOUT(states(), QList<int>{9}, kWaitMs);
        // The pace is set only after the first file is through, so that one finishes quickly.
        // "slow" then needs about 6.4 seconds and holds "waiting" in state 0 behind it.
        m_relay.setDownloadKnobs(QString(), paced);
        m_controller->start({download("slow", 8 * 1024 * 1024), download("waiting", 100)});
        QTRY_COMPARE_WITH_TIMEOUT(states(), (QList<int>{9, 2, 0}), kWaitMs);
        // Made just before the termination, so its last signal stems from that. Both unfinished
        // rows count as failed, also when they end as cancelled.
        QSignalSpy failed(m_controller.get(), &TransferManagerController::sigFailedFileTransfersChanged);
        m_controller->terminateAll(remote::base::ErrorCode(code));
        // Compared without a wait: terminateAll() changes the rows before it returns, and the
        // finished first row keeps its 9.
        QCOMPARE(states(), (QList<int>{9, state, state}));
        QCOMPARE(failed.last()[0].toInt(), 2);
        QVERIFY(!m_controller->hasQueuedTransfers());
        QTest::qWait(300); // whatever the cancelled tasks still say changes nothing
        QCOMPARE(states(), (QList<int>{9, state, state}));
        if (state == 11)
            QCOMPARE(model()->index(1, QueuedTabModel::Status).data(Qt::ToolTipRole).toString(),
                     fileTransferErrorDescription(remote::base::ErrorCode(code)));
    }

    void restartedRowStaysCurrentAndKeepsItsTime()
    {
        makeController();
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_controller->start({download("a", 100), download("b", 100), download("c", 100)});
        QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() == 3 && allFinished(states()), kWaitMs);
        QTableView* table = m_panel->fileTransferTable();
        // The table shows the proxy model, so the current index has to come from the proxy; an
        // index of the source model would not fit the view.
        const QModelIndex first = m_controller->proxyModel()->index(0, QueuedTabModel::Source);
        table->setCurrentIndex(first);
        // Id and time are copied out now, because the restart replaces the row and `first` can no
        // longer be relied on afterwards.
        const unsigned long long oldId = first.data(QueuedTabModel::IdRole).toULongLong();
        const qint64 time = first.data(QueuedTabModel::TimeRole).toLongLong();
        check(0);
        m_controller->restart_resume();
        // The restarted download meets the copy from its first run. With no scripted answer the
        // asker cancels, so this row ends as 10, which allFinished() accepts as well.
        QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() == 3 && allFinished(states()), kWaitMs);
        const QModelIndex current = table->currentIndex();
        QVERIFY(current.isValid());
        // A different id shows that the row is a new one; the equal time and place below show that
        // it took over the position of the old one.
        QVERIFY(current.data(QueuedTabModel::IdRole).toULongLong() != oldId);
        QCOMPARE(current.data(QueuedTabModel::TimeRole).toLongLong(), time);
        QCOMPARE(current.row(), 0); // sorted by time, it keeps its place
        QCOMPARE(current.sibling(current.row(), QueuedTabModel::Source).data().toString(), QDir(m_device).filePath("a"));
    }

    void removeAndClearDropOnlyFinishedRows()
    {
        makeController();
        m_asker.holdOpen = true;
        bool done = false;
        // Runs while the third row is held in conflict, so that finished and unfinished rows are
        // in the table together.
        m_asker.whileOpen << [&] {
            QCOMPARE(states(), (QList<int>{9, 9, 7}));
            check(0);
            // Row 2 is checked too but is still in state 7, so remove() passes over it and drops
            // only row 0.
            check(2);
            m_controller->remove();
            QTRY_COMPARE(states(), (QList<int>{9, 7}));
            // Clear only what is shown: hide the successful rows.
            auto* successful = m_panel->findChildren<FilterButton*>()[1];
            successful->doSwitch();
            m_controller->clear();
            // Something that must not happen can only be checked after giving it time. The hidden
            // successful row has to survive this clear(), and states() still sees it because it
            // reads the source model.
            QTest::qWait(50);
            QCOMPARE(states(), (QList<int>{9, 7}));
            successful->doSwitch();
            m_controller->clear();
            QTRY_COMPARE(states(), QList<int>{7});
            done = true;
            m_asker.answerOpen(ConfirmDlg::ActionCancel);
        };
        std::vector<Item> items{download("a", 100), download("b", 100), download("exists", 100)};
        writeFile(items[2].destinationPath, "old");
        m_controller->start(items);
        QTRY_VERIFY_WITH_TIMEOUT(!m_asker.results.isEmpty(), kWaitMs);
        // A failed check inside the callback leaves only the callback. This flag shows that it ran
        // to its end.
        QVERIFY(done);
        QTRY_COMPARE(states(), QList<int>{10});
    }

    void searchFiltersTheTable()
    {
        makeController();
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_controller->start({download("report.txt", 100), download("photo.jpg", 100)});
        QTRY_COMPARE(model()->rowCount(), 2);
        QTest::mouseClick(paneButton("searchButton"), Qt::LeftButton);
        // Typed in capitals while the file is called report.txt, so the match must ignore case.
        // The row count is compared at once, as the filter follows the typing directly.
        QTest::keyClicks(m_panel->searchPanel()->findChild<QLineEdit*>(), "REPORT");
        QCOMPARE(m_controller->proxyModel()->rowCount(), 1);
        // Escape takes the filter away again, so both rows are back.
        QTest::keyClick(m_panel->searchPanel()->findChild<QLineEdit*>(), Qt::Key_Escape);
        QCOMPARE(m_controller->proxyModel()->rowCount(), 2);
    }

    void columnsSplitTheRestBetweenSourceAndDestination()
    {
        makeController();
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        QTableView* table = m_panel->fileTransferTable();
        // One odd and one even width: with the same fixed sum, one of the two leaves an odd rest.
        // Of 301 pixels the source column gets 150 and the destination column 151, so no pixel is
        // lost.
        for (const int width : {1101, 1300})
        {
            m_panel->resize(width, 300);
            // The layout follows a resize through events, so the column widths are valid only once
            // the table has its new width.
            QTRY_COMPARE(table->width(), width);
            int fixed = 0;
            // Columns 4 and 5 are left out because they are the two that share the rest.
            for (const int column : {0, 1, 2, 3, 6, 7, 8, 9})
                fixed += table->columnWidth(column);
            QCOMPARE(table->columnWidth(0), 32);
            QVERIFY(table->columnWidth(9) >= 130);
            const int rest = table->frameRect().width() - fixed;
            QCOMPARE(table->columnWidth(4), rest / 2);
            QCOMPARE(table->columnWidth(5), rest - rest / 2);
        }
    }

    // The fixed widths fit the English texts; in a language with longer
    // words the columns grow to their header and the status column to its
    // longest state, so that no text is cut.
    void columnsHoldTheirTextsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void columnsHoldTheirTextsInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(":/translations/Korvinal-%1.qm").arg(language)));
        // Installed before the controller and its table model are made, so the texts and widths
        // set up from there on are in the tested language.
        QCoreApplication::installTranslator(&translation);
        makeController();
        QTableView* table = m_panel->fileTransferTable();
        QHeaderView* header = table->horizontalHeader();
        // Only the columns of fixed width with a text header are tested. sectionSizeHint()
        // includes the header's own margins, so the translated title must fit with them.
        for (const int column : {3, 6, 7, 8, 9})
            QVERIFY2(table->columnWidth(column) >= header->sectionSizeHint(column),
                     qPrintable(model()->headerData(column, Qt::Horizontal).toString()));
        // A cell's text is inset by the focus frame's margin on each side.
        const int inset = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        // Steps through the states by number, which relies on the values from Pending to Error
        // following one another without gaps.
        for (int state = int(TransferState::Pending); state <= int(TransferState::Error); ++state) {
            const QString text = QueuedTabModel::statusStr(TransferState(state));
            QVERIFY2(table->columnWidth(3) >= table->fontMetrics().horizontalAdvance(text) + inset, qPrintable(text));
        }
        QCoreApplication::removeTranslator(&translation);
    }

    // ---- questions --------------------------------------------------------------------------

    void existsQuestionOffersKeepBothOnlyWithTheFeature_data()
    {
        QTest::addColumn<bool>("keepBoth");
        QTest::newRow("with keep both") << true;
        QTest::newRow("without") << false;
    }

    void existsQuestionOffersKeepBothOnlyWithTheFeature()
    {
        QFETCH(bool, keepBoth);
        makeController(keepBoth ? QSet<int>{TransferFeatureSet::KeepBoth} : QSet<int>{});
        QSignalSpy targets(m_controller.get(), &TransferManagerController::sigTargetUpdateRequired);
        // The answer asks to be remembered although this question has no such box, as the
        // rememberBox check below shows; the file is still simply overwritten.
        m_asker.answers = {{ConfirmDlg::ActionPrimary, true}};
        Item item = download("exists", 0, "new content");
        writeFile(item.destinationPath, "old");
        m_controller->start({item});
        QTRY_COMPARE_WITH_TIMEOUT(states(), QList<int>{9}, kWaitMs);
        QCOMPARE(m_asker.asked.size(), 1);
        const TransferQuestion& question = m_asker.asked[0];
        QCOMPARE(question.title, QString("File Transfer"));
        QCOMPARE(question.header, QString("Already exists on local device"));
        QCOMPARE(question.fromPath, item.sourcePath);
        QCOMPARE(question.toPath, item.destinationPath);
        QVERIFY(!question.rememberBox);
        const auto& expected = keepBoth ? transferquestions::buttonsOverwriteKeepBothCancel
                                        : transferquestions::buttonsOverwriteCancel;
        // Compared slot by slot, so the order of the buttons counts as well as their choice.
        for (int slot = 0; slot < 4; ++slot)
            QCOMPARE(question.buttons.buttons[size_t(slot)].action, expected.buttons[size_t(slot)].action);
        // Looks for the keep-both action directly, so the test does not depend only on the two
        // button tables, which could both be wrong in the same way.
        bool offersKeepBoth = false;
        for (const auto& button : question.buttons.buttons)
            offersKeepBoth = offersKeepBoth || button.action == ConfirmDlg::ActionSecondary;
        QCOMPARE(offersKeepBoth, keepBoth);
        QCOMPARE(readFile(item.destinationPath), QByteArray("new content"));
        // The folder that received the file has changed, so its view must have been told to
        // reload.
        QVERIFY(!targets.isEmpty());
    }

    void twoConflictsAreAskedOneAfterTheOther()
    {
        makeController();
        m_asker.holdOpen = true;
        m_asker.whileOpen << [&] {
            // Waits until both rows are in conflict while the first question is open. One item is
            // a download and the other an upload, as two downloads would run one after the other.
            QTRY_COMPARE(states(), (QList<int>{7, 7}));
            // Gives a second question time to open by mistake before the count is checked.
            QTest::qWait(50);
            QCOMPARE(m_asker.asked.size(), 1);
            m_asker.answerOpen(ConfirmDlg::ActionCancel);
        };
        // Belongs to the second question, which opens only after the first has been answered; it
        // overwrites.
        m_asker.whileOpen << [&] { m_asker.answerOpen(ConfirmDlg::ActionPrimary); };
        std::vector<Item> items{download("down", 100), upload("up", 100)};
        writeFile(items[0].destinationPath, "old");
        writeFile(items[1].destinationPath, "old");
        m_controller->start(items);
        QTRY_VERIFY_WITH_TIMEOUT(allFinished(states()), kWaitMs);
        QCOMPARE(m_asker.asked.size(), 2);
        // Either may conflict first: the first one asked was cancelled.
        const int first = items[0].destinationPath == m_asker.asked[0].toPath ? 0 : 1;
        QCOMPARE(states()[first], 10);
        // The index 1 - first picks the other of the two rows, the one whose question was answered
        // with overwrite.
        QCOMPARE(states()[1 - first], 9);
        QCOMPARE(QSet<QString>({m_asker.asked[0].header, m_asker.asked[1].header}),
                 QSet<QString>({"Already exists on local device", "Already exists on remote device"}));
        QCOMPARE(m_asker.maxOpen, 1);
    }

    void suspendingEndsTheOpenQuestionAndCancelsTheQueuedOnes()
    {
        makeController();
        m_asker.holdOpen = true;
        m_asker.whileOpen << [&] {
            QTRY_COMPARE(states(), (QList<int>{7, 7}));
            // Called from inside the open question's loop. The loop ends a turn later through
            // terminate(), while the second conflict, still queued, is cancelled without being
            // asked.
            m_controller->suspendAll();
        };
        std::vector<Item> items{download("down", 100), upload("up", 100)};
        writeFile(items[0].destinationPath, "old");
        writeFile(items[1].destinationPath, "old");
        m_controller->start(items);
        QTRY_COMPARE_WITH_TIMEOUT(m_asker.results, QList<int>{ConfirmDlg::ActionTerminated}, kWaitMs);
        QTRY_COMPARE(states(), (QList<int>{10, 10}));
        // Time for a late second question to turn up; there must be none, and the old file must be
        // untouched.
        QTest::qWait(100);
        QCOMPARE(m_asker.asked.size(), 1);
        QCOMPARE(readFile(items[0].destinationPath), QByteArray("old"));
    }

    void folderEntryOverwriteWithRememberCoversTheRest()
    {
        makeController();
        m_asker.answers = {{ConfirmDlg::ActionPrimary, true}};
        Item folder = downloadFolder("tree", {"one", "two", "three"});
        // Each of the three files already exists at the destination, so without the remembered
        // answer there would be three questions. The folder is one task and so one row.
        for (const QString& name : {"one", "two", "three"})
            writeFile(folder.destinationPath + "/" + name, "old");
        m_controller->start({folder});
        QTRY_COMPARE_WITH_TIMEOUT(states(), QList<int>{9}, kWaitMs);
        QCOMPARE(m_asker.asked.size(), 1);
        QVERIFY(m_asker.asked[0].rememberBox);
        QCOMPARE(m_asker.asked[0].header, QString("Already exists on local device"));
        for (const QString& name : {"one", "two", "three"})
            QCOMPARE(readFile(folder.destinationPath + "/" + name), readFile(folder.sourcePath + "/" + name));
    }

    void questionsAndTheirAnswers_data()
    {
        using K = transferquestions::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("remember");
        // The buttons are listed by ConfirmDlg action in slot order. The side decides the end of
        // the header: 1 gives "local device", 2 gives "remote device".
        QTest::newRow("A") << int(K::FileExists) << 2 << "Already exists on remote device" << QList<int>{15, 16, 11, 20}
                           << false;
        QTest::newRow("B") << int(K::TopFolderFailed) << 1 << "Transfer failed on local device"
                           << QList<int>{15, 11, 20, 20} << false;
        QTest::newRow("C") << int(K::SubFolderFailed) << 2 << "Transfer failed on remote device"
                           << QList<int>{15, 14, 13, 12} << false;
        QTest::newRow("D") << int(K::EntryExists) << 1 << "Already exists on local device" << QList<int>{15, 13, 16, 11}
                           << true;
        QTest::newRow("E") << int(K::EntryFailed) << 1 << "Transfer failed on local device"
                           << QList<int>{15, 14, 13, 12} << false;
    }

    void questionsAndTheirAnswers()
    {
        QFETCH(int, kind);
        QFETCH(int, side);
        QFETCH(QString, header);
        QFETCH(QList<int>, buttons);
        QFETCH(bool, remember);
        // A real task that failed on the given side.
        transfertest::ScriptedTransferProvider provider;
        // The task's parameters hold a plain pointer to the provider, so the provider is declared
        // first and outlives the task.
        FileTransferTask::FileTransferTaskParams params;
        params.token = 1;
        params.source = "/from/x";
        params.destination = "/to/x";
        params.provider = &provider;
        FileTransferTask task(params);
        task.start();
        QVERIFY(provider.lastTask());
        // The error is emitted by hand on the provider's own task. FileTransferTask takes the
        // failed side from it, and build() reads it back for the header.
        emit provider.lastTask()->sigError(remote::base::Error(remote::base::ACCESS_DENIED), TransferSide(side));
        TransferInfo row = TransferInfoBuilder(1, 1).source("/from/x", "/from").destination("/to/x", "/to").build();
        // The task supplies the side and the row the paths. With the last argument true, the two
        // "already exists" kinds offer action 16, keep both.
        const TransferQuestion question =
            transferquestions::build(transferquestions::Kind(kind), task, remote::base::ACCESS_DENIED, row, true);
        QCOMPARE(question.header, header);
        QCOMPARE(question.rememberBox, remember);
        QList<int> actions;
        for (const auto& button : question.buttons.buttons)
            actions << button.action;
        QCOMPARE(actions, buttons);
        QCOMPARE(question.buttons.defaultAction, ConfirmDlg::ActionCancel);
        // Only the three "failed" kinds describe the error. The two "exists" kinds get the same
        // error code but must leave the description empty.
        const bool describes = kind == int(transferquestions::Kind::TopFolderFailed)
                               || kind == int(transferquestions::Kind::SubFolderFailed)
                               || kind == int(transferquestions::Kind::EntryFailed);
        QCOMPARE(question.description, describes ? fileTransferErrorDescription(remote::base::ACCESS_DENIED) : QString());
        QCOMPARE(question.fromPath, QString("/from/x"));
    }

    void answersBecomeDecisions_data()
    {
        using K = transferquestions::Kind;
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("proceed");
        QTest::addColumn<int>("decision");
        QTest::addColumn<bool>("applyToAll");
        // Where `proceed` is false, the last two columns are only fillers and are not compared.
        // The retry button is action 11 for B but 12 for E, and both must give decision 2.
        QTest::newRow("A overwrite, remember ignored") << int(K::FileExists) << 11 << true << true << 3 << false;
        QTest::newRow("A keep both") << int(K::FileExists) << 16 << false << true << 4 << false;
        QTest::newRow("A cancel") << int(K::FileExists) << 15 << false << false << 0 << false;
        QTest::newRow("B retry") << int(K::TopFolderFailed) << 11 << false << true << 2 << false;
        QTest::newRow("B other") << int(K::TopFolderFailed) << 13 << false << false << 0 << false;
        // Only the EntryExists rows turn "remember" into applyToAll. Here "skip all" is a decision
        // of its own (1), so the flag stays false although remember was set.
        QTest::newRow("C skip all") << int(K::SubFolderFailed) << 14 << true << true << 1 << false;
        QTest::newRow("E retry") << int(K::EntryFailed) << 12 << false << true << 2 << false;
        QTest::newRow("E skip") << int(K::EntryFailed) << 13 << false << true << 0 << false;
        QTest::newRow("D overwrite remembered") << int(K::EntryExists) << 11 << true << true << 3 << true;
        QTest::newRow("D keep both") << int(K::EntryExists) << 16 << false << true << 4 << false;
        QTest::newRow("D skip remembered") << int(K::EntryExists) << 13 << true << true << 0 << true;
        // Closing the question stops the transfer, even with remember ticked; it is not taken as
        // "skip".
        QTest::newRow("D closed") << int(K::EntryExists) << 15 << true << false << 0 << false;
    }

    void answersBecomeDecisions()
    {
        QFETCH(int, kind);
        QFETCH(int, action);
        QFETCH(bool, remember);
        QFETCH(bool, proceed);
        QFETCH(int, decision);
        QFETCH(bool, applyToAll);
        // decide() needs neither a task nor a queue, only the kind and the answer, so the table
        // can also cover pairs that the dialog does not offer, such as B with action 13.
        const auto result = transferquestions::decide(transferquestions::Kind(kind), {action, remember});
        QCOMPARE(result.proceed, proceed);
        if (proceed) {
            QCOMPARE(int(result.decision), decision);
            QCOMPARE(result.applyToAll, applyToAll);
        }
    }
};

// The Q_OBJECT class is defined in this .cpp and not in a header, so moc's output has to be
// included after it, as the last line does.
KV_TEST_MAIN(TestTransferPane)
#include "tst_transferpane.moc"
