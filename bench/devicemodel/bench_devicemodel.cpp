// The device tree's hot paths with 10,000 and 100,000 devices: the portal's
// 3000-device pages, presence bursts through the sorted proxy, and a change
// of the search text; a later page's cost on the GUI thread against the same
// page into an empty list, and the memory a device takes against its JSON.

#include "signalling/devices/DevicePage.h"
#include "signalling/devices/FilterProxyModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kPageSize = 3000;
constexpr int kPresenceChanges = 10000;

void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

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
        DevicesListModel model;
        FilterProxyModel proxy(model);
        proxy.sort();
        const auto& texts = pages(devices);
        model.setListData(texts.front(), 200);
        for (size_t page = 1; page < texts.size(); ++page)
            model.updateListData(texts[page]);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
    perItem(state, double(pages(devices).size()), "s_per_page");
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
        for (int i = 0; i < kPresenceChanges; ++i) {
            account.model.setDeviceXmppStatus(tokens[size_t(i)], status);
            if ((i + 1) % burst == 0) {
                account.model.flushPendingChanges();
                benchmark::DoNotOptimize(account.proxy.rowCount());
            }
        }
        account.model.flushPendingChanges();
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
        for (const QString& t : tokens)
            model.setDeviceXmppStatus(t, status);
        model.flushPendingChanges();
    }
    perItem(state, kPresenceChanges, "s_per_update");
}

void BM_ProxyResortAll(benchmark::State& state)
{
    Account account(int(state.range(0)));
    for (auto _ : state) {
        account.proxy.invalidate();
        benchmark::DoNotOptimize(account.proxy.rowCount());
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
    Account account(devices);
    for (auto _ : state) {
        state.PauseTiming();
        account.proxy.setNameFilter(change[0]);
        account.proxy.rowCount();
        state.ResumeTiming();
        account.proxy.setNameFilter(change[1]);
        benchmark::DoNotOptimize(account.proxy.rowCount());
    }
    state.SetLabel(QStringLiteral("'%1' -> '%2'").arg(change[0], change[1]).toStdString());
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
        account->model.loadPage(page.get(), false);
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
}

} // namespace

BENCHMARK(BM_LaterPageOnGuiThread)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ResidentPerDevice)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadAccountInPages)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SetListDataPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PresenceThroughProxy)
    ->ArgsProduct({{10000, 100000}, {1, 100, kPresenceChanges}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PresenceSettersOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProxyResortAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NameFilterChange)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietLog);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
