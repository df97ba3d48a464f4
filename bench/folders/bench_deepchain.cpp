// bench_deepchain [--rounds N] [--depth D] [--limit SECONDS] FOLDER
// bench_deepchain --quick: one round of a chain 300 deep, in a temporary folder
// Downloads a chain of folders (one folder "d" in each, 3000 deep by
// default) from the demo device into this machine, through the road a user
// has: the demo service's own processes (prosody, relay, host program, the
// portal's proxy) as bench_folders' demo rows take them, and this process as
// the console with the transfer queue and its relay provider over this
// machine's provider as the file manager sets it up. Prints the time each
// level of the chain takes at levels 100, 1000 and 2900 (those the depth
// reaches), over the 100 levels around each, as the median of the rounds with
// min-max; beside it, in the same run, the host's own paged listing of the
// chain (its time per level) and a C walk that makes the same chain here
// with mkdirat and openat (its time per level at the same levels). A round
// that does not end within the limit, or whose folder task stops, says at
// which level and why.
#include "bench/folders/DemoRoad.h"
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "bench/support/WaitFor.h"
#include "foundation/common/Identifiers.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "transfer/TransferErrorText.h"
#include "transfer/TransferHelpers.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/TransferManagerProviderRelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace remote;
using remote::filesys::File;

namespace {

// Levels around a reported one whose time is averaged.
constexpr int kWindow = 50;
const int kReported[] = {100, 1000, 2900};

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// Makes a chain of `depth` folders "d" below
// `root` through descriptors; the time at which each level was made, in ns.
std::vector<qint64> cChain(const QString& root, int depth)
{
    std::vector<qint64> made;
    QElapsedTimer clock;
    clock.start();
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= depth && fd >= 0; ++level) {
        if (::mkdirat(fd, "d", 0755) != 0 && errno != EEXIST)
            break;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
        made.push_back(clock.nsecsElapsed());
    }
    if (fd >= 0)
        ::close(fd);
    return made;
}

// Removes a chain of folders "d" of any depth below `root`, and `root`.
bool removeChain(const QString& root)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    int depth = 0;
    for (;;) {
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0)
            break;
        ::close(fd);
        fd = next;
        ++depth;
    }
    for (; depth > 0; --depth) {
        const int above = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = above;
        if (fd < 0 || ::unlinkat(fd, "d", AT_REMOVEDIR) != 0)
            break;
    }
    if (fd >= 0)
        ::close(fd);
    return ::rmdir(QFile::encodeName(root).constData()) == 0;
}

// Milliseconds per level around `level` of the times each level was made
// (index 0 is level 1); negative where the chain did not get that far.
double msPerLevel(const std::vector<qint64>& made, int level)
{
    const int before = level - kWindow - 1;
    const int after = level + kWindow - 1;
    if (before < 0 || after >= int(made.size()))
        return -1;
    return double(made[size_t(after)] - made[size_t(before)]) / 1e6 / (2 * kWindow);
}

// The queue's provider, noting when each folder of this machine is asked for.
class StampingProvider : public TransferManagerProviderRelay
{
public:
    using TransferManagerProviderRelay::TransferManagerProviderRelay;

    void makeDir(const QString& path, File::Flags flags, File::Permissions permissions, TransferSide side,
                 remote::filesys::FileOperationCallback callback) override
    {
        if (side == TransferSide::Local)
            asked.push_back(clock.nsecsElapsed());
        TransferManagerProviderRelay::makeDir(path, flags, permissions, side, std::move(callback));
    }

    QElapsedTimer clock;
    std::vector<qint64> asked; // the top folder first, then level 1, 2, ...
};

struct Round
{
    std::vector<qint64> levels; // when each level was asked for, from level 1
    bool whole = false;
    QString end; // how a round that did not arrive whole ended
    double seconds = 0;
};

