// The device tree's hot paths with 10,000 and 100,000 devices: the portal's
// 3000-device pages, presence bursts through the sorted proxy, and a change
// of the search text; a later page's cost on the GUI thread against the same
// page into an empty list, and the memory a device takes against its JSON.
// Each case has a peer measured in the same run (the same work into an empty
// list, the pages parsed alone, the setters without the proxy, Qt's own
// sorting and filtering proxy, the JSON); the table at the end sets them
// side by side. --quick runs the cases of 10,000 devices (and the later
// page into 1,000) once each.

#include "bench/support/Figures.h"
#include "bench/support/GoogleQuick.h"
#include "signalling/devices/DevicePage.h"
#include "signalling/devices/FilterProxyModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QElapsedTimer>
#include <QFile>
#include <QSortFilterProxyModel>
#include <QThreadPool>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kPageSize = 3000;
constexpr int kPresenceChanges = 10000;

void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

// Each case's rounds (one an iteration), by name, for the table of ours
// against the peers printed at the end.
std::map<std::string, std::vector<double>>& rounds()
{
    static std::map<std::string, std::vector<double>> table;
    return table;
}

std::string caseName(const char* name, const benchmark::State& state, int args = 1)
{
    std::string text = name;
    for (int i = 0; i < args; ++i)
        text += "/" + std::to_string(state.range(i));
    return text;
}

// Times one round of fn into the case's rounds.
template <typename Fn>
void timed(const std::string& name, Fn&& fn)
{
    QElapsedTimer clock;
    clock.start();
    fn();
    rounds()[name].push_back(clock.nsecsElapsed() / 1e6);
}

QString token(int i)
{
    return QStringLiteral("tok-%1").arg(i);
}

// Device i of an account of n; names are shuffled against ids and tokens.
QJsonObject deviceObject(int i, int nameNumber)
{
    return QJsonObject{
        {"id", 1000000 - i},
        {"name", QStringLiteral("dev-%1").arg(nameNumber)},
        {"mdm_token", token(i)},
        {"os_type", 4},
        {"tools", 3},
        {"agent_version", "5.2.1"},
        {"login_on_xmpp", token(i) + "@devices.example"},
        {"xmpp_online", i % 3 == 0 ? 1 : 0},
        {"owner", QJsonObject{{"id", i % 50}, {"username", QStringLiteral("owner-%1").arg(i % 50)}}},
        {"company", QJsonObject{{"id", i % 20}, {"name", QStringLiteral("Company %1").arg(i % 20)}}},
        {"sessions", QJsonArray{QJsonObject{{"user_name", QStringLiteral("user-%1").arg(i % 97)},
                                            {"is_active", true}, {"logon_time", 1700000000 + i}}}},
    };
}

// The account's device list as the portal pages it.
const std::vector<QString>& pages(int devices)
{
    static std::map<int, std::vector<QString>> cache;
    auto& result = cache[devices];
    if (!result.empty())
        return result;
    std::vector<int> names(static_cast<size_t>(devices));
    for (int i = 0; i < devices; ++i)
        names[size_t(i)] = i;
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    for (int first = 0; first < devices; first += kPageSize) {
        QJsonArray data;
        for (int i = first; i < std::min(devices, first + kPageSize); ++i)
            data.append(deviceObject(i, names[size_t(i)]));
        result.push_back(QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact)));
    }
    return result;
}

struct Account {
    DevicesListModel model;
    FilterProxyModel proxy{model};

    explicit Account(int devices, bool online = true)
    {
        load(devices);
        if (online)
            for (int i = 0; i < devices; i += 3)
                model.setDeviceXmppStatus(token(i), XmppStatusAvailable);
        model.flushPendingChanges();
        proxy.sort();
    }

    void load(int devices)
    {
        if (devices == 0)
            return;
        const auto& texts = pages(devices);
        model.setListData(texts.front(), 200);
        for (size_t page = 1; page < texts.size(); ++page)
            model.updateListData(texts[page]);
    }
};

// Lets the records an earlier round or case dropped finish going on their
// pool thread, so that a round doesn't pay for freeing another's.
void awaitReleases()
{
    QThreadPool::globalInstance()->waitForDone();
}

