// Times what the file manager waits for: the first page of a listing of a
// large folder (500 entries, by name, folders first, any case) through
// LocalFileSysProvider::fetchFilesEx, then every further page, which comes
// from the cached listing. The peer is what the C library does with the
// same folder: readdir, fstatat of each name relative to the folder's
// descriptor, and a sort in the same order. A QDirIterator + QFileInfo walk
// of the same attributes is shown beside it. All are taken turn about in
// one run; each row gives the median of the rounds and their range.
// Usage: bench_filesys [--entries N] [--runs R] [FOLDER]
//        bench_filesys --quick: one run over 1,000 entries
//   Without FOLDER, N empty files (default 100000) are made in a temporary
//   folder (under /dev/shm when it exists) and removed afterwards.
#include "bench/support/QuickMode.h"
#include "remote/filesys/LocalFileSysProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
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

ProviderRun providerRun(const QString& folder)
{
    ProviderRun run;
    // A new provider: its caches start empty.
    auto provider = std::make_shared<LocalFileSysProvider>();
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    int entries = 100000;
    int runs = 5;
    QString folder;
    const QStringList arguments =
        bench::arguments(app.arguments().mid(1), {QStringLiteral("--entries"), QStringLiteral("1000"),
                                                  QStringLiteral("--runs"), QStringLiteral("1")});
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--entries") && i + 1 < arguments.size())
            entries = std::max(kPageSize + 1, arguments[++i].toUInt());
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

    std::vector<double> cWalks, walks, timelessWalks, firsts, others;
    int counted = 0;
    int cCounted = 0;
    ProviderRun last;
    bareWalk(folder, counted); // warm the caches of the kernel for all
    for (int run = 0; run < runs; ++run) {
        // Turn about, so that a slow moment of the machine is shared.
        const bool providerFirst = run % 2;
        if (providerFirst)
            last = providerRun(folder);
        cWalks.push_back(cWalk(folder, cCounted));
        walks.push_back(bareWalk(folder, counted));
        timelessWalks.push_back(bareWalk(folder, counted, false));
        if (!providerFirst)
            last = providerRun(folder);
        if (!last.ok || cCounted != counted || int(last.total) != counted) {
            std::fprintf(stderr, "the provider's listing failed\n");
            return 1;
        }
        firsts.push_back(last.firstPageMs);
        others.push_back(last.otherPagesMs);
    }
    std::printf("folder: %s, %d entries, %d rounds: median (min-max)\n", qPrintable(folder), counted, runs);
    std::printf("%-40s %-26s %-26s %-22s\n", "", "ours ms", "peer ms", "ratio");
    const auto row = [](const char* name, const std::vector<double>& ours, const std::vector<double>& peer,
                        const char* goal) {
        std::printf("%-40s %-26s %-26s %-22s %s\n", name, qPrintable(shown(spread(ours), 1)),
                    qPrintable(shown(spread(peer), 1)), qPrintable(shown(spread(ratios(ours, peer)), 2)), goal);
    };
    row("first page of 500 / C walk", firsts, cWalks, "(goal <= 2.00)");
    row("first page of 500 / QDirIterator walk", firsts, walks, "");
    row("first page / QDirIterator without times", firsts, timelessWalks, "");
    row(qPrintable(QStringLiteral("other %1 pages (cache) / C walk").arg(last.pages)), others, cWalks,
        "(goal < 0.10)");
    return 0;
}
