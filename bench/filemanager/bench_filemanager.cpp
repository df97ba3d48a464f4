// Times the file panel with 100,000 entries, each step beside a baseline in
// the same run, and prints the ratio ours/baseline at the end:
//   - loading and sorting the records, then re-sorting by Size, Type and Name
//     descending, against a QStandardItemModel with the same three display
//     columns under a QSortFilterProxyModel;
//   - listing a temporary folder of 100,000 files through
//     LocalFileSysProvider, the panel controller and the sorting model,
//     against QFileSystemModel::setRootPath until the folder is loaded and
//     sorted by name;
//   - re-listing the folder (answered from memory) with 1,000 selected names
//     restored, then selecting all, against reloading the baseline model and
//     selecting the same rows and then all rows, one QItemSelection each;
//   - removing 50,000 alternating rows with removeMultipleItems, against a
//     reset of the model to the same size;
//   - opening that folder of 100,000 entries in the remote panel over the
//     real road (the console's remote-file session, prosody on loopback and
//     the host program kv_hostpeer sharing the folder) until it is shown
//     whole and sorted, against `ls -l` of the folder, round by round in
//     turn; printed as the median of the rounds with min-max.
// Usage: bench_filemanager [--quick] [benchmark options]
// --quick: 5,000 entries, each case once.

#include "bench/support/Figures.h"
#include "bench/support/GoogleQuick.h"
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/tests/HostPeerConsole.h"
#include "testsupport/tests/HostPeerRun.h"
#include "widgets/toolkit/UsefulUtilities.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>
#include <random>

#include <fcntl.h>
#include <unistd.h>

using namespace remote::filesys;

