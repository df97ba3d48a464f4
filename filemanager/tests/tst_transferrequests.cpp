// Transfer requests of the file manager window over two real panels on
// temporary folders and a real transfer pane on the loopback relay: the
// checks against the size limit, the queue and the destination's listing,
// the questions (answered by clicking their buttons), what is handed to the
// pane, copy and paste, and the refreshes after transfers.

#include "filemanager/controller/FeatureAvailability.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/controller/TransferRequests.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "remote/filesys/FileListing.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestMain.h"
#include "transfer/controller/TransferManagerController.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace remote::filesys;
using testsupport::DialogAnswerer;
using testsupport::LogCapture;
using testsupport::LoopbackRelay;

namespace {

// Longest wait for a listing or a transfer. The waits end as soon as their condition holds, so
// only a failing run takes this long.
constexpr int kWaitMs = 20000;
// 50 * 1024 * 1024 bytes. It has to equal the limit the controller applies, because checks_data()
// expects a file of this size to be queued and one of kLimit + 1 to be refused.
constexpr qint64 kLimit = 52428800;

// The session as the tested code sees it. Tests write state directly, and it takes effect at the
// next call of currentState().
struct Host : TransferPaneHost
{
    int state = Connected;
    int currentState() const override { return state; }
    // There is no pane widget; the tests read the queue from the transfer controller instead.
    TransferManagerPanel* transferManagerPanel() const override { return nullptr; }
};

// Cancels whatever the transfer controller asks, without opening a dialog. The questions of
// TransferRequests are real dialogs and are answered by a DialogAnswerer.
struct NoQuestions : TransferQuestionAsker
{
    Answer ask(const TransferQuestion&) override { return {ConfirmDlg::ActionCancel, false}; }
    void terminate() override {}
};

// The features of a host that offers everything, or everything but keep both.
std::shared_ptr<FeatureAvailability> features(bool keepBoth)
{
    using namespace remote::proto;
    const auto items = [](std::initializer_list<int> versions) {
        ContentDescription::Items list;
        for (int version : versions)
            list.append({PROTO_NONE, TRANSPORT_NONE, version});
        return list;
    };
    RemoteContent content(REMOTE_FILE);
    // Download version 3 carries the keep both feature. Without it the list is {1, 2, 4}, and the
    // conflict question offers only Overwrite and Cancel.
    content.description = ContentDescription({{DESCRIPTION_UPLOAD, items({1, 2})},
                                              {DESCRIPTION_DOWNLOAD, keepBoth ? items({1, 2, 3, 4}) : items({1, 2, 4})},
                                              {DESCRIPTION_CONTROL, items({2, 3})}});
    auto set = std::make_shared<FeatureAvailability>();
    set->init(RemoteConfig({content}));
    return set;
}

// Makes the entries in `folder`: "name/" a folder, "name=N" a file of N
// bytes (sparse), "name" a file of 10 bytes.
bool makeEntries(const QString& folder, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith('/')) {
            // mkpath() also succeeds when the folder is already there.
            if (!QDir(folder).mkpath(entry.chopped(1)))
                return false;
            continue;
        }
        const QStringList parts = entry.split('=');
        QFile file(QDir(folder).filePath(parts[0]));
        // resize() sets the length without writing data, so even files just above the limit are
        // made quickly. The file is closed when the QFile goes out of scope at the end of the
        // round.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(parts.size() > 1 ? parts[1].toLongLong() : 10))
            return false;
    }
    return true;
}

// Takes off the marks that makeEntries() reads: "d/" gives "d" and "a.bin=52428801" gives "a.bin".
QString nameOf(const QString& entry)
{
    return entry.endsWith('/') ? entry.chopped(1) : entry.split('=').first();
}

// Builds an entry with no file behind it, so names that no folder on disk could hold can be tested
// too.
File entryNamed(const QString& name, qint64 size = 10)
{
    File file;
    file.name = name;
    file.size = size;
    return file;
}

// One panel and its controller over this computer's providers.
struct Side
{
    // Both kinds of panel read this computer's disk. The remote one differs in its type and device
    // name, so uploads and downloads here run between two local folders.
    explicit Side(FilesManagerPanel::ePanelType type)
        : panel(type, type == FilesManagerPanel::Remote ? QStringLiteral("device-1") : QString())
        , controller(std::make_shared<LocalFileSysProvider>(),
                     std::make_shared<remote::sysinfo::LocalSysInfoProvider>(), &panel)
    {
        panel.resize(600, 400);
        panel.show();
        controller.enableFolderTransfer(true);
        controller.enableTransfer(true);
    }

