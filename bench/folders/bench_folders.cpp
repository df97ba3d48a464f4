// bench_folders [--rounds N] [--rows NAME,...] [--stamps FILE] [--stages 1] FOLDER
// bench_folders --quick: one round of 1000x4k, in a temporary folder
// Copies folders of many files through the whole road a user has: the
// transfer queue and its relay provider over this machine's provider and the
// RemoteFileSysProvider of a remote-file session (prosody, FakeHost, the
// device's command handler over its own LocalFileSysProvider), through the
// loopback relay. Each row is timed beside one curl process that moves the
// same files one by one through the same relay over one kept connection
// (each file posted, then fetched, with --next), in the same run, in rounds
// whose order alternates. Every copy is checked file by file by SHA-256.
// Rows (names for --rows): 1000x4k, 10000x4k, 100x1m, each down (device to
// here) and up; "--rows 1000x4k-down" picks one direction. The rows
// demo-1000x4k and demo-100x1m take the demo service's own processes
// instead (DemoRoad): its prosody, relay and host program, this process
// signed in as the demo's console through the fake portal's proxy, its
// transfers through the same proxy; their curl goes to the same relay.
// On request: demo-holding-1000x4k (down and up), the console's road to the
// proxy through a hop that holds small segments until the console
// acknowledges the one before; demo-12mbit-1x45m-up, one 45 MiB file up
// over a 12 Mbit/s link to the proxy, curl through the same link and proxy;
// demo-console-1000x4k (down and up), the real console (korvinal) started
// by the demo's own program, signed in and driven through its file manager
// window and transfer pane on this X server as the journeys drive it (run
// under xvfb-run), beside this process's console and curl on the same
// service, the three in turn in each round; its CPU is the korvinal
// process's. With such a row every demo row takes that service.
// Prints per row the milliseconds per file of ours and of curl and the
// ratio ours/curl: median of the rounds with min-max, plus the CPU this
// process spent per file, and the resident memory before and after the row
// (its session and window still open) with what it keeps per file, and,
// with two rounds or more, what each file of the later rounds adds, so that
// what the row's first round sets up once is not counted per file; the
// relay and the fake agent keep no record of the files meanwhile. --stamps
// writes every debug line of the last round of ours, with its time and
// thread, to FILE. --stages 1 prints for the last round of each row where a
// file's time goes: the median time from a file's start to each step its
// debug lines tell (keeping the lines slows that round a little).
#include "bench/folders/DemoRoad.h"
#include "bench/folders/RealConsole.h"
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "bench/support/Resident.h"
#include "bench/support/WaitFor.h"
#include "foundation/common/NetworkForms.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/helper/Configurator.h"
#include "remote/filesys/transfer/Sha256.h"
#include "remote/tests/support/FileSession.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/ProsodyServer.h"
#include "transfer/TransferHelpers.h"
#include "transfer/queue/TransferManager.h"
#include "transfer/relay/ServiceUrlGetter.h"
#include "transfer/relay/TransferManagerProviderRelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

using namespace remote;
using remote::filesys::File;
using remote::filesys::Sha256;
using testsupport::FileSession;
using testsupport::LoopbackRelay;

namespace {

constexpr int kFilesPerFolder = 500;
constexpr int kWaitMs = 3600 * 1000;

struct Row
{
    QString name;
    int files;
    qint64 size;
    TransferType type;
    bool demo = false; // through the demo service's own processes (DemoRoad)
    bench::DemoRoad::Link link = bench::DemoRoad::Link::Direct;
    bool realConsole = false; // the real console beside ours (RealConsole)
};

struct Round
{
    double ours = 0;  // ms per file
    double curl = 0;  // ms per file
    double cpu = 0;   // ms of this process's CPU per file, ours
    double curlCpu = 0;
    double real = 0; // ms per file, the real console
    double realCpu = 0;
    double signalled = 0; // ms per file, ours waiting on the task's signal
    double signalledCpu = 0;
    bool ok = true;
};

// ---- debug lines with their time, for --stamps ---------------------------------------

std::mutex g_stampLock;
QElapsedTimer g_clock;
std::vector<QByteArray> g_stamps;
bool g_keepStamps = false;

void keepMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    if (!g_keepStamps)
        return;
    const QByteArray line = QByteArray::number(g_clock.nsecsElapsed() / 1000) + ' '
                            + QByteArray::number(qlonglong(syscall(SYS_gettid))) + ' ' + text.toUtf8();
    std::lock_guard<std::mutex> lock(g_stampLock);
    g_stamps.push_back(line);
}