void perItem(benchmark::State& state, double items, const char* name)
{
    state.counters[name] = benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

// A whole load: the first page as setListData, the others merged, into a
// sorted proxy.
void BM_LoadAccountInPages(benchmark::State& state)
{
    const int devices = int(state.range(0));
    pages(devices);
    for (auto _ : state) {
        state.PauseTiming();
        awaitReleases();
        state.ResumeTiming();
        DevicesListModel model;
        FilterProxyModel proxy(model);
        proxy.sort();
        const auto& texts = pages(devices);
        timed(caseName("load", state), [&] {
            model.setListData(texts.front(), 200);
            for (size_t page = 1; page < texts.size(); ++page)
                model.updateListData(texts[page]);
        });
        benchmark::DoNotOptimize(proxy.rowCount());
        state.PauseTiming();
        model.clearDevices();
        state.ResumeTiming();
    }
    perItem(state, double(pages(devices).size()), "s_per_page");
}

// The peer of a load: the same pages parsed alone.
void BM_ParsePagesAlone(benchmark::State& state)
{
    const int devices = int(state.range(0));
    const auto& texts = pages(devices);
    awaitReleases();
    for (auto _ : state) {
        timed(caseName("parse", state), [&] {
            for (const QString& text : texts)
                benchmark::DoNotOptimize(QJsonDocument::fromJson(text.toUtf8()).object().size());
        });
    }
}

// A full reload with one 3000-device page over a loaded account.
void BM_SetListDataPage(benchmark::State& state)
{
    const int devices = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto account = std::make_unique<Account>(devices);
        state.ResumeTiming();
        account->proxy.setListData(pages(devices).front(), 200);
        benchmark::DoNotOptimize(account->proxy.rowCount());
        state.PauseTiming();
        account.reset();
        state.ResumeTiming();
    }
    perItem(state, 1, "s_per_page");
}