    bool start()
    {
        QSignalSpy valid(&controller, &FilePanelController::sigPathValid);
        controller.initiateFetching();
        // wait() only notices signals sent after it was called. If the path became valid inside
        // initiateFetching(), the spy already holds the signal and the second test still gives
        // true.
        return valid.wait(kWaitMs) || !valid.isEmpty();
    }

    // Shows `folder` and waits for its listing.
    void visit(const QString& folder)
    {
        // Uses the panel's own signal instead of calling the controller, so the connection between
        // the two is exercised as well.
        emit panel.sigGoToPath(folder);
        // The right path alone does not prove that the rows belong to it. The controller must also
        // be idle, and the listed names must equal those on disk.
        QTRY_COMPARE_WITH_TIMEOUT(controller.currentPath(), folder, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.isWaiting(), kWaitMs);
        const QStringList expected = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QTRY_COMPARE_WITH_TIMEOUT(listed(), expected, kWaitMs);
    }

    // The names the panel lists, sorted, without "..".
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < controller.getModel()->rowCount(); ++row)
            names << controller.getModel()->getFile(row).name;
        names.removeAll(QStringLiteral(".."));
        names.sort();
        return names;
    }

    // Selects the rows of these names.
    void select(const QStringList& names)
    {
        // Drops the earlier selection, so that only the named rows end up selected.
        panel.findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
        // The indexes come from the filter model and not from getModel(), since sorting and
        // filtering can give the same file another row there. A name that is not listed is left
        // out silently, which is why checks() counts the selected items afterwards.
        FileExplorerFilterModel* sorted = controller.getFilterModel();
        QList<QModelIndex> rows;
        for (int row = 0; row < sorted->rowCount(); ++row)
            if (names.contains(sorted->index(row, 0).data(Qt::DisplayRole).toString()))
                rows << sorted->index(row, 0);
        panel.setSelection(rows);
    }

    // The order of these two matters: the controller is given the panel's address, so the panel
    // must be built before it and destroyed after it.
    FilesManagerPanel panel;
    FilePanelController controller;
};

} // namespace

// Every test function and data row runs between init() and cleanup(), which build and drop both
// panels, the transfer controller and the TransferRequests under test. The relay and the temporary
// folder last for the whole run. m_requests holds plain pointers to both panel controllers, the
// transfer controller and m_host, so it is declared last and must be destroyed before them.
class TestTransferRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LoopbackRelay m_relay;
    Host m_host;
    NoQuestions m_asker;
    // Raised by init() and used in the folder names, so no row meets files left by an earlier one.
    int m_round = 0;
    QString m_here;   // the local panel's folder
    QString m_device; // the remote panel's folder
    std::unique_ptr<Side> m_local;
    std::unique_ptr<Side> m_remote;
    std::shared_ptr<TransferManagerController> m_transfers;
    std::unique_ptr<TransferRequests> m_requests;

    // Gives the transfer controller and a new TransferRequests the same feature set. init() calls
    // it with keep both available, and checks() calls it again with the value of its row.
    void build(bool keepBoth)
    {
        // Destroying the old object also ends its signal connections, so a report never reaches
        // two receivers.
        m_requests.reset();
        const auto set = features(keepBoth);
        m_transfers->setFeatureAvailability(set);
        m_requests = std::make_unique<TransferRequests>(&m_local->controller, &m_remote->controller, m_transfers.get(),
                                                        set, &m_host, nullptr);
        connect(m_transfers.get(), &TransferManagerController::sigTargetUpdateRequired, m_requests.get(),
                &TransferRequests::onTargetUpdateRequired);
        connect(m_transfers.get(), &TransferManagerController::sigSourceUpdateRequired, m_requests.get(),
                &TransferRequests::onSourceUpdateRequired);
    }

    // The queued rows, by name.
    QList<TransferInfo> queuedRows() const
    {
        QList<TransferInfo> rows;
        for (const auto& row : m_transfers->rows())
            rows << *row.second;
        // Sorting makes the rows comparable with fixed lists. Rows of equal name, as when one file
        // is queued twice, keep no particular order among themselves.
        std::sort(rows.begin(), rows.end(),
                  [](const TransferInfo& a, const TransferInfo& b) { return a.file.name < b.file.name; });
        return rows;
    }

    void slowRelay(bool on)
    {
        LoopbackRelay::Knobs knobs;
        if (on) {
            // The 8 MiB file of duplicateInQueue() makes 128 chunks of 64 KiB. At 50 ms each that
            // takes about 6.4 seconds, long enough to find the transfer unfinished. Called with
            // false, the function puts the default knobs back.
            knobs.chunkBytes = 64 * 1024;
            knobs.chunkDelayMs = 50;
        }
        m_relay.setDownloadKnobs(QString(), knobs);
    }