namespace {

// Set during static initialisation, before main runs. Other code relies on it being even, since
// half the rows are removed, and a multiple of kSelected, since the selected rows are spaced
// evenly. It must also stay above kFolders, or no files are made; the quick size gives 1,000
// folders and 4,000 files.
const int kEntries = bench::quick() ? 5000 : 100000;
constexpr int kFolders = 1000;
constexpr int kSelected = 1000;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The test follows the enum's numeric order, in which only QtDebugMsg lies below QtWarningMsg,
    // so only debug messages are dropped.
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// 1,000 folders and 99,000 files of mixed names, cases and sizes, shuffled.
const FileList& records()
{
    // Built once, on the first call, and then shared by reference. The fixed seed gives ours and
    // the baseline the same names, sizes and order.
    static const FileList list = [] {
        FileList made;
        std::mt19937_64 random(42);
        const char* const stems[] = {"Report", "photo", "Notes", "backup", "INVOICE", "draft", "Music", "log"};
        const char* const kinds[] = {".TXT", ".jpg", ".md", ".tar.gz", ".PDF", ".mp3", ".log", ""};
        for (int i = 0; i < kEntries; ++i) {
            File file;
            const size_t stem = random() % 8;
            if (i < kFolders) {
                // A folder name comes from a random number alone, so two records can draw the same
                // one. File names below carry the index i and stay distinct.
                file.name = QStringLiteral("%1 folder %2").arg(QLatin1String(stems[stem])).arg(random() % 100000);
                file.flags = File::FLAG_DIRECTORY;
            } else {
                file.name = QStringLiteral("%1_%2%3").arg(QLatin1String(stems[stem])).arg(i).arg(QLatin1String(kinds[random() % 8]));
                // The exponent is drawn first, from 10 to 33, so sizes spread over many
                // magnitudes, from below 1 KiB up to just under 8 GiB, instead of crowding near
                // the top. The shift passes 31 bits, hence the qint64 operand.
                file.size = qint64(random() % (qint64(1) << (10 + random() % 24)));
            }
            made.push_back(file);
        }
        // The loop makes the folders first; without the shuffle a folders-first sort would find
        // part of its work done.
        std::shuffle(made.begin(), made.end(), random);
        return made;
    }();
    return list;
}

// ---- Load and sort ---------------------------------------------------------------

void fillBaseline(QStandardItemModel& model)
{
    // Deletes the items of the previous fill, which the model has owned since appendRow, and drops
    // the columns too, so the column count is set again.
    model.clear();
    model.setColumnCount(3);
    for (const File& file : records()) {
        QList<QStandardItem*> row;
        // All three cells hold display text. The baseline's sort by Size therefore compares
        // formatted strings, not byte counts.
        row << new QStandardItem(file.name)
            << new QStandardItem(file.isDir() ? QString() : UsefulUtilities::toHumanUsualView(file.size, false))
            << new QStandardItem(file.isDir() ? QStringLiteral("Dir") : QStringLiteral("File"));
        model.appendRow(row);
    }
}

void BM_Ours_LoadAndSort(benchmark::State& state)
{
    FileExplorerDataModel model;
    FileExplorerFilterModel proxy(&model);
    // Model and proxy outlive the loop, so from the second iteration on the time includes
    // replacing the previous listing, as it does in the baseline.
    for (auto _ : state) {
        model.setFilesData(records(), false);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}

void BM_Base_LoadAndSort(benchmark::State& state)
{
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Sorting is asked for while the model is still empty. The proxy remembers the column and
    // applies it to rows that arrive later, so the loop needs no sort call of its own.
    proxy.sort(0, Qt::AscendingOrder);
    for (auto _ : state) {
        fillBaseline(model);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}

// Shared by both sides, so they time the same steps; a proxy needs only sort() and index(). The
// arguments are the column and the numeric Qt::SortOrder, 0 for ascending and 1 for descending.
template <typename Proxy>
void resort(benchmark::State& state, Proxy& proxy)
{
    const int column = int(state.range(0));
    const auto order = Qt::SortOrder(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        // Moves the proxy to another column, untimed, so that the timed sort never finds its own
        // order in place. For (1, 0) it sorts by column 0 and then times column 1; for (0, 1) it
        // sorts by column 2 and then times column 0 descending.
        proxy.sort(column == 0 ? 2 : 0, Qt::AscendingOrder);
        state.ResumeTiming();
        proxy.sort(column, order);
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
}

void BM_Ours_Resort(benchmark::State& state)
{
    FileExplorerDataModel model;
    FileExplorerFilterModel proxy(&model);
    model.setFilesData(records(), false);
    resort(state, proxy);
}

void BM_Base_Resort(benchmark::State& state)
{
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    fillBaseline(model);
    resort(state, proxy);
}

// ---- Listing a folder ------------------------------------------------------------

struct BigFolder
{
    BigFolder()
    {
        // /dev/shm is held in memory, which keeps disk speed out of the listing times.
        const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/bench_filemanager-XXXXXX")
                                                       : QDir::tempPath() + "/bench_filemanager-XXXXXX";
        dir = std::make_unique<QTemporaryDir>(base);
        QDir(dir->path()).mkdir("big");
        QDir(dir->path()).mkdir("empty");
        // Canonical paths matter because later waits compare them as strings with the paths the
        // controller and QFileSystemModel report; a symlink in the temporary path would make them
        // differ. The folders must exist by now, as canonicalFilePath() is empty for a missing
        // path.
        big = QFileInfo(dir->filePath("big")).canonicalFilePath();
        empty = QFileInfo(dir->filePath("empty")).canonicalFilePath();
        for (const File& file : records()) {
            const QByteArray path = QFile::encodeName(big + '/' + file.name);
            if (file.isDir()) {
                QDir().mkdir(big + '/' + file.name);
                continue;
            }
            // Only the name is made: the files stay empty and the record's size is not used on
            // disk. A file that cannot be created is passed over and is then absent from the count
            // below.
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        // Counted from the disk instead of taken from kEntries, because a repeated folder name
        // gives one folder for two records, and failed creations leave gaps. The listing cases
        // check their row counts against this number.
        entries = int(QDir(big).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size());
    }
    std::unique_ptr<QTemporaryDir> dir;
    QString big;
    QString empty;
    int entries = 0;
};

// Made on first use, so a run limited to the in-memory cases never creates the tree. Creating it
// is slow, so the cases call this before their timed loops. The static's QTemporaryDir removes the
// tree at exit.
BigFolder& bigFolder()
{
    static BigFolder folder;
    return folder;
}

// Spins the event loop on this thread, so queued answers are delivered while waiting. The
// condition is evaluated over and over and must be cheap and free of side effects. A timeout gives
// false and no error, so a caller has to check the outcome itself.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct LocalPanel
{
    LocalPanel()
        : panel(FilesManagerPanel::Local, QString())
        , controller(std::make_shared<LocalFileSysProvider>(), std::make_shared<testsupport::ScriptedSysInfoProvider>(),
                     &panel)
    {
        panel.resize(600, 500);
        // The spy is connected before fetching starts, so a signal emitted during
        // initiateFetching() itself is caught as well.
        QSignalSpy valid(&controller, &FilePanelController::sigPathValid);
        controller.initiateFetching();
        waitFor([&] { return !valid.isEmpty(); });
    }
    // Navigates through the panel's own signal. The path is checked along with isWaiting(), so
    // that a controller idling in the old folder does not end the wait.
    void go(const QString& path)
    {
        emit panel.sigGoToPath(path);
        waitFor([&] { return controller.currentPath() == path && !controller.isWaiting(); });
    }
    // The panel is declared first because the controller is constructed with a pointer to it;
    // destruction then runs in reverse, controller before panel.
    FilesManagerPanel panel;
    FilePanelController controller;
};

void BM_Ours_ListFolder(benchmark::State& state)
{
    BigFolder& folder = bigFolder();
    LocalPanel local;
    for (auto _ : state) {
        state.PauseTiming();
        // Leaves the big folder, untimed, so that each timed step is a real change of folder and
        // not a repeat of the current path.
        local.go(folder.empty);
        state.ResumeTiming();
        local.go(folder.big);
        // A listing shown through the controller has one row more than the folder has entries.
        if (local.controller.getModel()->rowCount() != folder.entries + 1)
            state.SkipWithError("listing incomplete");
    }
}

void BM_Base_ListFolder(benchmark::State& state)
{
    BigFolder& folder = bigFolder();
    for (auto _ : state) {
        // A new model for each iteration, since QFileSystemModel keeps what it has already
        // gathered and a second setRootPath would find it there.
        QFileSystemModel model;
        model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        model.sort(0, Qt::AscendingOrder);
        bool loaded = false;
        // The signal can name other directories too, so only the big folder's own path counts, and
        // the flag stays set once it has been seen.
        QObject::connect(&model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
            loaded = loaded || path == folder.big;
        });
        const QModelIndex root = model.setRootPath(folder.big);
        // Both conditions are needed: the signal tells that gathering ended, the row count that
        // the rows have reached the model. No extra row is expected here, as the filter leaves out
        // "." and "..".
        waitFor([&] { return loaded && model.rowCount(root) == folder.entries; });
        if (model.rowCount(root) != folder.entries)
            state.SkipWithError("listing incomplete");
        state.PauseTiming();
        // The model's gatherer thread ends with the model.
        state.ResumeTiming();
    }
}

// ---- Re-listing with a selection -------------------------------------------------

std::vector<int> selectedRows()
{
    std::vector<int> rows;
    for (int i = 0; i < kSelected; ++i)
        rows.push_back(1 + i * (kEntries / kSelected));
    return rows;
}

void BM_Ours_RelistRestoreSelectAll(benchmark::State& state)
{
    // The scripted provider keeps the callbacks it is given and the benchmark answers them by
    // hand, so no file system time enters the measurement.
    auto files = std::make_shared<testsupport::ScriptedFileSysProvider>();
    auto info = std::make_shared<testsupport::ScriptedSysInfoProvider>();
    info->immediate = true;
    FilesManagerPanel panel(FilesManagerPanel::Local, QString());
    panel.resize(600, 500);
    FilePanelController controller(files, info, &panel);
    controller.initiateFetching();
    // The controller asks for volumes first and for files only after that answer, so the root
    // volume is supplied here and the file request awaited before any listing can be given.
    Volume root;
    root.name = "/";
    root.flags = Volume::VOLUME_ROOT;
    root.separator = "/";
    (*files->callback<VolumeListResult>("fetchVolumes"))({VolumeList{root}, Error()});
    waitFor([&] { return bool(files->callback<FileListResult>("fetchFiles")); });
    FileListResponse listing;
    listing.path = "/big";
    listing.separator = "/";
    listing.list = records();
    emit panel.sigGoToPath("/big");
    (*files->callback<FileListResult>("fetchFiles"))({listing, Error()});
    auto* view = panel.findChild<QAbstractItemView*>("filesView");
    QList<QModelIndex> chosen;
    for (int row : selectedRows())
        chosen << controller.getFilterModel()->index(row, 0);
    for (auto _ : state) {
        state.PauseTiming();
        view->selectionModel()->clearSelection();
        panel.setSelection(chosen);
        // Issues a new file request, whose callback is then taken, still untimed. The clock covers
        // only delivering the answer, which restores the selection, and selecting all.
        controller.refresh();
        const FileListCallback answer = files->callback<FileListResult>("fetchFiles");
        state.ResumeTiming();
        (*answer)({listing, Error()});
        panel.selectAll();
        state.PauseTiming();
        if (panel.selectedRows().size() != kEntries + 1)
            state.SkipWithError("selection incomplete");
        state.ResumeTiming();
    }
}

void BM_Base_RelistRestoreSelectAll(benchmark::State& state)
{
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0, Qt::AscendingOrder);
    QTableView view;
    view.setModel(&proxy);
    view.resize(600, 500);
    for (auto _ : state) {
        state.PauseTiming();
        view.selectionModel()->clearSelection();
        state.ResumeTiming();
        // Refilling clears the model and with it the view's selection, so the indexes used below
        // must be taken after this call.
        fillBaseline(model);
        QItemSelection some;
        // Each row adds a range of its own, three columns wide. The 1,000 ranges go to the view in
        // one select() call, whereas all rows below need just one range between two corners.
        for (int row : selectedRows())
            some.select(proxy.index(row, 0), proxy.index(row, 2));
        view.selectionModel()->select(some, QItemSelectionModel::Select);
        const QItemSelection all(proxy.index(0, 0), proxy.index(proxy.rowCount() - 1, 2));
        view.selectionModel()->select(all, QItemSelectionModel::Select);
        benchmark::DoNotOptimize(view.selectionModel()->hasSelection());
    }
}

// ---- Removing many rows ----------------------------------------------------------

std::unordered_set<QString> alternateNames()
{
    // Takes the even positions of the shuffled list and survivors() the odd ones, so the two split
    // the records and no two neighbouring records are both removed.
    std::unordered_set<QString> names;
    for (size_t i = 0; i < records().size(); i += 2)
        names.insert(records()[i].name);
    return names;
}

FileList survivors()
{
    FileList kept;
    for (size_t i = 1; i < records().size(); i += 2)
        kept.push_back(records()[i]);
    return kept;
}

void BM_Ours_RemoveAlternateRows(benchmark::State& state)
{
    const auto names = alternateNames();
    FileExplorerDataModel model;
    std::unique_ptr<FileExplorerFilterModel> proxy;
    if (state.range(0))
        proxy = std::make_unique<FileExplorerFilterModel>(&model);
    for (auto _ : state) {
        state.PauseTiming();
        // Removal uses up the rows, so the model is refilled before each timed call.
        model.setFilesData(records(), true);
        state.ResumeTiming();
        model.removeMultipleItems(names);
        // 50,000 rows remain of 100,000, or 2,500 of 5,000. Filled directly like this, the model
        // is expected to have no extra row. The check also relies on no removed name belonging to
        // a surviving record.
        if (model.rowCount() != kEntries / 2)
            state.SkipWithError("wrong row count");
    }
}

void BM_Base_ResetToSameSize(benchmark::State& state)
{
    // Prepared before the loop, so the baseline times only the reset and not the choice of rows.
    const FileList kept = survivors();
    FileExplorerDataModel model;
    std::unique_ptr<FileExplorerFilterModel> proxy;
    if (state.range(0))
        proxy = std::make_unique<FileExplorerFilterModel>(&model);
    for (auto _ : state) {
        state.PauseTiming();
        model.setFilesData(records(), true);
        state.ResumeTiming();
        model.setFilesData(kept, true);
    }
}

// ---- Opening the folder in the remote panel --------------------------------------

// Each round's milliseconds, and what the panel showed when it did not show
// the folder whole.
struct RemoteRounds
{
    // Entry i of both lists comes from the same round, which is what lets ratios be taken round by
    // round.
    std::vector<double> panel;
    std::vector<double> ls;
    QString failure;
};

// Static, because the reporter prints the rounds after the benchmark function has returned.
RemoteRounds& remoteRounds()
{
    static RemoteRounds rounds;
    return rounds;
}

// Times the whole process from start to exit, with its output discarded. Returns -1 if ls cannot
// start, runs past two minutes or exits with an error.
double lsMilliseconds(const QString& folder)
{
    QProcess ls;
    ls.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    ls.start(QStringLiteral("ls"), {QStringLiteral("-l"), folder});
    if (!ls.waitForFinished(120000) || ls.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_Ours_OpenRemoteFolder(benchmark::State& state)
{
    BigFolder& folder = bigFolder();
    const QString password = QStringLiteral("pw-device");
    const QString jobToken = QStringLiteral("job-token-0123456789");
    testsupport::ProsodyServer server;
    // The chain stops at the first failure, so accounts are added only to a server that is
    // running.
    if (!testsupport::ProsodyServer::isAvailable() || !server.start()
        || !server.addAccount(QStringLiteral("console"), QStringLiteral("pw-console"))
        || !server.addAccount(QStringLiteral("device.acme"), password)) {
        state.SkipWithError("prosody did not start");
        return;
    }
    HostPeerRun host(server, password, jobToken);
    HostPeerConsole console(server);
    // The host shares the parent folder, so that both the big and the empty folder can be reached
    // through it.
    if (!host.start({QStringLiteral("--files-root"), folder.dir->path()}, 60000)
        || !console.signIn(QStringLiteral("console"), QStringLiteral("pw-console"), 60000)) {
        state.SkipWithError("the host program or the console did not sign in");
        return;
    }
    const auto session = console.openFiles(host.jid(), jobToken, 60000);
    if (!session) {
        state.SkipWithError("no remote-file session");
        return;
    }
    auto info = std::make_shared<testsupport::ScriptedSysInfoProvider>();
    info->immediate = true;
    FilesManagerPanel panel(FilesManagerPanel::Remote, QStringLiteral("device-1"));
    panel.resize(600, 500);
    // isVisible() is false for a child of a hidden window, so without this the overlay's text
    // could never be reported as the cause of a failure.
    panel.show();
    FilePanelController controller(session->getProvider<FileSysProvider>(), info, &panel);
    controller.initiateFetching();
    waitFor([&] { return !controller.currentPath().isEmpty() && !controller.isWaiting(); });
    // Waits only for the controller to become idle. If opening fails, the round ends at once
    // instead of at the timeout, and the path check below finds it.
    const auto go = [&](const QString& path) {
        emit panel.sigGoToPath(path);
        waitFor([&] { return !controller.isWaiting(); });
    };
    const auto* overlay = panel.findChild<QLabel*>(QStringLiteral("text"));
    RemoteRounds& rounds = remoteRounds();
    int round = 0;
    for (auto _ : state) {
        go(folder.empty);
        double panelMs = 0;
        double lsMs = 0;
        bench::inTurn(
            round++,
            [&] {
                QElapsedTimer clock;
                clock.start();
                go(folder.big);
                panelMs = double(clock.nsecsElapsed()) / 1e6;
            },
            [&] { lsMs = lsMilliseconds(folder.big); });
        // The library expects seconds: 850 ms is passed as 0.85. With UseManualTime this is the
        // only time reported, so going to the empty folder, ls and the order check stay out of it.
        state.SetIterationTime(panelMs / 1000);
        rounds.panel.push_back(panelMs);
        rounds.ls.push_back(lsMs);
        const FileExplorerFilterModel* sorted = controller.getFilterModel();
        const bool whole = controller.currentPath() == folder.big && sorted->rowCount() == folder.entries + 1;
        if (!whole) {
            rounds.failure = overlay && overlay->isVisible() ? overlay->text() : QStringLiteral("listing incomplete");
        } else {
            // Starts at 2 to compare rows 1 and 2 first, leaving out the extra row 0. A pair is
            // wrong when the lower row sorts before the upper one. The loop stops at the first
            // such pair, and is skipped once a round has failed.
            for (int row = 2; row < sorted->rowCount() && rounds.failure.isEmpty(); ++row) {
                const File& above = sorted->dataModel()->getFileByIndex(sorted->mapToSource(sorted->index(row - 1, 0)));
                const File& here = sorted->dataModel()->getFileByIndex(sorted->mapToSource(sorted->index(row, 0)));
                if (sorted->compareByName(here, above))
                    rounds.failure = QStringLiteral("not sorted at row %1").arg(row);
            }
        }
    }
    if (!rounds.failure.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("the panel showed: ") + rounds.failure));
}

void printRemoteRounds()
{
    const RemoteRounds& rounds = remoteRounds();
    // Nothing was measured if the case was filtered out or its setup failed; returning here also
    // avoids creating the big folder just to print its size.
    if (rounds.panel.empty())
        return;
    const bench::Spread panel = bench::spreadOf(rounds.panel);
    const bench::Spread ls = bench::spreadOf(rounds.ls);
    // Spread of the rounds' own ratios, not the ratio of the two medians. Panel times 200, 300,
    // 400 against ls times 100, 100, 400 give 2, 3 and 1, so a median of 2, where the medians
    // alone would give 3.
    const bench::Spread ratio = bench::spreadOf(bench::ratios(rounds.panel, rounds.ls));
    std::printf("\nremote panel, folder of %d entries, %zu rounds: panel %.1f [%.1f-%.1f] ms, ls -l %.1f [%.1f-%.1f] ms, "
                "ratio %.2f [%.2f-%.2f]%s%s\n",
                bigFolder().entries, rounds.panel.size(), panel.median, panel.min, panel.max, ls.median, ls.min, ls.max,
                ratio.median, ratio.min, ratio.max, rounds.failure.isEmpty() ? "" : ", shown: ",
                qPrintable(rounds.failure));
}

// ---- Ratios ----------------------------------------------------------------------

// Keeps each run's time per iteration and prints ours/baseline pairs at the end.
class RatioReporter : public bench::CheckedReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Failed runs are not stored, so their pair is missing from the final table. The time kept
        // is per iteration in the case's unit, milliseconds for every case here.
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        CheckedReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRemoteRounds();
        std::printf("\n%-44s %12s %12s %8s\n", "step (ms)", "ours", "baseline", "ratio");
        for (const auto& [name, ours] : times) {
            if (name.rfind("BM_Ours_", 0) != 0)
                continue;
            // Both prefixes have 8 characters. The rest of the name carries the arguments and
            // iteration count, so BM_Ours_Resort/1/0/iterations:5 looks for
            // BM_Base_Resort/1/0/iterations:5.
            std::string base = "BM_Base_" + name.substr(8);
            const auto replace = [&base](const std::string& from, const std::string& to) {
                const size_t at = base.find(from);
                if (at != std::string::npos)
                    base.replace(at, from.size(), to);
            };
            // The one pair whose two sides have different names; the arguments after the name are
            // kept.
            replace("RemoveAlternateRows", "ResetToSameSize");
            const auto found = times.find(base);
            // The remote case has no BM_Base_ partner and is left out here; printRemoteRounds()
            // has shown its ratio already.
            if (found == times.end())
                continue;
            std::printf("%-44s %12.2f %12.2f %8.2f\n", name.substr(8).c_str(), ours, found->second, ours / found->second);
        }
    }
    std::map<std::string, double> times;
};

} // namespace

// Both sides of a pair need the same arguments and iteration count. These are part of the
// registered name, and a mismatch drops the pair from the ratio table without a message.
BENCHMARK(BM_Ours_LoadAndSort)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_Base_LoadAndSort)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
// (column, order): Size ascending, Type ascending, Name descending.
BENCHMARK(BM_Ours_Resort)->Args({1, 0})->Args({2, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_Base_Resort)->Args({1, 0})->Args({2, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_Ours_ListFolder)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_Base_ListFolder)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_Ours_RelistRestoreSelectAll)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_Base_RelistRestoreSelectAll)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
// 0: the model alone, 1: under the sorting model.
BENCHMARK(BM_Ours_RemoveAlternateRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_Base_ResetToSameSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_Ours_OpenRemoteFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin.
    // A value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data paths point into a temporary home, so the user's own files neither
    // influence the run nor are changed by it. Declared before the application, it is removed
    // after the application is gone.
    QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, home.path().toUtf8());
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    bench::GoogleArguments arguments(argc, argv, "");
    benchmark::Initialize(arguments.count(), arguments.words());
    RatioReporter reporter;
    const bool ran = bench::runCases(reporter);
    benchmark::Shutdown();
    return ran ? 0 : 1;
}
