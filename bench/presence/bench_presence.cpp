// Floods the presences of many devices through prosody and reports, side by
// side in one run, how many presences per second reach
//   - the company observer manager alone: the signed-in console's own
//     observer with the main window detached from it,
//   - the console's device list on the same observer: the manager's signal,
//     the main window's queue, its one-second batches, the device model and
//     the filter's modelChanged,
//   - a manager of its own with a second observer, for comparison,
//   - and the bare device model, DevicesListModel::setDeviceXmppStatus over
//     the same pairs without any XMPP,
// with the longest time the event loop did not get round to a 1 ms timer.
// The device list's rate counts the work, not the batch timer's deliberate
// wait.
//
// The devices are played by an external component of the server that may
// send stanzas from any JID, so that 10,000 devices need neither 10,000
// accounts nor 10,000 connections. They are of the observers' own domain:
// the console's observer watches them all, as it watches a company's
// devices, and a presence reaches the row of the device it watches under
// that address; the manager of its own watches none. --quick: 500 devices, one run.

#include "../../console/tests/DeviceListTestSupport.h"
#include "bench/support/QuickMode.h"
#include "console/app/SingleApplication.h"
#include "foundation/common/Version.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "signalling/devices/FilterProxyModel.h"
#include "signalling/jid/XmppClientTypes.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/ConsoleTraffic.h"
#include "testsupport/IsolatedEnvironment.h"
#include "testsupport/ProsodyServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The console's account domain in the test environment.
const QString kDomain = devicelisttest::DOMAIN;
const QString kDeviceDomain = QStringLiteral("dev.") + kDomain;
const QString kCompany = QStringLiteral("acme");
const QString kSecret = QStringLiteral("bench-secret");
const QString kPassword = QStringLiteral("bench-pw");
const int kDevices = bench::quick() ? 500 : 10000;
constexpr int kChunk = 250;
const int kRuns = bench::rounds(6);

void quietLog(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the event loop until `count` has not moved for `quietMs`, at most
// `limitMs` in all.
void waitUntilQuiet(const int& count, int quietMs, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    int last = count;
    while (quiet.elapsed() < quietMs && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (count != last) {
            last = count;
            quiet.restart();
        }
    }
}

// The devices' side: an accepted component stream (XEP-0114).
class DeviceComponent
{
public:
    bool connectTo(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(5000))
            return false;
        m_socket.write(("<stream:stream xmlns='jabber:component:accept' "
                        "xmlns:stream='http://etherx.jabber.org/streams' to='" +
                        kDeviceDomain + "'>")
                           .toUtf8());
        QByteArray header;
        const QRegularExpression idPattern(QStringLiteral(" id=['\"]([^'\"]+)['\"]"));
        QRegularExpressionMatch match;
        while (!(match = idPattern.match(QString::fromUtf8(header))).hasMatch()) {
            if (!m_socket.waitForReadyRead(5000))
                return false;
            header += m_socket.readAll();
        }
        const QByteArray digest =
            QCryptographicHash::hash((match.captured(1) + kSecret).toUtf8(), QCryptographicHash::Sha1).toHex();
        m_socket.write("<handshake>" + digest + "</handshake>");
        QByteArray reply;
        while (!reply.contains("<handshake")) {
            if (!m_socket.waitForReadyRead(5000) || reply.contains("error"))
                return false;
            reply += m_socket.readAll();
        }
        return true;
    }

    void sendPresence(int device, const QString& to, bool available)
    {
        m_socket.write(QStringLiteral("<presence from='d%1.acme@%2/windows' to='%3'%4/>")
                           .arg(device)
                           .arg(kDomain, to, available ? QString() : QStringLiteral(" type='unavailable'"))
                           .toUtf8());
    }

private:
    QTcpSocket m_socket;
};

// The longest gap between two ticks of a 1 ms timer.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
            m_lastTickNs = m_since.nsecsElapsed();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_since.start();
        m_lastTickNs = 0;
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }
    // Since the last tick: what ran in one go since the loop last turned.
    qint64 sinceLastTickMs() const { return (m_since.nsecsElapsed() - m_lastTickNs) / 1000000; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    qint64 m_lastTickNs = 0;
};

struct Round
{
    double perSecond = 0;
    qint64 elapsedMs = 0;
    qint64 stallMs = 0;
    int modelChanges = 0;
    qint64 batchWorkMs = 0;
};