Round download(const std::shared_ptr<remote::filesys::FileSysProvider>& device, const QString& source,
               const QString& destination, int depth, int limitMs)
{
    auto local = std::make_shared<remote::filesys::LocalFileSysProvider>();
    // As the file manager sets up this machine's side.
    local->setDeepPlacing(true);
    // Folders only: no file takes the relay.
    auto provider = std::make_shared<StampingProvider>(local, device, true);
    TransferManager queue(provider);
    TransferData item;
    item.id = generateId();
    item.type = TransferType::Download;
    item.sourcePath = source;
    item.destinationPath = destination;
    item.file.name = QStringLiteral("chain");
    item.file.flags = File::FLAG_DIRECTORY;
    item.file.permissions = 0755;
    TransferTask* task = queue.appendItem(item);
    QEventLoop loop;
    QObject::connect(task, &TransferTask::sigStateChanged, &loop, [&loop](const TransferTask& changed) {
        if (isFinished(changed.state()) || changed.state() == TransferState::Conflict)
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    provider->clock.start();
    queue.startTransfer();
    loop.exec();
    Round round;
    round.seconds = provider->clock.nsecsElapsed() / 1e9;
    if (provider->asked.size() > 1)
        round.levels.assign(provider->asked.begin() + 1, provider->asked.end());
    round.whole = task->state() == TransferState::Completed && int(round.levels.size()) == depth;
    if (!round.whole) {
        const int reached = int(round.levels.size());
        round.end = task->state() == TransferState::Conflict || task->state() == TransferState::Error
                        ? QStringLiteral("stopped at level %1 after %2 s: %3 (%4)")
                              .arg(reached)
                              .arg(round.seconds, 0, 'f', 1)
                              .arg(fileTransferErrorDescription(task->error().errorCode()), task->error().text())
                        : QStringLiteral("still at level %1 after %2 s, the limit").arg(reached).arg(round.seconds, 0, 'f', 1);
    }
    if (!isFinished(task->state()))
        task->cancel();
    return round;
}

// The host's paged listing of the chain as the folder task asks for it; its
// seconds, or negative when it failed.
double hostListing(remote::filesys::FileSysProvider& device, const QString& source, int depth)
{
    const QString token = common::createUniqueIdShort();
    QElapsedTimer clock;
    clock.start();
    quint32 held = 0;
    bool failed = false;
    while (!failed && held < quint32(depth)) {
        remote::filesys::FileListRequest request;
        request.path = source;
        request.token = token;
        request.recursive = true;
        request.offset = held;
        request.count = 500;
        request.sortFlags = remote::filesys::SORT_NONE;
        request.clearAfterFetching = held + 500 >= quint32(depth);
        bool answered = false;
        device.fetchFilesEx(request, common::makeCallback<remote::filesys::FileListResult>(
                                         [&](const remote::filesys::FileListResult& page) {
                                             answered = true;
                                             failed = page.second.errorCode() != base::OK || page.first.list.empty();
                                             held += quint32(page.first.list.size());
                                         }));
        bench::waitFor([&] { return answered; }, 600000, 1);
        failed = failed || !answered;
    }
    return failed ? -1 : clock.nsecsElapsed() / 1e9;
}

void printLevels(const char* label, const std::vector<std::vector<qint64>>& rounds, int depth)
{
    std::printf("%-22s", label);
    for (const int level : kReported) {
        if (level + kWindow > depth)
            continue;
        std::vector<double> values;
        int missing = 0;
        for (const auto& made : rounds) {
            const double ms = msPerLevel(made, level);
            if (ms < 0)
                ++missing;
            else
                values.push_back(ms);
        }
        if (values.empty()) {
            std::printf("  level %4d: not reached", level);
            continue;
        }
        const bench::Spread spread = bench::spreadOf(values);
        std::printf("  level %4d: %8.3f ms (%.3f-%.3f)", level, spread.median, spread.min, spread.max);
        if (missing > 0)
            std::printf(" [%d round(s) short]", missing);
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    const std::unique_ptr<QTemporaryDir> scratch(bench::quick() ? new QTemporaryDir : nullptr);
    QStringList arguments = bench::arguments(
        app.arguments().mid(1), {QStringLiteral("--rounds"), QStringLiteral("1"), QStringLiteral("--depth"),
                                 QStringLiteral("300"), scratch ? scratch->path() : QString()});
    int roundCount = 3;
    int depth = 3000;
    int limitSeconds = 900;
    while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        const int value = arguments.takeFirst().toInt();
        if (option == QLatin1String("--rounds"))
            roundCount = std::max(1, value);
        else if (option == QLatin1String("--depth"))
            depth = std::max(2 * kWindow + 1, value);
        else if (option == QLatin1String("--limit"))
            limitSeconds = std::max(1, value);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: bench_deepchain [--rounds N] [--depth D] [--limit SECONDS] FOLDER\n");
        return 2;
    }
    QDir folder(arguments.first());
    folder.mkpath(QStringLiteral("."));

    bench::DemoRoad demo;
    if (!demo.start(folder.filePath(QStringLiteral("demo")), QStringLiteral(KV_DEMO_PROGRAMS))) {
        std::fprintf(stderr, "demo: %s\n", qUtf8Printable(demo.error()));
        return 1;
    }
    if (!demo.openSession(bench::DemoRoad::Link::Direct)) {
        std::fprintf(stderr, "demo session: %s\n", qUtf8Printable(demo.error()));
        return 1;
    }
    const QString source = demo.deviceRoot() + QStringLiteral("/chain");
    removeChain(source);
    if (!QDir().mkpath(source) || int(cChain(source, depth).size()) != depth) {
        std::fprintf(stderr, "cannot make the chain in %s\n", qUtf8Printable(source));
        return 1;
    }
    std::printf("a chain of %d folders from the demo device into %s, %d rounds\n", depth,
                qUtf8Printable(folder.absolutePath()), roundCount);
    std::fflush(stdout);

    std::vector<std::vector<qint64>> ours;
    std::vector<std::vector<qint64>> walks;
    std::vector<double> listings;
    bool allWhole = true;
    for (int r = 0; r < roundCount; ++r) {
        const QString here = folder.filePath(QStringLiteral("here"));
        removeChain(here + QStringLiteral("/chain"));
        removeChain(here + QStringLiteral("/walk"));
        QDir().mkpath(here);
        const auto runOurs = [&] {
            Round round = download(demo.files(), source, here + QStringLiteral("/chain"), depth, limitSeconds * 1000);
            std::printf("  round %d: %s in %.1f s\n", r + 1, round.whole ? "whole" : qUtf8Printable(round.end),
                        round.seconds);
            std::fflush(stdout);
            allWhole = allWhole && round.whole;
            ours.push_back(std::move(round.levels));
        };
        const auto runBaselines = [&] {
            QDir().mkpath(here + QStringLiteral("/walk"));
            walks.push_back(cChain(here + QStringLiteral("/walk"), depth));
            listings.push_back(hostListing(*demo.files(), source, depth));
        };
        bench::inTurn(r, runOurs, runBaselines);
        removeChain(here + QStringLiteral("/chain"));
        removeChain(here + QStringLiteral("/walk"));
    }
    printLevels("ours, per level", ours, depth);
    printLevels("C mkdirat walk", walks, depth);
    const bench::Spread listing = bench::spreadOf(listings);
    std::printf("%-22s  %.3f s (%.3f-%.3f), %.4f ms per level\n", "host's paged listing", listing.median,
                listing.min, listing.max, listing.median * 1e3 / depth);
    std::fflush(stdout);
    removeChain(source);
    return allWhole ? 0 : 1;
}
