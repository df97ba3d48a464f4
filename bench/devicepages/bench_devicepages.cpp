// The device page's list load for large accounts, side by side in one run:
//   (a) the device collection of the device page (DeviceCollection.qml) in a
//       QML engine with the shell's script library: XHR, the portal client's
//       paging, the page callbacks and the native model as "DeviceListModel";
//   (b) the baseline: a plain QNetworkAccessManager fetching the same pages,
//       one after another, and handing each body to DevicesListModel.
// Both measure a first load into an empty list and a reload (the merge
// path: every page through updateListData, then retainOnly). The fake portal
// runs as a program of its own, so that serving the pages costs this
// process nothing; both sides reach it through its CONNECT proxy with TLS
// checked against its test CA, and both use the same manager class.
//
//   bench_devicepages [rounds=5] [devices...=20000 100000]
//   bench_devicepages --quick: one round of 20000
//
// Per load: the total, the handling and the longest event-loop turn of each
// side and their ratio; per page: the wait for the answer and the handling
// up to the next request. Median and range over the rounds; the sides take
// turns going first.

#include "bench/support/Figures.h"
#include "bench/support/LoopTurns.h"
#include "bench/support/QuickMode.h"
#include "bench/support/RequestClock.h"
#include "bench/support/WaitFor.h"
#include "console/qml/ShellResources.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/style/QmlComponentLibrary.h"
#include "signalling/devices/DevicesListModel.h"
#include "signalling/devices/FilterProxyModel.h"
#include "testsupport/demo/EndProcess.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

// Times the loading of a paged device list in two ways over one DevicesListModel and prints them
// side by side. For each device count, main starts a PortalProgram, signs in once and hands the
// session to a CollectionLoader and a BaselineLoader. A load clears its side's request record,
// resets the shared LoopTurns, waits for the end and has figuresOf turn the recorded times into a
// Load. The loads gather in a Series per size, printed after the last size has run. The portal's
// start must precede the requests, since it sets the process's proxy and CA, and a reload must
// follow a first load, whose rows it merges into.
constexpr int PAGE_SIZE = 3000; // the portal client's page size
const QString COMPANY = QStringLiteral("acme");
const QString USER = QStringLiteral("bench@acme.example");
const QString PASSWORD = QStringLiteral("bench-pass");
// Used twice: the baseline posts to it, and both sides' request records take it as their
// pathSuffix, so a change here must also match what the collection requests.
const QString PAGES_PATH = QStringLiteral("/api/rest/v1/device/load-hux");
// Ten minutes in milliseconds; a load that hasn't ended by then is given up and counted as failed.
constexpr int LOAD_LIMIT_MS = 600000;

// Qt numbers QtInfoMsg after QtFatalMsg, so info messages pass this test as well as warnings; what
// it drops is debug output and the notice about devices without a token. Long messages are cut to
// 400 characters.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg && !text.contains(QLatin1String("Device without token")))
        fprintf(stderr, "%s\n", qPrintable(text.left(400)));
}

// --- the fake portal, a child process ------------------------------------------

class PortalProgram
{
public:
    ~PortalProgram()
    {
        testsupport::demo::endProcess(m_process);
    }