// ---- helpers ---------------------------------------------------------------------------------

double cpuMs(int who)
{
    struct rusage usage = {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
           + usage.ru_stime.tv_usec / 1e3;
}

QString relativeName(int index)
{
    return QStringLiteral("d%1/f%2.bin").arg(index / kFilesPerFolder, 2, 10, QLatin1Char('0')).arg(index, 5, 10,
                                                                                                  QLatin1Char('0'));
}

// Writes the row's files below `root`; their digests by relative name.
bool makeFolder(const QString& root, const Row& row, QHash<QString, QByteArray>& digests)
{
    QRandomGenerator generator(quint32(row.files) ^ quint32(row.size));
    QByteArray content(int(row.size), Qt::Uninitialized);
    for (int i = 0; i < row.files; ++i) {
        const QString name = relativeName(i);
        const QString path = root + QLatin1Char('/') + name;
        if (i % kFilesPerFolder == 0 && !QDir().mkpath(QFileInfo(path).path()))
            return false;
        generator.fillRange(reinterpret_cast<quint32*>(content.data()), size_t(content.size() / 4));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
        digests.insert(name, Sha256::hash(content));
    }
    return true;
}

bool sameFiles(const QString& root, const QHash<QString, QByteArray>& digests)
{
    int seen = 0;
    QDirIterator walk(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (!digests.contains(name) || Sha256::hashFile(path) != digests.value(name))
            return false;
        ++seen;
    }
    return seen == digests.size();
}

QByteArray quoted(const QString& text)
{
    QByteArray value = text.toUtf8();
    value.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + value + '"';
}

// One curl process: each file posted to the relay, then fetched back, one
// after the other over the connection curl keeps.
bool curlCopy(const QString& curl, const QString& relayUrl, const QString& proxyUrl, const QString& source,
              const QString& target, const Row& row, const QString& tokenPrefix, const QString& configPath)
{
    const auto url = [&relayUrl](const char* path) { return relayUrl + QLatin1String(path); };
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    config.write("silent\nshow-error\n");
    if (!proxyUrl.isEmpty())
        config.write("proxy = " + quoted(proxyUrl) + "\n");
    for (int i = 0; i < row.files; ++i) {
        const QString name = relativeName(i);
        const QString token = tokenPrefix + QString::number(i);
        const QString query = QStringLiteral("?token=%1&file=%2&no-push=1")
                                  .arg(token, common::toBase64URI(QFileInfo(name).fileName()));
        if (i > 0)
            config.write("next\n");
        config.write("url = " + quoted(url("/upload") + query) + "\n");
        config.write("header = " + quoted(QStringLiteral("X-FILE-SIZE: %1").arg(row.size)) + "\n");
        config.write("header = \"Expect: 100-continue\"\n");
        config.write("form = "
                     + quoted(QStringLiteral("transfer_binary=@%1;type=application/octet-stream")
                                  .arg(source + QLatin1Char('/') + name))
                     + "\n");
        config.write("fail\noutput = \"/dev/null\"\nnext\n");
        config.write("url = " + quoted(url("/download") + query) + "\n");
        config.write("fail\ncreate-dirs\noutput = " + quoted(target + QLatin1Char('/') + name) + "\n");
    }
    config.close();
    QProcess process;
    process.start(curl, {QStringLiteral("--config"), configPath});
    if (!process.waitForStarted(10000))
        return false;
    bench::waitFor([&] { return process.state() == QProcess::NotRunning; }, kWaitMs, 1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "curl: %s\n", process.readAllStandardError().constData());
        return false;
    }
    return true;
}