// 10,000 presence changes through the sorted proxy, announced in bursts of
// range(1) (the model gathers what arrives within its gathering time into
// one burst), each burst read back by the proxy's rows as a view would.
void BM_PresenceThroughProxy(benchmark::State& state)
{
    const int devices = int(state.range(0));
    const int burst = int(state.range(1));
    Account account(devices);
    std::mt19937 random(11);
    std::vector<QString> tokens;
    for (int i = 0; i < kPresenceChanges; ++i)
        tokens.push_back(token(int(random() % unsigned(devices))));
    int round = 0;
    for (auto _ : state) {
        const XmppStatus status = XmppStatus(++round % 2);
        timed(caseName("presence", state, 2), [&] {
            for (int i = 0; i < kPresenceChanges; ++i) {
                account.model.setDeviceXmppStatus(tokens[size_t(i)], status);
                if ((i + 1) % burst == 0) {
                    account.model.flushPendingChanges();
                    benchmark::DoNotOptimize(account.proxy.rowCount());
                }
            }
            account.model.flushPendingChanges();
        });
        benchmark::DoNotOptimize(account.proxy.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kPresenceChanges);
    perItem(state, kPresenceChanges, "s_per_update");
}

// The parts of a burst: the setters alone (no proxy), and the proxy's one
// re-sort of every row that a large burst costs.
void BM_PresenceSettersOnly(benchmark::State& state)
{
    const int devices = int(state.range(0));
    DevicesListModel model;
    const auto& texts = pages(devices);
    model.setListData(texts.front(), 200);
    for (size_t page = 1; page < texts.size(); ++page)
        model.updateListData(texts[page]);
    std::vector<QString> tokens;
    std::mt19937 random(11);
    for (int i = 0; i < kPresenceChanges; ++i)
        tokens.push_back(token(int(random() % unsigned(devices))));
    int round = 0;
    for (auto _ : state) {
        const XmppStatus status = XmppStatus(++round % 2);
        timed(caseName("setters", state), [&] {
            for (const QString& t : tokens)
                model.setDeviceXmppStatus(t, status);
            model.flushPendingChanges();
        });
    }
    perItem(state, kPresenceChanges, "s_per_update");
}

void BM_ProxyResortAll(benchmark::State& state)
{
    Account account(int(state.range(0)));
    for (auto _ : state) {
        timed(caseName("resort", state), [&] { account.proxy.invalidate(); });
        benchmark::DoNotOptimize(account.proxy.rowCount());
    }
}

// The peer of the proxy: Qt's own sorting and filtering proxy over the same
// list, by the display name, case-insensitively.
struct QtProxy {
    QSortFilterProxyModel proxy;

    explicit QtProxy(DevicesListModel& model)
    {
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSourceModel(&model);
        proxy.sort(0);
    }
};

void BM_QtProxyResortAll(benchmark::State& state)
{
    Account account(int(state.range(0)));
    QtProxy qt(account.model);
    for (auto _ : state) {
        // Qt's proxy maps its rows when they are first asked for.
        timed(caseName("qt resort", state), [&] {
            qt.proxy.invalidate();
            qt.proxy.sort(0);
            benchmark::DoNotOptimize(qt.proxy.rowCount());
        });
        benchmark::DoNotOptimize(qt.proxy.rowCount());
    }
}

// One change of the search text over the sorted proxy: from range(1)'s
// first text to its second.
void BM_NameFilterChange(benchmark::State& state)
{
    static const QString texts[][2] = {
        {"", "dev-4242"},   // narrow to a few rows
        {"dev-4242", ""},   // back to every row
        {"", "dev-1"},      // narrow to a tenth, scattered
        {"dev-1", ""},
        {"dev-1", "dev-12"}, // typing on
    };
    const int devices = int(state.range(0));
    const auto& change = texts[state.range(1)];
    const bool qtPeer = state.range(2) != 0;
    Account account(devices);
    std::unique_ptr<QtProxy> qt = qtPeer ? std::make_unique<QtProxy>(account.model) : nullptr;
    auto setText = [&](const QString& text) {
        if (qt)
            qt->proxy.setFilterFixedString(text);
        else
            account.proxy.setNameFilter(text);
        benchmark::DoNotOptimize(qt ? qt->proxy.rowCount() : account.proxy.rowCount());
    };
    for (auto _ : state) {
        state.PauseTiming();
        setText(change[0]);
        state.ResumeTiming();
        timed(caseName(qtPeer ? "qt filter" : "filter", state, 2), [&] { setText(change[1]); });
        benchmark::DoNotOptimize(account.proxy.rowCount());
    }
    state.SetLabel(QStringLiteral("%1'%2' -> '%3'").arg(qtPeer ? "Qt's proxy: " : "", change[0], change[1]).toStdString());
}

// A page read as the console reads it, on the list's worker.
std::unique_ptr<QObject> readPage(DevicesListModel& model, const QString& text)
{
    std::unique_ptr<QObject> page(model.readPage(text));
    while (!page->property("isRead").toBool())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return page;
}

// A later page of 3000 new devices taken in by a list of range(0) devices
// (the peer: 0, an empty list) behind the sorted proxy: what the GUI thread
// does with a page once the worker has read it.
void BM_LaterPageOnGuiThread(benchmark::State& state)
{
    const int devices = int(state.range(0));
    const int names = devices + kPageSize;
    auto text = [names](int first, int count) {
        QJsonArray data;
        for (int i = first; i < first + count; ++i)
            data.append(deviceObject(i, int((qint64(i) * 7919) % names)));
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact));
    };
    const QString list = devices > 0 ? text(0, devices) : QString();
    const QString later = text(devices, kPageSize);
    for (auto _ : state) {
        state.PauseTiming();
        auto account = std::make_unique<Account>(0, false);
        if (devices > 0)
            account->model.setListData(list);
        account->proxy.sort();
        const auto page = readPage(account->model, later);
        state.ResumeTiming();
        timed(caseName("later page", state), [&] { account->model.loadPage(page.get(), false); });
        benchmark::DoNotOptimize(account->proxy.rowCount());
        state.PauseTiming();
        account.reset();
        state.ResumeTiming();
    }
    perItem(state, 1, "s_per_page");
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// What range(0) devices loaded page by page as the console loads them keep
// resident, per device, against the peer: their JSON as the portal sends it.
void BM_ResidentPerDevice(benchmark::State& state)
{
    const int devices = int(state.range(0));
    const auto& texts = pages(devices);
    double jsonBytes = 0;
    for (const QString& text : texts)
        jsonBytes += text.toUtf8().size();
    double kib = 0;
    for (auto _ : state) {
        // What the cases before let go of goes back first.
        malloc_trim(0);
        const long before = residentKiB();
        {
            auto account = std::make_unique<Account>(0, false);
            for (size_t p = 0; p < texts.size(); ++p)
                account->model.loadPage(readPage(account->model, texts[p]).get(), p == 0);
            account->proxy.sort();
            kib = double(residentKiB() - before);
            benchmark::DoNotOptimize(account->proxy.rowCount());
        }
    }
    state.counters["KiB_per_device"] = kib / devices;
    state.counters["json_KiB_per_device"] = jsonBytes / 1024 / devices;
    state.counters["ratio"] = kib * 1024 / jsonBytes;
    rounds()["resident KiB/device"].push_back(kib / devices);
    rounds()["json KiB/device"].push_back(jsonBytes / 1024 / devices);
}

} // namespace