    // Serves `devices` generated devices of one company; trusts its CA and
    // routes the process's requests through its proxy.
    bool start(int devices)
    {
        // The account's company and the company's subdomain have to be the same value, because the
        // origin built below uses it as the first label of the host name.
        const QJsonObject fixture{
            {"accounts", QJsonArray{QJsonObject{
                             {"kind", "portal"}, {"company", COMPANY}, {"username", USER}, {"password", PASSWORD}}}},
            {"companies", QJsonArray{QJsonObject{{"id", 12}, {"name", "Acme"}, {"subdomain", COMPANY},
                                                 {"generate", QJsonObject{{"count", devices}}}}}}};
        QFile file(m_dir.filePath(QStringLiteral("fixture.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(fixture).toJson()) <= 0)
            return false;
        // Closing writes out what QFile still buffers, so the child finds the whole fixture when
        // it opens the file.
        file.close();
        // The child's errors go straight to this process's stderr, while its stdout stays readable
        // here for the line of JSON awaited below.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KV_FAKEPORTAL),
                        {QStringLiteral("--fixture"), file.fileName(), QStringLiteral("--ca-out"),
                         m_dir.filePath(QStringLiteral("ca.pem"))});
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray line;
        // The line may arrive in pieces, so output is gathered until a newline is in it. The wait
        // is up to 60 seconds for each piece; if the child exits or stays silent, the loop ends,
        // the text doesn't parse to an object with fields, and the start fails.
        while (!line.contains('\n') && m_process.waitForReadyRead(60000))
            line += m_process.readAllStandardOutput();
        const QJsonObject ports = QJsonDocument::fromJson(line).object();
        if (ports.isEmpty())
            return false;
        m_origin = QStringLiteral("https://%1.%2").arg(COMPANY, ports.value("portal").toString());
        // Starts from the present default, so with several sizes each portal's CA is added to the
        // earlier ones, while the proxy set below replaces the previous portal's. Both settings
        // are process-wide, which is how they reach the QML engine's managers and the baseline's
        // alike.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(ports.value("ca").toString());
        QSslConfiguration::setDefaultConfiguration(tls);
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(ports.value("proxy").toInt())));
        return true;
    }

    QString origin() const { return m_origin; }

    // A session of the bench account, as the portal sign-in gives it.
    QString signIn()
    {
        // This manager serves the sign-in alone, so its request enters neither side's record.
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_origin + QStringLiteral("/api/rest/v1/auth/authenticate")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Requested-With", "XMLHttpRequest");
        QNetworkReply* reply = manager.post(
            request, QJsonDocument(QJsonObject{{"username", USER}, {"password", PASSWORD}}).toJson(QJsonDocument::Compact));
        bench::waitFor([reply] { return reply->isFinished(); }, 30000);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        // A missing field at any level reads as an empty value, so a refused sign-in or an
        // unreadable answer ends as an empty string, which main takes as failure.
        return answer.value("data").toObject().value("sessionId").toString();
    }

private:
    // Declared before the process, so the directory with the fixture and the CA is removed after
    // the process object is gone.
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_origin;
};

// --- one load's figures ----------------------------------------------------------

struct Load
{
    // The two sides mean different things by it: the baseline also requires each page to have been
    // answered without error, the collection only that the end was signalled in time. The row
    // count checked in main covers both.
    bool ok = false;
    double totalMs = 0;
    double longestTurnMs = 0;
    std::vector<double> pageMs;   // sent → next request sent (or the end)
    std::vector<double> handleMs; // arrived → next request sent (or the end)
};

// Splits a load at the moments its requests were sent. With a start at 5, requests sent at 10 and
// 50, answers at 30 and 90 and an end at 100, the pages take 40 and 50, their handling 20 and 10,
// and the total is 95. The 5 before the first request is in the total but in no page. This relies
// on pages being fetched one after another; overlapping requests would make the differences
// meaningless.
Load figuresOf(const bench::RequestTimes& times, double startMs, double endMs, bool ok, double longestTurnMs)
{
    Load load;
    load.ok = ok;
    load.totalMs = endMs - startMs;
    load.longestTurnMs = longestTurnMs;
    for (size_t i = 0; i < times.requests.size(); ++i) {
        const double next = i + 1 < times.requests.size() ? times.requests[i + 1].sentMs : endMs;
        load.pageMs.push_back(next - times.requests[i].sentMs);
        load.handleMs.push_back(next - times.requests[i].arrivedMs);
    }
    return load;
}

// --- (b): the baseline -----------------------------------------------------------

class BaselineLoader
{
public:
    BaselineLoader(DevicesListModel& model, QString origin, QString session)
        : m_model(model)
        , m_manager(m_times)
        , m_origin(std::move(origin))
        , m_session(std::move(session))
    {
        m_times.pathSuffix = PAGES_PATH;
    }