class FixedRelay : public ServiceUrlGetter
{
public:
    explicit FixedRelay(QString url) : m_url(std::move(url)) {}
    void getRelayUrl(const std::function<void(const QString&)>& callback) const override { callback(m_url); }

private:
    QString m_url;
};

// The console's side of one file manager window over the session.
struct Window
{
    std::shared_ptr<TransferManager> queue;

    Window(const std::shared_ptr<remote::filesys::FileSysProvider>& device, const QString& relayUrl)
    {
        auto provider = std::make_shared<TransferManagerProviderRelay>(
            std::make_shared<remote::filesys::LocalFileSysProvider>(), device, true);
        provider->setServiceUrlGetter(std::make_unique<FixedRelay>(relayUrl));
        provider->setProgressRefreshTimeout(500);
        queue = std::make_shared<TransferManager>(provider);
    }

    // Copies the folder; true when it completed. `polled`: its end is
    // looked for every millisecond, which keeps this thread awake
    // throughout; else the task's own signal ends the wait, and the thread
    // sleeps between the copy's events as a console's does.
    bool copy(TransferType type, const QString& source, const QString& destination, bool polled = true)
    {
        TransferData item;
        item.id = generateId();
        item.type = type;
        item.sourcePath = source;
        item.destinationPath = destination;
        item.file.name = QFileInfo(source).fileName();
        item.file.flags = File::FLAG_DIRECTORY;
        item.file.permissions = File::getPermissions(QFileInfo(source));
        TransferTask* task = queue->appendItem(item);
        // A failed file stops the folder for the user to decide on: that is
        // the end of the copy here.
        const auto ended = [task] { return isFinished(task->state()) || task->state() == TransferState::Conflict; };
        QEventLoop wait;
        QObject::connect(queue.get(), &TransferManager::sigStateChanged, &wait, [&](const TransferTask& changed) {
            if (&changed == task && ended())
                wait.quit();
        });
        queue->startTransfer();
        if (polled) {
            bench::waitFor(ended, kWaitMs, 1);
        } else if (!ended()) {
            QTimer::singleShot(kWaitMs, &wait, &QEventLoop::quit);
            wait.exec();
        }
        const bool done = task->state() == TransferState::Completed;
        if (!done)
            std::fprintf(stderr, "folder task ended in state %d: %s\n", int(task->state()),
                         qUtf8Printable(task->error().text()));
        queue->clearInactive();
        return done;
    }
};

// ---- where a file's time goes ------------------------------------------------------------

// Debug lines that mark a file's steps, with what they tell.
struct Step
{
    const char* line;
    const char* meaning;
};
const Step kFileStart{"file state:  1 ", "the folder task starts the file"};
const Step kSteps[] = {
    {"SESSION_DATA sent", "the first request to the device is out"},
    {"for reading", "the sending side opened the file"},
    {"Upload URL", "the upload's request starts"},
    {"Remote reply", "the device's answer is in"},
    {"Remote request", "the device's first notification is in"},
    {"for writing", "the receiving side opened its temporary file"},
    {"Download URL", "the download's request starts"},
    {"Expected size", "the download has every byte"},
    {"file state:  8", "the file task is finishing"},
    {"file state:  9", "the file task completed"},
};