private slots:
    void initTestCase()
    {
        // Done once, before the first controller exists, so the transfer types are known before
        // any signal carries them.
        registerTransferMetaTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_relay.start());
    }

    void init()
    {
        ++m_round;
        // A temporary path can contain a symbolic link. The canonical form is needed because
        // visit() compares the panel's path with the folder as plain text.
        const QString top = QFileInfo(m_dir.path()).canonicalFilePath();
        m_here = QDir(top).filePath(QStringLiteral("here%1").arg(m_round));
        m_device = QDir(top).filePath(QStringLiteral("device%1").arg(m_round));
        QVERIFY(QDir().mkpath(m_here));
        QVERIFY(QDir().mkpath(m_device));
        // m_host outlives the single test, so a state set by the previous one is undone here.
        m_host.state = TransferPaneHost::Connected;
        m_transfers = TransferManagerController::create(&m_host);
        m_transfers->setServiceUrl(m_relay.url().toString());
        m_transfers->setQuestionAsker(&m_asker);
        // Both sides of the transfer controller work on the local disk, like the two panels.
        m_transfers->setProviders(std::make_shared<LocalFileSysProvider>(), std::make_shared<LocalFileSysProvider>());
        m_local = std::make_unique<Side>(FilesManagerPanel::Local);
        m_remote = std::make_unique<Side>(FilesManagerPanel::Remote);
        QVERIFY(m_local->start());
        QVERIFY(m_remote->start());
        // Comes last, because it needs both panel controllers and the transfer controller.
        build(true);
    }

    void cleanup()
    {
        // This override does not live in an object that the test drops, so without this call it
        // would carry over to the next test.
        setListingCaseSensitivityForTesting(std::nullopt);
        slowRelay(false);
        // The user of the plain pointers goes first, then what it points to. After
        // ownerGoesDuringQuestion() m_requests is already empty, and reset() then does nothing.
        m_requests.reset();
        m_transfers.reset();
        m_remote.reset();
        m_local.reset();
    }

    void checks_data()
    {
        // One of "download", "upload", "drop" and "dropOnFolder". Both kinds of drop go from the
        // remote panel to the local one.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("destination"); // the entries of the destination folder
        QTest::addColumn<QStringList>("source");      // the entries of the source folder, all selected
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("keepBoth");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("headers");     // every question, in order
        QTest::addColumn<QString>("description");     // of the last question ("": not checked)
        QTest::addColumn<QStringList>("buttons");     // of the last question (empty: not checked)
        QTest::addColumn<QStringList>("queued");
        // In these rows 1 goes with the answer Overwrite, 2 with Keep both and 0 with neither;
        // overwrite is true only together with 1. Both values are expected on every queued row,
        // also for a file that had no conflict.
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("overwrite");

        // Added to a name for makeEntries(): "a.bin" + big is "a.bin=52428801", one byte over the
        // limit.
        const QString big = QStringLiteral("=%1").arg(kLimit + 1);
        const QStringList none;
        QTest::newRow("exactly the limit is queued")
            << "download" << none << QStringList{QStringLiteral("a.bin=%1").arg(kLimit)} << true << true << none
            << none << "" << none << QStringList{"a.bin"} << 0 << false;
        // A single refused item leaves nothing to go on with, so the only button is Ok. The next
        // row has a file left over and offers Proceed and Cancel.
        QTest::newRow("one byte over the limit")
            << "download" << none << QStringList{"a.bin" + big} << true << true << QStringList{"Ok"}
            << QStringList{"Size limit exceeded"} << "File exceeds 50MB limit and won't be transferred"
            << QStringList{"Ok"} << none << 0 << false;
        QTest::newRow("two of three over the limit")
            << "upload" << none << QStringList{"a.bin" + big, "b.bin" + big, "c.txt"} << true << true
            << QStringList{"Proceed"} << QStringList{"Size limit exceeded"}
            << "Some of the files exceed 50MB limit and won't be transferred (count: 2)"
            << QStringList{"Proceed", "Cancel"} << QStringList{"c.txt"} << 0 << false;
        // Two questions in a row: Proceed accepts leaving out both files, and then nothing
        // remains. Description and buttons are those of the second question.
        QTest::newRow("all over the limit")
            << "download" << none << QStringList{"a.bin" + big, "b.bin" + big} << true << true
            << QStringList{"Proceed", "Ok"} << QStringList{"Size limit exceeded", "All skipped"}
            << "Nothing left to transfer as all the items are skipped" << QStringList{"Ok"} << none << 0 << false;
        // "a.txt" and "b.txt" exist already, hence the count of 2. One answer settles both, and
        // "c.txt", which is new, is queued with the same resolution.
        QTest::newRow("keep both for every item")
            << "download" << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt", "c.txt"} << true << true
            << QStringList{"Keep both"} << QStringList{"Already exists on local device"}
            << "Some of the files already exist on local device (count: 2)"
            << QStringList{"Overwrite", "Keep both", "Cancel"} << QStringList{"a.txt", "b.txt", "c.txt"} << 2 << false;
        QTest::newRow("overwrite for every item")
            << "upload" << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt", "c.txt"} << true << true
            << QStringList{"Overwrite"} << QStringList{"Already exists on remote device"}
            << "Some of the files already exist on remote device (count: 2)"
            << QStringList{"Overwrite", "Keep both", "Cancel"} << QStringList{"a.txt", "b.txt", "c.txt"} << 1 << true;
        QTest::newRow("no keep both without the feature")
            << "download" << QStringList{"a.txt"} << QStringList{"a.txt", "b.txt"} << true << false
            << QStringList{"Cancel"} << QStringList{"Already exists on local device"}
            << "Some of the files already exist on local device (count: 1)" << QStringList{"Overwrite", "Cancel"}
            << none << 0 << false;
        // "x" is a file in the destination and a folder in the source, so it alone is counted and
        // left out. Folder "d" meets a folder and is queued without a question.
        QTest::newRow("folder onto a file is a kind clash")
            << "download" << QStringList{"x", "d/"} << QStringList{"x/", "d/", "y.txt"} << true << true
            << QStringList{"Proceed"} << QStringList{"Already exists on local device"}
            << "You cannot overwrite file with a folder, and vice versa.\nItems will be skipped (count: 1)"
            << QStringList{"Proceed", "Cancel"} << QStringList{"d", "y.txt"} << 0 << false;
        // With case ignored, "a.txt" meets the existing "A.txt". The queued row keeps the spelling
        // of the source.
        QTest::newRow("case-only difference, case-insensitive destination")
            << "download" << QStringList{"A.txt"} << QStringList{"a.txt", "b.txt"} << false << true
            << QStringList{"Overwrite"} << QStringList{"Already exists on local device"}
            << "Some of the files already exist on local device (count: 1)" << QStringList{}
            << QStringList{"a.txt", "b.txt"}
            << 1 << true;
        QTest::newRow("case-only difference, case-sensitive destination")
            << "download" << QStringList{"A.txt"} << QStringList{"a.txt", "b.txt"} << true << true << none << none
            << "" << none << QStringList{"a.txt", "b.txt"} << 0 << false;
        QTest::newRow("drop asks first")
            << "drop" << none << QStringList{"a.txt", "b.txt"} << true << true << QStringList{"Cancel"}
            << QStringList{"Transfer with Drag&Drop"} << "Do you want to proceed transfers of 2 item(s)"
            << QStringList{"Proceed", "Cancel"} << none << 0 << false;
        // The local folder holds both names, but the files go into "sub". No conflict question
        // follows, and the resolution stays 0.
        QTest::newRow("drop on a folder row skips the destination check")
            << "dropOnFolder" << QStringList{"sub/", "a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"} << true
            << true << QStringList{"Proceed"} << QStringList{"Transfer with Drag&Drop"} << "" << none
            << QStringList{"a.txt", "b.txt"} << 0 << false;
        // The drop question comes first and the size question second, so two answers are needed.
        // "a.txt" is still queued after both.
        QTest::newRow("drop on a folder row keeps the size limit")
            << "dropOnFolder" << QStringList{"sub/", "a.txt"} << QStringList{"a.txt", "b.bin" + big} << true << true
            << QStringList{"Proceed", "Proceed"} << QStringList{"Transfer with Drag&Drop", "Size limit exceeded"}
            << "Some of the files exceed 50MB limit and won't be transferred (count: 1)" << none
            << QStringList{"a.txt"} << 0 << false;
    }

    void checks()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, destination);
        QFETCH(QStringList, source);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, keepBoth);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, headers);
        QFETCH(QString, description);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, queued);
        QFETCH(int, resolution);
        QFETCH(bool, overwrite);

        // Both kinds of drop count as downloads.
        const bool download = way != "upload";
        Side& target = download ? *m_local : *m_remote;
        Side& from = download ? *m_remote : *m_local;
        const QString targetFolder = download ? m_here : m_device;
        const QString sourceFolder = download ? m_device : m_here;
        // The files must exist before the panels visit their folders, because visit() waits until
        // the rows equal what is on disk.
        QVERIFY(makeEntries(targetFolder, destination));
        QVERIFY(makeEntries(sourceFolder, source));
        build(keepBoth);
        // Set before the visits, so that the listings are made under it and the result does not
        // depend on the file system running the test.
        setListingCaseSensitivityForTesting(caseSensitive);
        target.visit(targetFolder);
        QCOMPARE(target.controller.isCurrentPathCaseSensitive(), caseSensitive);
        from.visit(sourceFolder);
        QStringList names;
        for (const QString& entry : source)
            names << nameOf(entry);
        from.select(names);
        // Catches a row whose names were not all found by select(), before the request is made.
        QCOMPARE(int(from.controller.selectedItems().size()), names.size());

        // The slot returns only after its questions have been answered, so the answers are queued
        // before it is called.
        DialogAnswerer answerer;
        for (const QString& answer : answers)
            answerer.answer(answer);
        answerer.answer("Cancel"); // a question nobody expected must not hang the test
        if (way == "download")
            m_requests->onDownloadButtonClicked();
        else if (way == "upload")
            m_requests->onUploadButtonClicked();
        else
            m_requests->onDragDrop(true, way == "dropOnFolder" ? QStringLiteral("sub") : QString());

        QStringList seen;
        for (const auto& question : answerer.seen()) {
            seen << question.header;
            QCOMPARE(question.title, QString("File Transfer"));
        }
        QCOMPARE(seen, headers);
        // Only the extra Cancel may be left over. None left means that one question too many was
        // asked; more than one means that an expected question never came.
        QCOMPARE(answerer.pendingAnswers(), 1);
        if (!description.isEmpty())
            QCOMPARE(answerer.last().description, description);
        if (!buttons.isEmpty())
            QCOMPARE(answerer.last().buttons, buttons);

        // A drop on a folder row ends one level deeper; every other request ends in the folder the
        // panel shows.
        const QString into = way == "dropOnFolder" ? targetFolder + "/sub" : targetFolder;
        const QList<TransferInfo> rows = queuedRows();
        QStringList queuedNames;
        for (const TransferInfo& row : rows) {
            queuedNames << row.file.name;
            QCOMPARE(row.type, download ? TransferType::Download : TransferType::Upload);
            QCOMPARE(row.destinationPath, into + "/" + row.file.name);
            QCOMPARE(row.destinationFolder, into);
            QCOMPARE(row.sourcePath, sourceFolder + "/" + row.file.name);
            QCOMPARE(row.sourceFolder, sourceFolder);
            QCOMPARE(row.conflictResolution, resolution);
            QCOMPARE(row.overwrite, overwrite);
        }
        // queuedRows() sorts by name, so the lists in the table have to be in name order too.
        QCOMPARE(queuedNames, queued);
    }

    // A single item still unfinished in the queue is asked about; Add
    // queues it again. Inside a request of several it goes without a question.
    void duplicateInQueue_data()
    {
        QTest::addColumn<QString>("answer");
        // Rows in the queue after the second request: the first one plus the repeated one for Add,
        // only the first for Cancel.
        QTest::addColumn<int>("rows");
        QTest::newRow("add") << "Add" << 2;
        QTest::newRow("cancel") << "Cancel" << 1;
    }

    void duplicateInQueue()
    {
        QFETCH(QString, answer);
        QFETCH(int, rows);
        QVERIFY(makeEntries(m_device, {QStringLiteral("a.bin=%1").arg(8 * 1024 * 1024), "b.txt"}));
        m_local->visit(m_here);
        m_remote->visit(m_device);
        m_remote->select({"a.bin"});
        // Must come before the first request, since the question is only asked while "a.bin" is
        // unfinished.
        slowRelay(true);
        DialogAnswerer answerer;
        answerer.answer(answer);
        answerer.answer("Cancel"); // a question nobody expected must not hang the test
        m_requests->onDownloadButtonClicked();
        QCOMPARE(queuedRows().size(), 1);
        QVERIFY(answerer.seen().isEmpty());
        // Confirms that the first transfer is still running. Had it finished, the second request
        // would have no reason to ask, and the checks below would fail for a misleading cause.
        QVERIFY(m_transfers->amongUnfinished(TransferType::Download, m_device + "/a.bin", m_here + "/a.bin"));

        m_requests->onDownloadButtonClicked();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.last().header, QString("Item already in the queue."));
        QCOMPARE(answerer.last().buttons, (QStringList{"Add", "Cancel"}));
        QCOMPARE(answerer.last().fromPath, m_device + "/a.bin");
        QCOMPARE(answerer.last().toPath, m_here + "/a.bin");
        QCOMPARE(queuedRows().size(), rows);

        m_remote->select({"a.bin", "b.txt"});
        m_requests->onDownloadButtonClicked();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.pendingAnswers(), 1);
        // Both items add a row, the repeated "a.bin" included: 2 + 2 = 4 after Add and 1 + 2 = 3
        // after Cancel.
        QCOMPARE(queuedRows().size(), rows + 2);
    }

    // Names that would lead outside the destination folder are skipped
    // without a question, named in one warning line.
    void unusableNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("refused"); // as the log line shows them
        const QString nul = QStringLiteral("x") + QChar(0) + QStringLiteral("y");
        QTest::newRow("among usable ones") << QStringList{"..", "ok.txt", "../up.txt", "."} << QStringList{"ok.txt"}
                                           << QStringList{"..", "../up.txt", "."};
        QTest::newRow("single parent") << QStringList{".."} << QStringList{} << QStringList{".."};
        QTest::newRow("single with separator") << QStringList{"a/b"} << QStringList{} << QStringList{"a/b"};
        QTest::newRow("all unusable") << QStringList{"", "sub/../../x", nul} << QStringList{}
                                      << QStringList{"\"\"", "sub/../../x", "x\\u0000y"};
    }

    void unusableNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, queued);
        QFETCH(QStringList, refused);
        m_local->visit(m_here);
        m_remote->visit(m_device);
        // The entries go straight to doStartTransfer(), because a real folder could not list names
        // such as "a/b".
        std::deque<File> items;
        for (const QString& name : names)
            items.push_back(entryNamed(name));

        // Has to exist before the request, or the warning would be missed.
        LogCapture log;
        DialogAnswerer answerer;
        // Needed only by the rows in which nothing is left to transfer. The mixed row asks nothing
        // and leaves it unused.
        answerer.answer("Ok");
        m_requests->doStartTransfer(true, m_local->controller.getModel(), m_remote->controller.getModel(), m_here,
                                    m_device, items, false);
        QStringList queuedNames;
        for (const TransferInfo& row : queuedRows()) {
            queuedNames << row.file.name;
            // The slash at the end matters: without it a path in "here10" would also pass for one
            // in "here1".
            QVERIFY(row.destinationPath.startsWith(m_here + "/"));
        }
        QCOMPARE(queuedNames, queued);
        if (queued.isEmpty()) {
            QCOMPARE(answerer.seen().size(), 1);
            QCOMPARE(answerer.last().header, QString("All skipped"));
        } else {
            QVERIFY(answerer.seen().isEmpty());
        }
        // One line for the whole request, however many names it refuses.
        QCOMPARE(log.count("skips items"), 1);
        const QString line = log.lines().filter("skips items").value(0);
        for (const QString& name : refused)
            QVERIFY2(line.contains(name), qPrintable(line));
        // "ok.txt" is queued without a source file behind it, so the folder must be empty in that
        // row as well.
        QVERIFY(QDir(m_here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // Copy on one panel, paste on the other: one question each time, and
    // the same copy pasted twice.
    void copyAndPaste()
    {
        QVERIFY(makeEntries(m_here, {"a.txt", "b.txt"}));
        m_local->visit(m_here);
        m_remote->visit(m_device);
        m_local->select({"a.txt"});
        DialogAnswerer answerer;
        m_requests->onFilesCopy(true);
        QCOMPARE(m_requests->clipboard().items.size(), size_t(1));
        QCOMPARE(m_requests->clipboard().sourceFolder, m_here);
        m_local->select({"a.txt", "b.txt"}); // the copy keeps what was selected then

        // The next call opens no question, so this answer is still waiting when the paste after it
        // asks.
        answerer.answer("Cancel");
        m_requests->onFilesPaste(true); // onto the panel it came from: nothing
        QVERIFY(answerer.seen().isEmpty());
        m_requests->onFilesPaste(false);
        answerer.answer("Proceed");
        m_requests->onFilesPaste(false);
        // The pasted file arrives, and the remote panel lists it after the
        // pane's update report.
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_transfers->amongUnfinished(TransferType::Upload, m_here + "/a.txt", m_device + "/a.txt"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_remote->listed(), QStringList{"a.txt"}, kWaitMs);
        answerer.answer("Proceed");
        m_requests->onFilesPaste(false);
        // One question for the cancelled paste and one for each of the two that went ahead. The
        // last finds "a.txt" already in the destination and still asks only whether to paste.
        QCOMPARE(answerer.seen().size(), 3);
        for (const auto& question : answerer.seen()) {
            QCOMPARE(question.header, QString("Transfer with Copy&Paste"));
            QCOMPARE(question.description, QString("Do you want to paste 1 item(s) to this location?"));
            QCOMPARE(question.fromPath, m_here);
            QCOMPARE(question.toPath, m_device);
        }
        const QList<TransferInfo> rows = queuedRows();
        // Three pastes on the remote panel, but the cancelled one left no row.
        QCOMPARE(rows.size(), 2);
        for (const TransferInfo& row : rows) {
            QCOMPARE(row.type, TransferType::Upload);
            QCOMPARE(row.destinationPath, m_device + "/a.txt");
        }

        // A copy from the remote panel replaces the buffer.
        m_remote->select({"a.txt"});
        m_requests->onFilesCopy(false);
        QVERIFY(!m_requests->clipboard().fromLocal);
        answerer.answer("Cancel");
        // The buffer now comes from the remote panel, so a paste there is a paste onto its own
        // origin. Nothing is asked, the count stays at 3 and the Cancel is not used.
        m_requests->onFilesPaste(false);
        QCOMPARE(answerer.seen().size(), 3);
    }

    // While the session cannot carry a transfer, a drop or a paste is
    // refused with the state the window shows; nothing is queued.
    void refusedWhileNotConnected_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        // Six states for each of the two ways make twelve rows. addRow() builds the name from a
        // format, which keeps the names apart.
        for (const char* way : {"drop", "paste"}) {
            QTest::addRow("%s, suspended", way) << way << 5 << "File Transfer session is suspended";
            QTest::addRow("%s, suspending", way) << way << 4 << "Suspending File Transfer session...";
            QTest::addRow("%s, resuming", way) << way << 6 << "Resuming File Transfer session...";
            QTest::addRow("%s, approving", way) << way << 2 << "Waiting for approval...";
            QTest::addRow("%s, failed", way) << way << 7 << "Disconnected";
            QTest::addRow("%s, closed", way) << way << 0 << "Disconnected";
        }
    }

    void refusedWhileNotConnected()
    {
        QFETCH(QString, way);
        QFETCH(int, state);
        QFETCH(QString, text);
        QVERIFY(makeEntries(m_here, {"a.txt"}));
        m_local->visit(m_here);
        m_remote->visit(m_device);
        m_local->select({"a.txt"});
        // Copied while the state is still Connected, so the refusal below belongs to the paste and
        // not to the copy. A drop makes no use of the copy.
        m_requests->onFilesCopy(true);
        m_host.state = state;
        DialogAnswerer answerer;
        answerer.answer("Ok");
        if (way == "drop")
            m_requests->onDragDrop(false, QString());
        else
            m_requests->onFilesPaste(false);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.last().description, text);
        QCOMPARE(answerer.last().buttons, QStringList{"Ok"});
        // The buttons are off in these states; their slots refuse too.
        answerer.answer("Ok");
        m_requests->onUploadButtonClicked();
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.last().description, text);
        QVERIFY(queuedRows().isEmpty());
    }

    // A side still loading has no folder: nothing goes to an empty path.
    void nothingGoesWhileASideHasNoFolder()
    {
        QVERIFY(makeEntries(m_here, {"a.txt", "b.txt"}));
        m_local->visit(m_here);
        // start() is not called, so this panel has no current path. It gets a TransferRequests of
        // its own and leaves m_requests as it is.
        Side loading(FilesManagerPanel::Remote); // never listed
        TransferRequests requests(&m_local->controller, &loading.controller, m_transfers.get(), features(true),
                                  &m_host, nullptr);
        DialogAnswerer answerer;
        answerer.answer("Ok"); // none is expected; a wrong one must not hang the test
        answerer.answer("Ok");
        // One item and several items are treated differently, as duplicateInQueue() shows, so both
        // sizes are tried.
        for (const QStringList& names : {QStringList{"a.txt"}, QStringList{"a.txt", "b.txt"}}) {
            m_local->select(names);
            requests.onUploadButtonClicked();
        }
        // Gives a dialog or a queue entry that comes late the time to appear before both are
        // checked to be absent.
        QTest::qWait(50);
        QVERIFY(answerer.seen().isEmpty());
        QVERIFY(queuedRows().isEmpty());
    }

    // The window may go while a question is open: the request ends there.
    void ownerGoesDuringQuestion()
    {
        QVERIFY(makeEntries(m_device, {"a.txt", "b.txt"}));
        m_local->visit(m_here);
        m_remote->visit(m_device);
        m_remote->select({"a.txt", "b.txt"});
        // The question blocks inside onDragDrop() while it is open, so only something driven by
        // the event loop, like this timer, can act in the meantime.
        QTimer closer;
        closer.setInterval(10);
        bool closed = false;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                // Destroys the object whose onDragDrop() is still on the call stack. Once the
                // dialog returns, that call must not use its members any more.
                m_requests.reset();
                closed = true;
                // The click is queued and so runs after this handler has returned. Choosing
                // Proceed is the harder case: even then no transfer may be queued once the owner
                // is gone.
                for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                    if (button->text() == QLatin1String("Proceed"))
                        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                closer.stop();
            }
        });
        closer.start();
        m_requests->onDragDrop(true, QString());
        // Shows that a question did open. Without one, the empty queue would prove nothing.
        QVERIFY(closed);
        QVERIFY(queuedRows().isEmpty());
    }

    // The pane's reports refresh the panel that shows the folder; the
    // remote one only while connected.
    void refreshes_data()
    {
        QTest::addColumn<bool>("target");
        // Cast to TransferType in refreshes(): 0 is a download and 1 an upload.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("localFolder"); // the report names the local panel's folder
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("refreshed");
        // An upload has its target on the remote panel and its source on the local one; a download
        // is the other way round. State 3 is the connected one, which a refresh of the remote
        // panel needs.
        QTest::newRow("upload target, connected") << true << 1 << false << 3 << "remote";
        QTest::newRow("upload target, suspended") << true << 1 << false << 5 << "";
        QTest::newRow("download target, suspended") << true << 0 << true << 5 << "local";
        // The target of a download is the local panel, but the report names the remote panel's
        // folder. The paths differ, so nothing is refreshed.
        QTest::newRow("download target, other folder") << true << 0 << false << 3 << "";
        QTest::newRow("upload source, approving") << false << 1 << true << 2 << "local";
        QTest::newRow("download source, connected") << false << 0 << false << 3 << "remote";
        QTest::newRow("download source, approving") << false << 0 << false << 2 << "";
    }

    void refreshes()
    {
        QFETCH(bool, target);
        QFETCH(int, type);
        QFETCH(bool, localFolder);
        QFETCH(int, state);
        QFETCH(QString, refreshed);
        m_local->visit(m_here);
        m_remote->visit(m_device);
        // Nothing before the remote panel exists.
        TransferRequests early(&m_local->controller, nullptr, m_transfers.get(), features(true), &m_host, nullptr);
        // The id changes when a panel asks for a listing. Comparing it before and after tells
        // whether a refresh began, without waiting for its result.
        const quint64 idle = m_local->controller.lastRequestId();
        early.onTargetUpdateRequired(TransferType::Download, m_here);
        early.onSourceUpdateRequired(TransferType::Upload, m_here);
        QCOMPARE(m_local->controller.lastRequestId(), idle);

        m_host.state = state;
        const quint64 local = m_local->controller.lastRequestId();
        const quint64 remote = m_remote->controller.lastRequestId();
        const QString folder = localFolder ? m_here : m_device;
        // The signals reach m_requests through the connections made in build(). Everything lives
        // in one thread, so the slots have run by the time emit returns and the ids can be
        // compared at once.
        if (target)
            emit m_transfers->sigTargetUpdateRequired(TransferType(type), folder);
        else
            emit m_transfers->sigSourceUpdateRequired(TransferType(type), folder);
        // Both panels are checked in each row, so refreshing the wrong one, or both, fails as
        // well.
        QCOMPARE(m_local->controller.lastRequestId() != local, refreshed == "local");
        QCOMPARE(m_remote->controller.lastRequestId() != remote, refreshed == "remote");
    }
};

KV_TEST_MAIN(TestTransferRequests)
#include "tst_transferrequests.moc"