    // The state is set before the first fetch because the reply handlers read it. The page count
    // is rounded up: 20000 devices make 7 pages of 3000 and 100000 make 34, and a count of 0 still
    // asks for one page.
    Load load(int devices, bool merging, bench::LoopTurns& turns)
    {
        m_times.requests.clear();
        m_pages = std::max(1, int(std::ceil(double(devices) / PAGE_SIZE)));
        m_merging = merging;
        m_done = false;
        m_ok = true;
        const double start = m_times.nowMs();
        turns.reset();
        fetch(0);
        bench::waitFor([this] { return m_done; }, LOAD_LIMIT_MS);
        return figuresOf(m_times, start, m_endMs, m_ok && m_done, turns.longestMs());
    }

private:
    // Sends one page's request and returns; the reply's handler takes the page in and then calls
    // fetch for the next, so one request is under way at a time. A failed page marks the load as
    // failed but doesn't stop the chain, so the end is still reached and load needn't wait for its
    // time limit.
    void fetch(int page)
    {
        // The portal client's search, as Api sends it.
        const QJsonObject search{
            {"search", QJsonObject{{"attributes", QJsonObject{{"os_type", QJsonObject{{"type", "in:enum"},
                                                                                     {"value", QJsonArray{"3", "4"}}}}}},
                                   {"pagination", QJsonObject{{"pageSize", PAGE_SIZE}, {"currentPage", page},
                                                              {"settings", QJsonObject()}}},
                                   {"sort", QJsonObject{{"id", "desc"}}}}}};
        QNetworkRequest request(QUrl(m_origin + PAGES_PATH));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Requested-With", "XMLHttpRequest");
        request.setRawHeader("X-AUTH-TYPE", "1");
        request.setRawHeader("X-AUTH-TOKEN", m_session.toUtf8());
        QNetworkReply* reply = m_manager.post(request, QJsonDocument(search).toJson(QJsonDocument::Compact));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, page] {
            // The handler runs inside the reply's own signal, so the reply can't be deleted
            // directly. Deletion waits for the event loop, which leaves its body readable below.
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                fprintf(stderr, "baseline page %d: %s\n", page, qPrintable(reply->errorString()));
                m_ok = false;
            } else {
                const QString text = QString::fromUtf8(reply->readAll());
                // Only the first page of a first load replaces the list; later pages, and all
                // pages of a reload, are merged into what is there.
                if (page == 0 && !m_merging)
                    m_model.setListData(text, 0);
                else
                    m_model.updateListData(text);
            }
            if (page + 1 < m_pages) {
                // Sent after the model has taken the page, so the model's work falls between this
                // page's arrival and the next request, which is what figuresOf counts as handling.
                fetch(page + 1);
                return;
            }
            // The merge ends as the collection's does; the tokens seen are
            // the listed ones here, so the baseline gathers none.
            if (m_merging && m_ok)
                m_model.retainOnly(m_model.getTokensList());
            // Taken after retainOnly, so a reload's pruning counts in the total and in the last
            // page's handling.
            m_endMs = m_times.nowMs();
            m_done = true;
        });
    }

    DevicesListModel& m_model;
    // Declared before m_manager, which is constructed from it, and so destroyed after it.
    bench::RequestTimes m_times;
    bench::RequestClock m_manager;
    QString m_origin;
    QString m_session;
    int m_pages = 1;
    bool m_merging = false;
    bool m_done = false;
    bool m_ok = true;
    double m_endMs = 0;
};

// --- (a): the collection in the QML engine --------------------------------------

// What the shared portal-session script asks of its hosts: the session and
// the environments' table.
class SessionSource : public QObject
{
    Q_OBJECT
public:
    SessionSource(QQmlEngine& engine, DevicesListModel& model, QString session)
        : m_engine(engine)
        , m_model(model)
        , m_session(std::move(session))
    {
    }
    Q_INVOKABLE void reset(int) {}
    Q_INVOKABLE QString openSession() const { return m_session; }
    Q_INVOKABLE void clear() { m_model.clearDevices(); }
    // Publishes the table to QML as a root context property, as UTF-8 bytes rather than a string.
    Q_INVOKABLE void setEnvironments(const QString& json)
    {
        m_engine.rootContext()->setContextProperty(QStringLiteral("Environments"), json.toUtf8());
    }

private:
    QQmlEngine& m_engine;
    DevicesListModel& m_model;
    QString m_session;
};