// Medians over the files of the kept stamps (all but the first and last
// ten files), in microseconds from each file's start.
void printStages(const Row& row, const std::vector<QByteArray>& stamps)
{
    struct File
    {
        qint64 start = 0;
        qint64 end = 0;
        std::vector<qint64> at = std::vector<qint64>(std::size(kSteps), -1);
    };
    std::vector<File> files;
    for (const QByteArray& stamp : stamps) {
        const int space = stamp.indexOf(' ');
        const qint64 time = stamp.left(space).toLongLong();
        const QByteArray text = stamp.mid(stamp.indexOf(' ', space + 1) + 1);
        if (text.contains(kFileStart.line)) {
            if (!files.empty())
                files.back().end = time;
            files.push_back(File{time});
            continue;
        }
        if (files.empty())
            continue;
        for (std::size_t i = 0; i < std::size(kSteps); ++i) {
            if (files.back().at[i] < 0 && text.contains(kSteps[i].line))
                files.back().at[i] = time - files.back().start;
        }
    }
    if (files.size() <= 21)
        return;
    const std::vector<File> middle(files.begin() + 10, files.end() - 11);
    std::vector<std::pair<double, const Step*>> medians;
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        std::vector<double> times;
        for (const File& file : middle) {
            if (file.at[i] >= 0)
                times.push_back(double(file.at[i]));
        }
        if (!times.empty())
            medians.emplace_back(bench::median(times), &kSteps[i]);
    }
    std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<double> whole;
    for (const File& file : middle)
        whole.push_back(double(file.end - file.start));
    std::printf("  %s, median of %zu files, from %s:\n", qUtf8Printable(row.name), middle.size(), kFileStart.meaning);
    for (const auto& [median, step] : medians)
        std::printf("  %8.0f us  %s\n", median, step->meaning);
    std::printf("  %8.0f us  the next file starts\n", bench::median(whole));
    std::fflush(stdout);
}

void printRow(const Row& row, const std::vector<Round>& rounds)
{
    std::vector<double> ours, curl, ratio, cpu;
    bool ok = true;
    for (const Round& round : rounds) {
        ours.push_back(round.ours);
        curl.push_back(round.curl);
        ratio.push_back(bench::ratio(round.ours, round.curl));
        cpu.push_back(round.cpu);
        ok = ok && round.ok;
    }
    const auto [ratioMin, ratioMax] = std::minmax_element(ratio.begin(), ratio.end());
    const auto [oursMin, oursMax] = std::minmax_element(ours.begin(), ours.end());
    std::printf("%-14s ours %7.2f ms/file (%.2f-%.2f)  curl %6.2f ms/file  ours/curl %6.2f (%.2f-%.2f)  "
                "cpu %5.2f ms/file  %zu rounds%s\n",
                qUtf8Printable(row.name), bench::median(ours), *oursMin, *oursMax, bench::median(curl),
                bench::median(ratio), *ratioMin, *ratioMax, bench::median(cpu), rounds.size(),
                ok ? "" : "  FAILED");
    std::fflush(stdout);
}