bool flood(DeviceComponent& devices, const QString& to, bool available, int& handled, Round& round)
{
    round = Round();
    StallMeter stalls;
    const int target = handled + kDevices;
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    int sent = 0;
    while (handled < target) {
        // Write in chunks, so the loop keeps turning as it would with a real server.
        for (int i = 0; i < kChunk && sent < kDevices; ++i, ++sent)
            devices.sendPresence(sent, to, available);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed() > 120000)
            return false;
    }
    round.elapsedMs = clock.elapsed();
    round.perSecond = kDevices * 1000.0 / qMax<qint64>(1, round.elapsedMs);
    round.stallMs = stalls.longestMs();
    return true;
}

// What the console's device list went through during a flood: when each
// presence was queued, when the filter announced each batch and how long
// the batch ran. A batch runs in one go, so it began after the stall
// meter's last tick before its modelChanged.
class ConsoleProbe
{
public:
    ConsoleProbe(XmppClientManager& manager, FilterProxyModel& filter, const StallMeter& stalls)
    {
        // After the main window's own connection: the presence is queued.
        QObject::connect(&manager, &XmppClientManager::devicePresencesInfoChanged, &m_context, [this] {
            ++queued;
            lastQueuedMs = clock.elapsed();
            presencesSinceBatch = true;
        });
        QObject::connect(&filter, &FilterProxyModel::modelChanged, &m_context, [this, &stalls] {
            lastBatchWorkMs = stalls.sinceLastTickMs();
            if (!presencesSinceBatch)
                ++emptyBatches;
            presencesSinceBatch = false;
            ++modelChanges;
        });
    }
    void start()
    {
        clock.start();
        modelChanges = 0;
        emptyBatches = 0;
        presencesSinceBatch = false;
        lastQueuedMs = 0;
        lastBatchWorkMs = 0;
    }

    QElapsedTimer clock;
    int queued = 0;
    int modelChanges = 0;
    int emptyBatches = 0;
    bool presencesSinceBatch = false;
    qint64 lastQueuedMs = 0;
    qint64 lastBatchWorkMs = 0;

private:
    QObject m_context;
};

// The flood into the signed-in console, until the batch holding the last
// presence reached the model. The rate counts the work, not the batch
// timer's deliberate wait: the time until the last presence was queued plus
// the last batch's own time.
bool floodConsole(DeviceComponent& devices, const QString& to, bool available, ConsoleProbe& probe,
                  StallMeter& stalls, Round& round)
{
    round = Round();
    const int target = probe.queued + kDevices;
    probe.start();
    stalls.start();
    int sent = 0;
    while (probe.queued < target || probe.presencesSinceBatch) {
        for (int i = 0; i < kChunk && sent < kDevices; ++i, ++sent)
            devices.sendPresence(sent, to, available);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (probe.clock.elapsed() > 120000)
            return false;
    }
    round.elapsedMs = probe.lastQueuedMs + probe.lastBatchWorkMs;
    round.perSecond = kDevices * 1000.0 / qMax<qint64>(1, round.elapsedMs);
    round.stallMs = stalls.longestMs();
    round.modelChanges = probe.modelChanges;
    round.batchWorkMs = probe.lastBatchWorkMs;
    return probe.emptyBatches == 0;
}

// The same pairs into a device model of the same devices, without XMPP.
Round bareModel(const QString& list, bool available)
{
    DevicesListModel model;
    model.setListData(list);
    QStringList tokens;
    for (int i = 0; i < kDevices; ++i)
        tokens.append(QStringLiteral("d%1").arg(i));
    if (!available)
        for (const QString& token : qAsConst(tokens))
            model.setDeviceXmppStatus(token, XmppStatusAvailable);
    StallMeter stalls;
    stalls.start();
    QElapsedTimer clock;
    clock.start();
    for (const QString& token : qAsConst(tokens))
        model.setDeviceXmppStatus(token, available ? XmppStatusAvailable : XmppStatusNone);
    Round round;
    round.elapsedMs = clock.elapsed();
    round.perSecond = kDevices / qMax(1e-9, clock.nsecsElapsed() / 1e9);
    round.stallMs = stalls.longestMs();
    return round;
}

bool allDevicesAre(DevicesListModel& model, XmppStatus expected)
{
    for (int i = 0; i < kDevices; ++i) {
        XmppStatus status = XmppStatusNone;
        if (!model.getDeviceXmppStatus(QStringLiteral("d%1").arg(i), status) || status != expected)
            return false;
    }
    return true;
}