// Takes the time at which the collection said its load ended.
class LoadEnd : public QObject
{
    Q_OBJECT
public:
    explicit LoadEnd(const bench::RequestTimes& times)
        : m_times(times)
    {
    }
    bool ended = false;
    double atMs = 0;

public slots:
    // Reads the clock inside the signal's delivery, so the time until load's waiting loop notices
    // the end isn't counted.
    void mark()
    {
        atMs = m_times.nowMs();
        ended = true;
    }

private:
    const bench::RequestTimes& m_times;
};

// Runs the QML collection against the model. The constructor prepares the engine, start creates
// the QML object that the other methods call by name, and load may be used only after start has
// succeeded. Names called through invokeMethod are checked at run time, so renaming a function in
// the QML file breaks them without a compile error.
class CollectionLoader
{
public:
    CollectionLoader(DevicesListModel& model, FilterProxyModel& proxy, const QString& session)
        : m_factory(m_times)
        , m_source(m_engine, model, session)
    {
        m_times.pathSuffix = PAGES_PATH;
        app::initShellResources();
        qml::installComponentLibrary(m_engine);
        JsTransport::instanceAsJsExtention(m_engine, &m_engine, QQmlEngine::CppOwnership);
        // Set before any QML runs, because the engine makes its network managers through the
        // factory it has at that time; requests of a manager made earlier would be missing from
        // the record.
        m_engine.setNetworkAccessManagerFactory(&m_factory);
        QQmlContext* context = m_engine.rootContext();
        // The collection works through the proxy, while the baseline calls the model beneath it
        // directly. The properties must be in place before start creates the component, whose
        // bindings look them up.
        context->setContextProperty(QStringLiteral("DeviceListModel"), &proxy);
        context->setContextProperty(QStringLiteral("fakePortal"), &m_source);
        context->setContextProperty(QStringLiteral("nativeSide"), &m_source);
    }

    bool start()
    {
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(BENCH_QML)));
        m_run.reset(component.create());
        if (!m_run) {
            fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        // The signal is declared in QML and has no C++ member to point to, hence the connection by
        // name. A mismatch gives just a run-time warning, and each load would then wait out its
        // limit.
        QObject::connect(m_run.get(), SIGNAL(loadEnded()), &m_end, SLOT(mark()));
        QMetaObject::invokeMethod(m_run.get(), "signIn");
        return true;
    }

    Load load(bool merging, bench::LoopTurns& turns)
    {
        m_times.requests.clear();
        // Cleared before the call, so that an end signalled while the call is still running isn't
        // lost.
        m_end.ended = false;
        const double start = m_times.nowMs();
        turns.reset();
        QMetaObject::invokeMethod(m_run.get(), merging ? "reload" : "firstLoad");
        bench::waitFor([this] { return m_end.ended; }, LOAD_LIMIT_MS);
        return figuresOf(m_times, start, m_end.atMs, m_end.ended, turns.longestMs());
    }

    int shownCount()
    {
        // QML functions without typed results return a QVariant, so the receiving type must be
        // QVariant. If the call fails, the value stays invalid and reads as 0, which main reports
        // as a wrong count.
        QVariant count;
        QMetaObject::invokeMethod(m_run.get(), "shownCount", Q_RETURN_ARG(QVariant, count));
        return count.toInt();
    }

    // Ends the collection, so that it no longer follows the model while
    // the baseline runs.
    void finish()
    {
        QMetaObject::invokeMethod(m_run.get(), "finish");
        // Carries out pending deleteLater calls now, so that objects the collection let go of
        // aren't destroyed during the baseline's timed loads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // The record outlives the engine's managers.
    bench::RequestTimes m_times;
    // The engine doesn't own its factory, so the factory is declared first and outlives it.
    bench::RequestClockFactory m_factory;
    QQmlEngine m_engine;
    SessionSource m_source;
    LoadEnd m_end{m_times};
    // Declared last and so destroyed first, while the engine, the session source and the end
    // marker it uses still exist.
    std::unique_ptr<QObject> m_run;
};