BENCHMARK(BM_LaterPageOnGuiThread)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::rounds(5));
BENCHMARK(BM_ResidentPerDevice)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_LoadAccountInPages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_ParsePagesAlone)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_SetListDataPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(3));
BENCHMARK(BM_PresenceThroughProxy)
    ->ArgsProduct({{10000, 100000}, {1, 100, kPresenceChanges}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::rounds(3));
BENCHMARK(BM_PresenceSettersOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_ProxyResortAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_QtProxyResortAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(bench::rounds(5));
BENCHMARK(BM_NameFilterChange)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::rounds(5));

namespace {

// Ours against the peer, median [min-max] of the rounds; a/b pairs the
// rounds in order. Cases not run (filtered out) are left out.
void printTable()
{
    struct Pair {
        std::string what;
        std::string ours;
        std::string peer;
    };
    std::vector<Pair> pairs;
    for (const int devices : {1000, 10000, 100000})
        pairs.push_back({"later page of 3000 into " + std::to_string(devices) + " (peer: into an empty list), ms",
                         "later page/" + std::to_string(devices), "later page/0"});
    for (const int devices : {10000, 100000}) {
        const std::string n = std::to_string(devices);
        pairs.push_back({"load of " + n + " in pages (peer: the pages parsed alone), ms", "load/" + n, "parse/" + n});
        for (const int burst : {1, 100, kPresenceChanges})
            pairs.push_back({"10000 presence changes, bursts of " + std::to_string(burst) + ", " + n
                                 + " (peer: the setters alone), ms",
                             "presence/" + n + "/" + std::to_string(burst), "setters/" + n});
        pairs.push_back({"re-sort of " + n + " (peer: Qt's proxy), ms", "resort/" + n, "qt resort/" + n});
        for (int change = 0; change < 5; ++change)
            pairs.push_back({"search text change " + std::to_string(change) + ", " + n + " (peer: Qt's proxy), ms",
                             "filter/" + n + "/" + std::to_string(change),
                             "qt filter/" + n + "/" + std::to_string(change)});
    }
    pairs.push_back({"resident per device at 100000 (peer: its JSON), KiB", "resident KiB/device", "json KiB/device"});

    printf("\nOurs against the peer: median [min-max] of the rounds; a/b of each round\n");
    printf("%-78s  %-26s  %-26s  %s\n", "case", "ours", "peer", "a/b");
    for (const Pair& pair : pairs) {
        const auto ours = rounds().find(pair.ours);
        const auto peer = rounds().find(pair.peer);
        if (ours == rounds().end() || peer == rounds().end())
            continue;
        const int decimals = pair.what.find("KiB") != std::string::npos ? 3 : 2;
        printf("%-78s  %-26s  %-26s  %s\n", pair.what.c_str(), bench::shown(bench::spreadOf(ours->second), decimals).c_str(),
               bench::shown(bench::spreadOf(peer->second), decimals).c_str(),
               bench::shown(bench::spreadOf(bench::ratios(ours->second, peer->second)), 2).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietLog);
    QCoreApplication app(argc, argv);
    bench::GoogleArguments arguments(argc, argv, "^BM_[A-Za-z]+/(0|1000|10000)(/|$)");
    benchmark::Initialize(arguments.count(), arguments.words());
    bench::CheckedReporter reporter;
    const bool ran = bench::runCases(reporter);
    printTable();
    return ran ? 0 : 1;
}
