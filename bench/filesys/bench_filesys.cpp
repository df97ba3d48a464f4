// Times what the file manager waits for: the first page of a listing of a
// large folder (500 entries, by name, folders first, any case) through
// LocalFileSysProvider::fetchFilesEx, then every further page, which comes
// from the cached listing. The peer is what the C library does with the
// same folder: readdir, fstatat of each name relative to the folder's
// descriptor, and a sort in the same order. A QDirIterator + QFileInfo walk
// of the same attributes is shown beside it, and the first page once more
// with the folder's parent as the provider's bound, as a host lists its
// shared folder. Then a recursive listing of a chain of D folders, each
// holding a file, deeper than a path can name, without and with a bound,
// against the C library's walk down it with a descriptor per level. All are
// taken turn about in one run; each row gives the median of the rounds and
// their range.
// Usage: bench_filesys [--entries N] [--depth D] [--runs R] [FOLDER]
//        bench_filesys --quick: one run over 1,000 entries and 300 levels
//   Without FOLDER, N empty files (default 100000) are made in a temporary
//   folder (under /dev/shm when it exists) and removed afterwards. The
//   chain (default 3000 deep) is made beside them.
#include "bench/support/QuickMode.h"
#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/LocalFileSysProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace remote::filesys;

namespace {

constexpr quint32 kPageSize = 500;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The median of the rounds and their range.
struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    const double median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return {median, values.front(), values.back()};
}

std::vector<double> ratios(const std::vector<double>& ours, const std::vector<double>& peer)
{
    std::vector<double> result;
    for (size_t i = 0; i < ours.size() && i < peer.size(); ++i)
        result.push_back(peer[i] > 0 ? ours[i] / peer[i] : 0);
    return result;
}