// --- the tables --------------------------------------------------------------------

struct Series
{
    // The collection's loads; b holds the baseline's. Equal indexes belong to the same round,
    // which the a/b column depends on, so both must gain one load per round.
    std::vector<Load> a;
    std::vector<Load> b;
};

std::vector<double> figuresOf(const std::vector<Load>& loads, const std::function<double(const Load&)>& figure)
{
    std::vector<double> values;
    for (const Load& load : loads)
        values.push_back(figure(load));
    return values;
}

// Leaves out the waits for answers: handling times of 20 and 10 give 30, however long the portal
// took.
double handlingOf(const Load& load)
{
    double sum = 0;
    for (const double ms : load.handleMs)
        sum += ms;
    return sum;
}

// The last column is the spread of the rounds' own ratios, not the ratio of the two medians, so it
// can differ from what the printed medians would give.
void printRow(const char* name, const Series& series, const std::function<double(const Load&)>& figure)
{
    const std::vector<double> a = figuresOf(series.a, figure);
    const std::vector<double> b = figuresOf(series.b, figure);
    printf("  %-16s  %-26s  %-26s  %s\n", name, bench::shown(bench::spreadOf(a)).c_str(),
           bench::shown(bench::spreadOf(b)).c_str(), bench::shown(bench::spreadOf(bench::ratios(a, b)), 2).c_str());
}

void printTotals(int devices, const char* name, const Series& series)
{
    printf("%d devices, %s, %zu pages\n", devices, name, series.a.empty() ? size_t(0) : series.a.front().pageMs.size());
    printRow("total", series, [](const Load& l) { return l.totalMs; });
    printRow("handling", series, handlingOf);
    printRow("longest turn", series, [](const Load& l) { return l.longestTurnMs; });
}