// The real console's line of a row: its time and CPU per file beside ours
// and curl's of the same rounds, and its ratio to each.
void printRealConsole(const Row& row, const std::vector<Round>& rounds)
{
    std::vector<double> real, realCpu, ours, curl, signalled, signalledCpu;
    for (const Round& round : rounds) {
        real.push_back(round.real);
        realCpu.push_back(round.realCpu);
        signalled.push_back(round.signalled);
        signalledCpu.push_back(round.signalledCpu);
        ours.push_back(round.ours);
        curl.push_back(round.curl);
    }
    const auto shown = [](const std::vector<double>& values) {
        return bench::shown(bench::spreadOf(values), 2);
    };
    std::printf("  real console %s ms/file, cpu %s ms/file; real/ours %s, real/curl %s\n", shown(real).c_str(),
                shown(realCpu).c_str(), shown(bench::ratios(real, ours)).c_str(),
                shown(bench::ratios(real, curl)).c_str());
    std::printf("  ours waiting on its task's signal %s ms/file, cpu %s ms/file; real/that %s\n",
                shown(signalled).c_str(), shown(signalledCpu).c_str(), shown(bench::ratios(real, signalled)).c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_clock.start();
    qInstallMessageHandler(keepMessage);
    const std::unique_ptr<QTemporaryDir> scratch(bench::quick() ? new QTemporaryDir : nullptr);
    QStringList arguments = bench::arguments(app.arguments().mid(1),
                                             {QStringLiteral("--rounds"), QStringLiteral("1"), QStringLiteral("--rows"),
                                              QStringLiteral("1000x4k"), scratch ? scratch->path() : QString()});
    int roundCount = 3;
    QStringList picked;
    QString stampsPath;
    bool stages = false;
    while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--rounds"))
            roundCount = std::max(1, value.toInt());
        else if (option == QLatin1String("--rows"))
            picked = value.split(QLatin1Char(','));
        else if (option == QLatin1String("--stamps"))
            stampsPath = value;
        else if (option == QLatin1String("--stages"))
            stages = value.toInt() != 0;
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: bench_folders [--rounds N] [--rows NAME,...] [--stamps FILE] [--stages 1] FOLDER\n");
        return 2;
    }
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty() || !testsupport::ProsodyServer::isAvailable()) {
        std::fprintf(stderr, "the curl and prosody programs are needed\n");
        return 2;
    }
    QDir folder(arguments.first());
    folder.mkpath(QStringLiteral("."));

    testsupport::ProsodyServer server;
    if (!server.start())
        return 1;
    for (const char* user : {"console", "agent"})
        server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user));
    LoopbackRelay relay;
    if (!relay.start(LoopbackRelay::Store))
        return 1;
    relay.setRecordDigests(false);
    relay.setKeepHistory(false);

    QList<Row> rows;
    for (const auto& [files, size, label] :
         {std::make_tuple(1000, qint64(4096), "1000x4k"), std::make_tuple(10000, qint64(4096), "10000x4k"),
          std::make_tuple(100, qint64(1 << 20), "100x1m"), std::make_tuple(1000, qint64(4096), "demo-1000x4k"),
          std::make_tuple(100, qint64(1 << 20), "demo-100x1m")}) {
        for (const TransferType type : {TransferType::Download, TransferType::Upload}) {
            const QString name = QLatin1String(label) + (type == TransferType::Download ? "-down" : "-up");
            if (picked.isEmpty() || picked.contains(name) || picked.contains(QLatin1String(label)))
                rows.append(Row{name, files, size, type, name.startsWith(QLatin1String("demo-"))});
        }
    }
    // On request only: the console behind a hop that holds segments to it,
    // and an upload over a 12 Mbit/s link (curl then takes the same road).
    for (const Row& row : {Row{QStringLiteral("demo-holding-1000x4k-down"), 1000, 4096, TransferType::Download, true,
                               bench::DemoRoad::Link::Holding},
                           Row{QStringLiteral("demo-holding-1000x4k-up"), 1000, 4096, TransferType::Upload, true,
                               bench::DemoRoad::Link::Holding},
                           Row{QStringLiteral("demo-12mbit-1x45m-up"), 1, qint64(45) << 20, TransferType::Upload, true,
                               bench::DemoRoad::Link::SlowUplink},
                           Row{QStringLiteral("demo-console-1000x4k-down"), 1000, 4096, TransferType::Download, true,
                               bench::DemoRoad::Link::Direct, true},
                           Row{QStringLiteral("demo-console-1000x4k-up"), 1000, 4096, TransferType::Upload, true,
                               bench::DemoRoad::Link::Direct, true}}) {
        if (picked.contains(row.name) || (row.realConsole && picked.contains(QStringLiteral("demo-console-1000x4k"))))
            rows.append(row);
    }
    // The demo service starts once, for the first of its rows; with the real
    // console, as the demo's program with that console.
    std::unique_ptr<bench::RealConsole> realConsole;
    std::unique_ptr<bench::DemoRoad> demo;
    if (std::any_of(rows.begin(), rows.end(), [](const Row& row) { return row.realConsole; })) {
        realConsole = std::make_unique<bench::RealConsole>();
        demo = std::make_unique<bench::DemoRoad>();
        if (!realConsole->start(folder.filePath(QStringLiteral("console-demo")))
            || !demo->attach(realConsole->description())) {
            std::fprintf(stderr, "real console: %s%s\n", qUtf8Printable(realConsole->error()),
                         qUtf8Printable(demo->error()));
            return 1;
        }
    }
    const QNetworkProxy hereProxy = remote::helper::Configurator::instance()->getNetworkProxy();
    std::printf("folders through prosody and the loopback relay, %d rounds, in %s\n", roundCount,
                qUtf8Printable(folder.absolutePath()));

    for (const Row& row : rows) {
        const long residentBefore = bench::heldKiB();
        std::unique_ptr<FileSession> session;
        std::shared_ptr<remote::filesys::FileSysProvider> device;
        QString deviceRoot;
        QString relayUrl = relay.url().toString();
        QString curlProxy;
        remote::helper::Configurator::instance()->setNetworkProxy(hereProxy);
        if (row.demo) {
            if (!demo) {
                demo = std::make_unique<bench::DemoRoad>();
                if (!demo->start(folder.filePath(QStringLiteral("demo")), QStringLiteral(KV_DEMO_PROGRAMS))) {
                    std::fprintf(stderr, "demo: %s\n", qUtf8Printable(demo->error()));
                    return 1;
                }
            }
            if (!demo->openSession(row.link)) {
                std::fprintf(stderr, "demo session: %s\n", qUtf8Printable(demo->error()));
                return 1;
            }
            device = demo->files();
            deviceRoot = demo->deviceRoot();
            relayUrl = demo->relayUrl();
            // The console's transfers take its stored proxy, the portal's.
            remote::helper::Configurator::instance()->setNetworkProxy(demo->consoleProxy());
            if (row.link == bench::DemoRoad::Link::SlowUplink)
                curlProxy = QStringLiteral("http://127.0.0.1:%1").arg(demo->consoleProxy().port());
        } else {
            session = std::make_unique<FileSession>(server, std::initializer_list<proto::DescriptionType>{
                                                                proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL,
                                                                proto::DESCRIPTION_DOWNLOAD, proto::DESCRIPTION_UPLOAD});
            if (!session->open(60000)) {
                std::fprintf(stderr, "session: %s\n", qUtf8Printable(session->lastError()));
                return 1;
            }
            device = session->files();
            deviceRoot = session->device().root();
        }
        const bool down = row.type == TransferType::Download;
        // The device's disk holds the source of a download and the copy of an upload.
        const QString hereRoot = folder.filePath(QStringLiteral("here-") + row.name);
        QDir(hereRoot).removeRecursively();
        QDir().mkpath(hereRoot);
        const QString source = (down ? deviceRoot : hereRoot) + QStringLiteral("/source");
        const QString targets = down ? hereRoot : deviceRoot;
        QHash<QString, QByteArray> digests;
        if (!makeFolder(source, row, digests)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(source));
            return 1;
        }
        // The fake host reads the answer just received.
        if (session)
            session->agent().setKeptRequests(1);
        Window window(device, relayUrl);
        std::vector<Round> rounds;
        long residentAfterFirst = 0;
        std::size_t rowStamps = 0;
        {
            std::lock_guard<std::mutex> lock(g_stampLock);
            rowStamps = g_stamps.size();
        }
        for (int r = 0; r < roundCount; ++r) {
            Round round;
            const QString ourCopy = targets + QStringLiteral("/ours-%1").arg(r);
            const QString curlCopyPath = targets + QStringLiteral("/curl-%1").arg(r);
            const auto runOurs = [&] {
                g_keepStamps = (stages || !stampsPath.isEmpty()) && r == roundCount - 1;
                const double cpuBefore = cpuMs(RUSAGE_SELF);
                QElapsedTimer clock;
                clock.start();
                round.ok = window.copy(row.type, source, ourCopy) && round.ok;
                round.ours = clock.nsecsElapsed() / 1e6 / row.files;
                round.cpu = (cpuMs(RUSAGE_SELF) - cpuBefore) / row.files;
                g_keepStamps = false;
                round.ok = sameFiles(ourCopy, digests) && round.ok;
            };
            const auto runCurl = [&] {
                const double cpuBefore = cpuMs(RUSAGE_CHILDREN);
                QElapsedTimer clock;
                clock.start();
                round.ok = curlCopy(curl, relayUrl, curlProxy, source, curlCopyPath, row,
                                    QStringLiteral("curl-%1-%2-").arg(row.name).arg(r),
                                    folder.filePath(QStringLiteral("curl.config")))
                           && round.ok;
                round.curl = clock.nsecsElapsed() / 1e6 / row.files;
                round.curlCpu = (cpuMs(RUSAGE_CHILDREN) - cpuBefore) / row.files;
                round.ok = sameFiles(curlCopyPath, digests) && round.ok;
            };
            // The real console copies into a folder of its own: the file
            // manager puts the folder it copies into the folder its other
            // side shows.
            const QString realFolder = targets + QStringLiteral("/real-%1").arg(r);
            const auto runReal = [&] {
                QDir().mkpath(realFolder);
                const bool copied = realConsole->copy(!down, QFileInfo(source).path(), QFileInfo(source).fileName(),
                                                      realFolder, row.files, row.size);
                if (!copied)
                    std::fprintf(stderr, "real console: %s\n", qUtf8Printable(realConsole->error()));
                round.real = realConsole->lastMs() / row.files;
                round.realCpu = realConsole->lastCpuMs() / row.files;
                // What the pane finishes after the last file is in place
                // stays out of the next copy's time.
                bench::waitFor([] { return false; }, 1000, 50);
                round.ok = copied && sameFiles(realFolder + QStringLiteral("/source"), digests) && round.ok;
            };
            const QString signalledCopy = targets + QStringLiteral("/signalled-%1").arg(r);
            const auto runSignalled = [&] {
                const double cpuBefore = cpuMs(RUSAGE_SELF);
                QElapsedTimer clock;
                clock.start();
                round.ok = window.copy(row.type, source, signalledCopy, false) && round.ok;
                round.signalled = clock.nsecsElapsed() / 1e6 / row.files;
                round.signalledCpu = (cpuMs(RUSAGE_SELF) - cpuBefore) / row.files;
                round.ok = sameFiles(signalledCopy, digests) && round.ok;
            };
            if (row.realConsole)
                bench::inRotation(r, {runOurs, runCurl, runReal, runSignalled});
            else
                bench::inTurn(r, runOurs, runCurl);
            QDir(ourCopy).removeRecursively();
            QDir(curlCopyPath).removeRecursively();
            QDir(realFolder).removeRecursively();
            QDir(signalledCopy).removeRecursively();
            rounds.push_back(round);
            if (r == 0)
                residentAfterFirst = bench::heldKiB();
        }
        printRow(row, rounds);
        if (row.realConsole)
            printRealConsole(row, rounds);
        const long residentAfter = bench::heldKiB();
        std::printf("  resident %.1f MiB before, %.1f MiB after: %.2f KiB kept per file", residentBefore / 1024.0,
                    residentAfter / 1024.0, double(residentAfter - residentBefore) / (row.files * roundCount));
        if (roundCount > 1)
            std::printf(", %.2f KiB per file after the first round",
                        double(residentAfter - residentAfterFirst) / (row.files * (roundCount - 1)));
        std::printf("\n");
        std::fflush(stdout);
        if (stages) {
            std::lock_guard<std::mutex> lock(g_stampLock);
            printStages(row, std::vector<QByteArray>(g_stamps.begin() + long(rowStamps), g_stamps.end()));
        }
        QDir(source).removeRecursively();
        QDir(hereRoot).removeRecursively();
    }
    if (!stampsPath.isEmpty()) {
        QFile out(stampsPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            for (const QByteArray& line : g_stamps)
                out.write(line + '\n');
        }
    }
    return 0;
}