// The best rate; the worst stall, batch count and batch time.
void keepBest(Round& best, const Round& round)
{
    if (round.perSecond > best.perSecond) {
        best.perSecond = round.perSecond;
        best.elapsedMs = round.elapsedMs;
    }
    best.stallMs = qMax(best.stallMs, round.stallMs);
    best.modelChanges = qMax(best.modelChanges, round.modelChanges);
    best.batchWorkMs = qMax(best.batchWorkMs, round.batchWorkMs);
}

int lost(const char* path, int handled)
{
    std::fprintf(stderr, "%s missed presences: %d handled\n", path, handled);
    return 1;
}

void printRound(const char* path, const char* kind, const Round& round, double baseline)
{
    std::printf("%-14s %-12s %9.0f %8lld %7.2f %9lld", path, kind, round.perSecond,
                static_cast<long long>(round.elapsedMs), baseline > 0 ? round.perSecond / baseline : 0.0,
                static_cast<long long>(round.stallMs));
    if (round.modelChanges > 0)
        std::printf(" %9d %10lld", round.modelChanges, static_cast<long long>(round.batchWorkMs));
    std::printf("\n");
}

int runBench(SingleApplication& app)
{
    testsupport::ProsodyServer server(kDomain);
    server.addComponent(kDeviceDomain, kSecret, true);
    // The console's observer subscribes to every device.
    server.keepRostersInMemory();
    const QString consoleObserver = QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QLatin1Char('.') + kCompany;
    if (!server.start() || !server.addAccount(QStringLiteral("observer.acme"), kPassword) ||
        !server.addAccount(consoleObserver, kPassword)) {
        std::fprintf(stderr, "prosody: %s\n", qPrintable(server.lastError()));
        return 2;
    }

    // The console, signed in with its 10,000 devices and observing.
    if (!app.init(QString())) {
        std::fprintf(stderr, "the console did not start\n");
        return 1;
    }
    qInstallMessageHandler(quietLog);
    AssistantWindow& window = devicelisttest::controller();
    auto* filter = qobject_cast<FilterProxyModel*>(
        window.engine()->rootContext()->contextProperty(QStringLiteral("DeviceListModel")).value<QObject*>());
    if (!filter) {
        std::fprintf(stderr, "the console has no device list\n");
        return 1;
    }
    devicelisttest::signIn(kCompany, devicelisttest::xmppConfiguration(server.host(), server.port(), kPassword));
    QJsonArray devices;
    for (int i = 0; i < kDevices; ++i)
        devices.append(devicelisttest::device(QStringLiteral("d%1").arg(i), i + 1, kCompany, 1, kDomain));
    const QString list = fixtures::list(devices);
    XmppClientManager& consoleManager = *window.xmppClient();
    bool consoleRoster = false;
    QObject::connect(&consoleManager, &XmppClientManager::rosterReceived, [&consoleRoster] { consoleRoster = true; });
    window.devicesModel().setListData(list);
    if (!waitUntil([&consoleRoster] { return consoleRoster; }, 15000)) {
        std::fprintf(stderr, "the console's observer did not log in\n");
        return 1;
    }
    StallMeter consoleStalls;
    ConsoleProbe probe(consoleManager, *filter, consoleStalls);
    // The server answers the observer's subscription to every device (none
    // has an account) with one presence each; those pass first, so that
    // each flood below counts its own presences alone.
    waitUntil([&probe] { return probe.queued >= kDevices; }, 120000);
    waitUntilQuiet(probe.queued, 500, 10000);

    // A manager of its own, as the signalling layer's users make one.
    XmppClientManager manager;
    int handled = 0;
    QObject::connect(&manager, &XmppClientManager::devicePresencesInfoChanged, [&handled] { ++handled; });
    bool rosterArrived = false;
    QObject::connect(&manager, &XmppClientManager::rosterReceived, [&rosterArrived] { rosterArrived = true; });

    QadXmppClientPointInfo connectInfo;
    connectInfo.id = QStringLiteral("observer");
    connectInfo.domain = kDomain;
    connectInfo.host = server.host();
    connectInfo.port = server.port();
    connectInfo.password = kPassword;
    connectInfo.resource = QStringLiteral("console");
    connectInfo.clientType = XmppClientConsoleObserver;
    connectInfo.tlsMode = 1;
    auto companies = std::make_shared<QList<XmppClientManager::CompanyPoint>>();
    companies->append({kCompany, QString()});
    manager.doObservering(std::make_shared<QList<XmppClientManager::DeviceAddress>>(), companies, connectInfo,
                          {kCompany, kDomain});
    if (!waitUntil([&] { return rosterArrived; }, 15000)) {
        std::fprintf(stderr, "the observer did not log in\n");
        return 1;
    }

    DeviceComponent component;
    if (!component.connectTo(server.componentPort())) {
        std::fprintf(stderr, "the device component was not accepted\n");
        return 1;
    }
    const QString own = QStringLiteral("observer.acme@") + kDomain + QStringLiteral("/console");
    const QString console = server.jid(consoleObserver) + QStringLiteral("/hux-") +
                            settings::Configuration::instance()->getXmppResource();

    // Interleaved, so a busy moment of the machine does not fall on one
    // path alone: the console's own observer with the main window detached
    // (the manager alone, on the same connection), the same with the main
    // window attached, and a manager of its own for comparison.
    Round aloneOnline, aloneOffline, consoleOnline, consoleOffline, ownOnline, ownOffline;
    for (int run = 0; run < kRuns; ++run) {
        Round round;
        QObject::disconnect(&consoleManager, &XmppClientManager::devicePresencesInfoChanged, &window, nullptr);
        if (!flood(component, console, true, probe.queued, round))
            return lost("the console's manager alone", probe.queued);
        keepBest(aloneOnline, round);
        if (!flood(component, console, false, probe.queued, round))
            return lost("the console's manager alone", probe.queued);
        keepBest(aloneOffline, round);
        window.initXmppObserverSignals();

        if (!floodConsole(component, console, true, probe, consoleStalls, round) ||
            !allDevicesAre(window.devicesModel(), XmppStatusAvailable))
            return lost("the console's device list", probe.queued);
        keepBest(consoleOnline, round);
        if (!floodConsole(component, console, false, probe, consoleStalls, round) ||
            !allDevicesAre(window.devicesModel(), XmppStatusNone))
            return lost("the console's device list", probe.queued);
        keepBest(consoleOffline, round);

        if (!flood(component, own, true, handled, round))
            return lost("the manager of its own", handled);
        keepBest(ownOnline, round);
        if (!flood(component, own, false, handled, round))
            return lost("the manager of its own", handled);
        keepBest(ownOffline, round);
    }
    const Round bareOnline = bareModel(list, true);
    const Round bareOffline = bareModel(list, false);

    std::printf("devices: %d\n", kDevices);
    std::printf("%-14s %-12s %9s %8s %7s %9s %9s %10s\n", "path", "presence", "per s", "ms", "ratio", "stall ms",
                "batches", "batch ms");
    printRound("manager alone", "available", aloneOnline, aloneOnline.perSecond);
    printRound("manager alone", "unavailable", aloneOffline, aloneOffline.perSecond);
    printRound("console list", "available", consoleOnline, aloneOnline.perSecond);
    printRound("console list", "unavailable", consoleOffline, aloneOffline.perSecond);
    printRound("own manager", "available", ownOnline, aloneOnline.perSecond);
    printRound("own manager", "unavailable", ownOffline, aloneOffline.perSecond);
    printRound("bare model", "available", bareOnline, aloneOnline.perSecond);
    printRound("bare model", "unavailable", bareOffline, aloneOffline.perSecond);
    std::printf("best rate of %d interleaved runs; ratio: to the manager alone (the console's observer, the main "
                "window detached);\nstall ms: the longest of the runs; "
                "batches: the most modelChanged of a run, one per batch (none empty);\n"
                "batch ms: the longest last batch's own time\n",
                kRuns);
    std::printf("devices tracked by the own manager: %d\n",
                manager.getObserverByKey(kCompany)->getDevicesPresences(false)->size());
    manager.finishObservering();
    devicelisttest::signOut();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::ProsodyServer::isAvailable()) {
        std::fprintf(stderr, "prosody is not installed\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The console's own application object in a home of its own.
    testsupport::IsolatedEnvironment isolation;
    qputenv("ENVIRONMENTNAME", "TEST");
    QCoreApplication::setOrganizationName(common::ver::COMPANY_NAME);
    QCoreApplication::setApplicationName(common::ver::PRODUCT_APPNAME);
    QCoreApplication::setApplicationVersion(common::ver::PRODUCT_VERSION);
    settings::Configuration::instance()->initialize();
    testsupport::keepConsoleTrafficOnLoopback();
    int code = 0;
    {
        SingleApplication app(common::ver::PRODUCT_APP_USERID, argc, argv);
        Localizer::instance()->initialize(common::ver::PRODUCT_KORVINAL);
        code = runBench(app);
        qInstallMessageHandler(nullptr);
    }
    settings::Configuration::instance()->shutdown();
    return code;
}