// The rows follow the page count of the collection's first counted round. A load with fewer pages
// gives 0 for the ones it lacks, which keeps one value per round in each column.
void printPages(int devices, const char* name, const Series& series)
{
    printf("\n%d devices, %s, per page (ms; handling = answer arrived to next request or end)\n", devices, name);
    printf("%5s  %-24s  %-24s  %-18s  %-24s  %-24s\n", "page", "(a) page", "(b) page", "a/b", "(a) handling",
           "(b) handling");
    const size_t pages = series.a.empty() ? 0 : series.a.front().pageMs.size();
    for (size_t p = 0; p < pages; ++p) {
        auto page = [p](const Load& l) { return p < l.pageMs.size() ? l.pageMs[p] : 0.0; };
        auto handle = [p](const Load& l) { return p < l.handleMs.size() ? l.handleMs[p] : 0.0; };
        const std::vector<double> a = figuresOf(series.a, page);
        const std::vector<double> b = figuresOf(series.b, page);
        printf("%5zu  %-24s  %-24s  %-18s  %-24s  %-24s\n", p, bench::shown(bench::spreadOf(a)).c_str(),
               bench::shown(bench::spreadOf(b)).c_str(), bench::shown(bench::spreadOf(bench::ratios(a, b)), 2).c_str(),
               bench::shown(bench::spreadOf(figuresOf(series.a, handle))).c_str(),
               bench::shown(bench::spreadOf(figuresOf(series.b, handle))).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const QStringList args = bench::arguments(app.arguments().mid(1), {QStringLiteral("1"), QStringLiteral("20000")});
    // Text that isn't a number reads as 0 and is raised to 1, so at least one round runs. Giving
    // the rounds alone leaves the sizes at their defaults.
    const int rounds = args.isEmpty() ? 5 : std::max(1, args.at(0).toInt());
    std::vector<int> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes.push_back(args.at(i).toInt());
    if (sizes.empty())
        sizes = {20000, 100000};

    // One meter serves both sides. Each load resets it at its start, so the clearing and waiting
    // between loads don't count as a long turn.
    bench::LoopTurns turns;
    // Keyed by size, so the tables come out in ascending order whatever the order of the
    // arguments. A size given twice is measured twice, but its second warm-up clears the first
    // results.
    std::map<int, std::pair<Series, Series>> results; // devices → first loads, reloads
    bool allOk = true;
    for (const int devices : sizes) {
        // Each size has its own portal, model and loaders. As the first of them declared, the
        // portal is destroyed last, after both loaders have gone.
        PortalProgram portal;
        if (!portal.start(devices)) {
            fprintf(stderr, "the fake portal did not start\n");
            return 1;
        }
        const QString session = portal.signIn();
        if (session.isEmpty()) {
            fprintf(stderr, "the bench account did not sign in\n");
            return 1;
        }
        DevicesListModel model;
        FilterProxyModel proxy(model);
        CollectionLoader collection(model, proxy, session);
        if (!collection.start())
            return 1;
        BaselineLoader baseline(model, portal.origin(), session);
        auto& [firsts, reloads] = results[devices];
        // A mismatch is reported and turns the exit status to 1, but the run goes on and its
        // figures stay in the tables.
        auto check = [&](const Load& load, const char* what) {
            const int listed = model.rowCount();
            if (!load.ok || listed != devices) {
                fprintf(stderr, "%s of %d devices: %s, %d listed\n", what, devices, load.ok ? "done" : "failed",
                        listed);
                allOk = false;
            }
        };
        // The list emptied, and time for what it lets go of in the background.
        auto clearList = [&] {
            model.clearDevices();
            // The condition is never true, so this waits out the full 300 ms.
            bench::waitFor([] { return false; }, 300);
        };
        auto runCollection = [&] {
            clearList();
            firsts.a.push_back(collection.load(false, turns));
            check(firsts.a.back(), "(a) first load");
            // Must run on the list the first load left filled; clearing in between would turn the
            // reload into another load into an empty list.
            reloads.a.push_back(collection.load(true, turns));
            check(reloads.a.back(), "(a) reload");
            if (collection.shownCount() != devices) {
                fprintf(stderr, "(a) counts %d devices of %d\n", collection.shownCount(), devices);
                allOk = false;
            }
            collection.finish();
        };
        auto runBaseline = [&] {
            clearList();
            firsts.b.push_back(baseline.load(devices, false, turns));
            check(firsts.b.back(), "(b) first load");
            reloads.b.push_back(baseline.load(devices, true, turns));
            check(reloads.b.back(), "(b) reload");
        };
        // A warm-up of each, not counted.
        runCollection();
        runBaseline();
        // Drops the warm-up's figures only; a failure found by check during the warm-up still
        // counts in allOk.
        firsts = {};
        reloads = {};
        for (int round = 0; round < rounds; ++round) {
            bench::inTurn(round, runCollection, runBaseline);
            // Progress goes to stderr, which leaves stdout to the tables.
            fprintf(stderr, "%d devices: round %d of %d done\n", devices, round + 1, rounds);
        }
    }

    printf("Device list load: (a) the collection through the QML engine, (b) QNetworkAccessManager "
           "to DevicesListModel\n");
    printf("median [min-max] of %d rounds, ms; a/b of each round\n", rounds);
    printf("handling: the pages' handling summed, the client's own work without the waits for answers\n\n");
    printf("  %-16s  %-26s  %-26s  %s\n", "", "(a)", "(b)", "a/b");
    for (const auto& [devices, series] : results) {
        printTotals(devices, "first load", series.first);
        printTotals(devices, "reload", series.second);
    }
    for (const auto& [devices, series] : results) {
        printPages(devices, "first load", series.first);
        printPages(devices, "reload", series.second);
    }
    return allOk ? 0 : 1;
}

#include "bench_devicepages.moc"
