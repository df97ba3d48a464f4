// Times what the file manager waits for: the first page of a listing of a
// large folder (500 entries, by name, folders first, any case) through
// LocalFileSysProvider::fetchFilesEx, then every further page, which comes
// from the cached listing. The baseline is a bare QDirIterator + QFileInfo
// walk that reads the same attributes, in the same run, taken turn about.
// Usage: bench_filesys [--entries N] [--runs R] [FOLDER]
//   Without FOLDER, N empty files (default 100000) are made in a temporary
//   folder (under /dev/shm when it exists) and removed afterwards.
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
#include <vector>

#include <fcntl.h>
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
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

    std::vector<double> walks, timelessWalks, firsts, others;
    int counted = 0;
    ProviderRun last;
    bareWalk(folder, counted); // warm the caches of the kernel for both
    for (int run = 0; run < runs; ++run) {
        walks.push_back(bareWalk(folder, counted));
        timelessWalks.push_back(bareWalk(folder, counted, false));
        last = providerRun(folder);
        if (!last.ok) {
            std::fprintf(stderr, "the provider's listing failed\n");
            return 1;
        }
        firsts.push_back(last.firstPageMs);
        others.push_back(last.otherPagesMs);
    }
    const double walk = median(walks);
    const double timeless = median(timelessWalks);
    const double first = median(firsts);
    const double other = median(others);
    std::printf("folder: %s, %d entries, %d runs (medians)\n", qPrintable(folder), counted, runs);
    std::printf("%-44s %10s %10s %8s\n", "", "ms", "walk ms", "ratio");
    std::printf("%-44s %10.1f %10.1f %8.2f   (goal <= 2.00)\n", "first page of 500 (miss: list, sort, cache)", first,
                walk, first / walk);
    std::printf("%-44s %10.1f %10.1f %8.2f   (against the walk without times)\n", "first page of 500", first,
                timeless, first / timeless);
    std::printf("%-44s %10.1f %10.1f %8.3f   (goal < 0.100)\n",
                qPrintable(QStringLiteral("the other %1 pages (from the cache)").arg(last.pages)), other, walk,
                other / walk);
    return 0;
}