QString shown(const Spread& s, int decimals)
{
    return QStringLiteral("%1 (%2-%3)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.min, 0, 'f', decimals)
        .arg(s.max, 0, 'f', decimals);
}

bool makeEntries(const QString& folder, int entries)
{
    const QByteArray base = QFile::encodeName(folder) + "/entry-";
    for (int i = 0; i < entries; ++i) {
        // Every 50th entry a folder, the rest files with a mixed-case name.
        const QByteArray name = base + QByteArray::number(i) + (i % 3 ? "-Report.TXT" : "-notes.md");
        if (i % 50 == 0) {
            if (::mkdir(name.constData(), 0755) != 0)
                return false;
            continue;
        }
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    return true;
}

// The floor: every entry with the attributes a listing carries. QFileInfo
// gives times as local time, and that conversion is most of the walk's cost:
// the second floor leaves the times out.
double bareWalk(const QString& folder, int& counted, bool withTimes = true)
{
    QElapsedTimer timer;
    timer.start();
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    qint64 sum = 0;
    counted = 0;
    while (walk.hasNext()) {
        walk.next();
        const QFileInfo info = walk.fileInfo();
        sum += info.size() + int(info.permissions()) + info.ownerId() + info.isDir() + info.isExecutable()
            + info.fileName().size();
        if (withTimes) {
            sum += info.lastModified().toMSecsSinceEpoch() + info.birthTime().toMSecsSinceEpoch()
                + info.lastRead().toMSecsSinceEpoch();
        }
        ++counted;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (sum == 42)
        std::printf(" ");
    return ms;
}

// The peer: the C library's walk of the folder with every attribute a
// listing carries, sorted as the provider's page is (folders first, then
// by name without case).
double cWalk(const QString& folder, int& counted)
{
    struct Entry
    {
        std::string name;
        struct stat info;
    };
    QElapsedTimer timer;
    timer.start();
    std::vector<Entry> entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return -1;
    const int fd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        Entry item{entry->d_name, {}};
        if (::fstatat(fd, entry->d_name, &item.info, 0) != 0)
            ::fstatat(fd, entry->d_name, &item.info, AT_SYMLINK_NOFOLLOW);
        entries.push_back(std::move(item));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const bool aDir = S_ISDIR(a.info.st_mode);
        const bool bDir = S_ISDIR(b.info.st_mode);
        if (aDir != bDir)
            return aDir;
        return ::strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    counted = int(entries.size());
    return timer.nsecsElapsed() / 1e6;
}

FileListRequest pageRequest(const QString& folder, quint32 offset)
{
    FileListRequest request;
    request.path = folder;
    request.offset = offset;
    request.count = kPageSize;
    request.sortFlags = DEFAULT_SORT_FLAGS;
    return request;
}

struct ProviderRun
{
    double firstPageMs = 0;
    double otherPagesMs = 0;
    quint32 total = 0;
    int pages = 0;
    bool ok = true;
};

ProviderRun providerRun(const QString& folder, const QString& bound = QString())
{
    ProviderRun run;
    // A new provider: its caches start empty.
    auto provider = std::make_shared<LocalFileSysProvider>();
    provider->setWalkBound(bound);
    QEventLoop loop;
    bool answered = false;
    QElapsedTimer timer;
    timer.start();
    provider->fetchFilesEx(pageRequest(folder, 0), common::makeCallback<FileListResult>([&](const FileListResult& r) {
                               run.total = r.first.total;
                               run.ok = r.second.errorCode() == remote::base::OK && r.first.list.size() == kPageSize;
                               answered = true;
                               loop.quit();
                           }));
    if (!answered)
        loop.exec();
    run.firstPageMs = timer.nsecsElapsed() / 1e6;

    int answeredPages = 0;
    timer.restart();
    for (quint32 offset = kPageSize; offset < run.total; offset += kPageSize) {
        provider->fetchFilesEx(pageRequest(folder, offset),
                               common::makeCallback<FileListResult>([&](const FileListResult& r) {
                                   if (r.second.errorCode() == remote::base::OK && !r.first.list.empty())
                                       ++answeredPages;
                               }));
        ++run.pages;
    }
    run.otherPagesMs = timer.nsecsElapsed() / 1e6;
    // Every later page must have been answered inside its call, from the cache.
    run.ok = run.ok && answeredPages == run.pages;
    return run;
}

// ---- a deep tree ------------------------------------------------------------------

// A chain of `depth` folders "d" below `root`, each holding a file "f",
// made relative to descriptors: no path names its bottom.
bool makeChain(const QString& root, int depth)
{
    if (::mkdir(QFile::encodeName(root).constData(), 0755) != 0)
        return false;
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < depth && fd >= 0; ++level) {
        const int file = ::openat(fd, "f", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0 || ::mkdirat(fd, "d", 0755) != 0) {
            ::close(fd);
            return false;
        }
        ::close(file);
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The peer's walk below an open folder: its names by readdir, each entry's
// attributes by fstatat, each folder entered with its own descriptor.
void cWalkDown(int fd, int& counted)
{
    std::vector<std::string> names;
    DIR* dir = ::fdopendir(::dup(fd));
    if (!dir)
        return;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        struct stat info;
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        ++counted;
        if (!S_ISDIR(info.st_mode))
            continue;
        const int below = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below >= 0) {
            cWalkDown(below, counted);
            ::close(below);
        }
    }
}

double cDeepWalk(const QString& root, int& counted)
{
    QElapsedTimer timer;
    timer.start();
    counted = 0;
    const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    cWalkDown(fd, counted);
    ::close(fd);
    return timer.nsecsElapsed() / 1e6;
}

// The first page of the provider's recursive listing of the chain.
double deepListing(const QString& root, const QString& bound, quint32& total)
{
    auto provider = std::make_shared<LocalFileSysProvider>();
    provider->setWalkBound(bound);
    FileListRequest request = pageRequest(root, 0);
    request.recursive = true;
    QEventLoop loop;
    bool answered = false;
    total = 0;
    QElapsedTimer timer;
    timer.start();
    provider->fetchFilesEx(request, common::makeCallback<FileListResult>([&](const FileListResult& r) {
                               total = r.second.errorCode() == remote::base::OK ? r.first.total : 0;
                               answered = true;
                               loop.quit();
                           }));
    if (!answered)
        loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

// The peer holds a descriptor per level.
bool allowDescriptors(rlim_t wanted)
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= wanted)
        return true;
    if (limit.rlim_max < wanted)
        return false;
    limit.rlim_cur = wanted;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    int entries = 100000;
    int depth = 3000;
    int runs = 5;
    QString folder;
    const QStringList arguments = bench::arguments(
        app.arguments().mid(1), {QStringLiteral("--entries"), QStringLiteral("1000"), QStringLiteral("--depth"),
                                 QStringLiteral("300"), QStringLiteral("--runs"), QStringLiteral("1")});
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--entries") && i + 1 < arguments.size())
            entries = std::max(kPageSize + 1, arguments[++i].toUInt());
        else if (arguments[i] == QLatin1String("--depth") && i + 1 < arguments.size())
            depth = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else
            folder = arguments[i];
    }

    std::unique_ptr<QTemporaryDir> made;
    if (folder.isEmpty()) {
        const QString parent = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                 : QDir::tempPath();
        made = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/bench-filesys-XXXXXX"));
        if (!made->isValid() || !makeEntries(made->path(), entries)) {
            std::fprintf(stderr, "could not make %d entries\n", entries);
            return 1;
        }
        folder = made->path();
    }

    std::vector<double> cWalks, walks, timelessWalks, firsts, others, boundFirsts;
    int counted = 0;
    int cCounted = 0;
    ProviderRun last;
    ProviderRun bounded;
    const QString bound = QFileInfo(folder).canonicalPath();
    bareWalk(folder, counted); // warm the caches of the kernel for all
    for (int run = 0; run < runs; ++run) {
        // Turn about, so that a slow moment of the machine is shared.
        const bool providerFirst = run % 2;
        if (providerFirst) {
            last = providerRun(folder);
            bounded = providerRun(folder, bound);
        }
        cWalks.push_back(cWalk(folder, cCounted));
        walks.push_back(bareWalk(folder, counted));
        timelessWalks.push_back(bareWalk(folder, counted, false));
        if (!providerFirst) {
            bounded = providerRun(folder, bound);
            last = providerRun(folder);
        }
        if (!last.ok || !bounded.ok || cCounted != counted || int(last.total) != counted
            || bounded.total != last.total) {
            std::fprintf(stderr, "the provider's listing failed\n");
            return 1;
        }
        firsts.push_back(last.firstPageMs);
        others.push_back(last.otherPagesMs);
        boundFirsts.push_back(bounded.firstPageMs);
    }
    std::printf("folder: %s, %d entries, %d rounds: median (min-max)\n", qPrintable(folder), counted, runs);
    std::printf("%-40s %-26s %-26s %-22s\n", "", "ours ms", "peer ms", "ratio");
    const auto row = [](const char* name, const std::vector<double>& ours, const std::vector<double>& peer,
                        const char* goal) {
        std::printf("%-40s %-26s %-26s %-22s %s\n", name, qPrintable(shown(spread(ours), 1)),
                    qPrintable(shown(spread(peer), 1)), qPrintable(shown(spread(ratios(ours, peer)), 2)), goal);
    };
    row("first page of 500 / C walk", firsts, cWalks, "(goal <= 2.00)");
    row("first page in a bound / C walk", boundFirsts, cWalks, "(goal <= 2.00)");
    row("first page of 500 / QDirIterator walk", firsts, walks, "");
    row("first page / QDirIterator without times", firsts, timelessWalks, "");
    row(qPrintable(QStringLiteral("other %1 pages (cache) / C walk").arg(last.pages)), others, cWalks,
        "(goal < 0.10)");

    const QString parent = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                             : QDir::tempPath();
    QTemporaryDir deepFolder(parent + QStringLiteral("/bench-filesys-deep-XXXXXX"));
    const QString chain = QDir(deepFolder.path()).canonicalPath() + QStringLiteral("/chain");
    if (!deepFolder.isValid() || !makeChain(chain, depth) || !allowDescriptors(rlim_t(depth) + 64)) {
        std::fprintf(stderr, "could not make a chain of %d folders\n", depth);
        return 1;
    }
    // Removed by the erase a host makes, from descriptors: no path names its bottom.
    const auto removeChain = qScopeGuard([&] { erase(EntryResolver(deepFolder.path()), chain); });
    std::vector<double> cDeepWalks, deepLists, boundDeepLists;
    int deepCounted = 0;
    cDeepWalk(chain, deepCounted);
    for (int run = 0; run < runs; ++run) {
        quint32 total = 0;
        quint32 boundTotal = 0;
        const bool listingFirst = run % 2;
        if (listingFirst) {
            deepLists.push_back(deepListing(chain, QString(), total));
            boundDeepLists.push_back(deepListing(chain, deepFolder.path(), boundTotal));
        }
        cDeepWalks.push_back(cDeepWalk(chain, deepCounted));
        if (!listingFirst) {
            boundDeepLists.push_back(deepListing(chain, deepFolder.path(), boundTotal));
            deepLists.push_back(deepListing(chain, QString(), total));
        }
        if (deepCounted != 2 * depth || int(total) != deepCounted || boundTotal != total) {
            std::fprintf(stderr, "the provider's listing of the chain failed: %d, %u and %u in a bound\n",
                         deepCounted, total, boundTotal);
            return 1;
        }
    }
    std::printf("a chain of %d folders, %d entries, %d rounds: median (min-max)\n", depth, deepCounted, runs);
    row("recursive first page / C walk", deepLists, cDeepWalks, "");
    row("recursive first page in a bound / C walk", boundDeepLists, cDeepWalks, "");
    return 0;
}
