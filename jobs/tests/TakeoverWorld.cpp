/*
 * Builds the surroundings of the takeover tests on two levels. start() makes the costly part that
 * all tests share: the server with its accounts, the signed-in user, the observer and the peers,
 * and it returns only when the observer has seen both devices. setUp() then puts a new portal,
 * host and coordinator around it, so it needs a start() that succeeded. tearDown() and stop() undo
 * the two levels, users before the things they use.
 */
#include "TakeoverWorld.h"

#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/Configuration.h"
#include "foundation/tests/LogFiles.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/viewer/ViewerManager.h"
#include "portal/account/UserAccount.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ViewerTraffic.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace jobstest {

QString vistrelLog()
{
    QString text;
    for (const QString& path : testlogs::logFiles(QStringLiteral("Vistrel")))
        text += testlogs::readLines(path).join(QLatin1Char('\n'));
    return text;
}

bool observeCompany(XmppClientManager& xmpp, const testsupport::ProsodyServer& server, const QString& company,
                    const QList<XmppClientManager::DeviceAddress>& devices)
{
    QadXmppClientPointInfo point;
    point.id = QStringLiteral("observer");
    point.domain = server.domain();
    point.host = server.host();
    point.port = server.port();
    point.password = kWorldPassword;
    point.resource = QStringLiteral("console");
    point.clientType = XmppClientConsoleObserver;
    point.tlsMode = 1;
    QSignalSpy connected(&xmpp, &XmppClientManager::xmppConnected);
    xmpp.doObservering(std::make_shared<QList<XmppClientManager::DeviceAddress>>(devices),
                       std::make_shared<QList<XmppClientManager::CompanyPoint>>(
                           QList{XmppClientManager::CompanyPoint{company, QString()}}),
                       point, XmppClientManager::CompanyPoint{company, server.domain()});
    // wait() runs the event loop and counts only a signal that arrives meanwhile; after
    // kWorldWaitMs without one the result is false.
    return connected.wait(kWorldWaitMs);
}

TakeoverWorld::TakeoverWorld() = default;

TakeoverWorld::~TakeoverWorld()
{
    // After an explicit stop() this finds only empty pointers and does nothing more. The server is
    // left to its own destructor, so it outlives its clients.
    stop();
}

bool TakeoverWorld::start(QString* error)
{
    // Returns false so that a failed step can store its text and leave in one statement; `error`
    // must not be null.
    const auto fail = [error](const QString& what) {
        *error = what;
        return false;
    };
    if (!server.start())
        return fail(server.lastError());
    // "observer.acme" has to match the login made by observeCompany(), whose id is "observer" and
    // whose company is "acme".
    if (!server.addAccount(QStringLiteral("observer.acme"), kWorldPassword)
        || !server.addAccount(QStringLiteral("dev1.acme"), kWorldPassword)
        || !server.addAccount(QStringLiteral("dev2.acme"), kWorldPassword)
        || !server.addAccount(QStringLiteral("dev9.acme"), kWorldPassword))
        return fail(QStringLiteral("accounts not added"));

    // The configuration is one instance per process, so it is initialized only if nothing did so
    // before.
    if (!settings::Configuration::instance()->isInitialized())
        settings::Configuration::instance()->initialize();
    // Signed in, as the console is when it starts a takeover.
    settings::ConfigData().setAuthData({{"isLoggedIn", true},
                                        {"autoLoginEnabled", true},
                                        {"authType", 1},
                                        {"companySubDomain", "acme"},
                                        {"userId", 501},
                                        {"accountName", "anna@acme.example"},
                                        {"displayName", kUserName},
                                        {"locationName", "EUC1"}});
    // The account comes after the stored sign-in data, so that the data is already in place when
    // init() runs.
    account = std::make_unique<app::UserAccount>(nullptr);
    account->init();
    account->logIn({{"locationName", "EUC1"}});

    // The XMPP options the console hands its viewers.
    settings::XmppOptions& options = CEnvironment::instance()->xmppOptions;
    options.host = server.host();
    options.port = server.port();
    options.domain = server.domain();
    options.tlsMode = 1;
    testsupport::keepViewerTrafficOnLoopback();
    testlogs::setLogSwitches(true, 0);

    xmpp = std::make_shared<XmppClientManager>();
    QadXmppClientObserver::SyncTimings timings;
    timings.afterObserving = 60000;
    timings.afterRosterBase = 60000;
    // The timings have to be set before observeCompany() starts observing, so that the whole
    // observation runs with them.
    xmpp->setObserverTimings(timings);
    // setUp() gives the host the same pairs of token and JID; the two places must agree, or jobs
    // and observer would mean different devices.
    XmppClientManager::DeviceAddress pc7;
    pc7.token = kPc7;
    pc7.jid = deviceBareJid();
    XmppClientManager::DeviceAddress pc8;
    pc8.token = kPc8;
    pc8.jid = agentBareJid();
    if (!observeCompany(*xmpp, server, QStringLiteral("acme"), {pc7, pc8}))
        return fail(QStringLiteral("the observer did not connect"));

    device = std::make_unique<testsupport::ScriptedDevicePeer>();
    if (!device->connectTo(server, QStringLiteral("dev1.acme"), kWorldPassword, QStringLiteral("windows")))
        return fail(QStringLiteral("the device did not connect"));
    agent = std::make_unique<testsupport::FakeAgent>();
    if (!agent->connectTo(server, QStringLiteral("dev2.acme"), kWorldPassword, kWorldWaitMs, QStringLiteral("windows")))
        return fail(QStringLiteral("the agent did not connect"));
    // The host side works on the agent by reference, which is why stop() resets it before the
    // agent.
    agentHost = std::make_unique<testsupport::FakeHost>(*agent);
    stranger = std::make_unique<testsupport::ScriptedDevicePeer>();
    if (!stranger->connectTo(server, QStringLiteral("dev9.acme"), kWorldPassword, QStringLiteral("windows")))
        return fail(QStringLiteral("the stranger did not connect"));
    // The devices show themselves to the observer.
    device->sendDirectedPresence(consoleJid(), true);
    // A directed presence reaches the console's full JID without any roster subscription between
    // the two accounts.
    agent->sendRaw("<presence to=\"" + consoleJid().toUtf8() + "\"/>");
    const auto seen = [this](const QString& token) {
        return xmpp->getDevicePresense(token).agentResources.contains(QLatin1String("windows"));
    };
    // qWaitFor() keeps events running, without which the presences could not arrive. Waiting for
    // both keeps a test from starting a takeover on a device the observer does not know yet.
    if (!QTest::qWaitFor([&] { return seen(kPc7) && seen(kPc8); }, kWorldWaitMs))
        return fail(QStringLiteral("the observer saw no presence of the devices"));
    return true;
}

void TakeoverWorld::stop()
{
    // Comes first because the coordinator and the host still use the manager and the account
    // released below. It also covers a test that ended without its own tearDown().
    tearDown();
    stranger.reset();
    agentHost.reset();
    agent.reset();
    device.reset();
    if (xmpp)
        xmpp->finishObservering();
    xmpp.reset();
    if (account)
        account->shutdown();
    account.reset();
}

void TakeoverWorld::setUp()
{
    // The peers live through all tests, so what they received has to go, or lastStart() could
    // return a start_qad of an earlier test. Scripted answers go too, since answerStartWith()
    // would otherwise carry over.
    device->clearReceived();
    device->clearCommandAnswers();
    stranger->clearReceived();
    portal = std::make_shared<TestPortal>();
    host = std::make_unique<RecordingJobHost>();
    host->addDevice(kPc7, 42, QStringLiteral("PC-7"), deviceBareJid());
    host->addDevice(kPc8, 43, QStringLiteral("PC-8"), agentBareJid());
    agent->clearRequests();
    host->xmpp = xmpp;
    // The host holds the portal only weakly; the world's own member keeps it alive during the
    // test.
    host->portalRequests = portal;
    host->userAccount = account.get();
    assistant = std::make_unique<AssistantVesk>(nullptr);
    // The coordinator gets a plain pointer, so the host must outlive it; tearDown() resets them in
    // that order.
    assistant->setHost(host.get());
    assistant->init();
    assistant->viewers()->setProgramPath(testsupport::programPath(QStringLiteral("vistrel")));
}

void TakeoverWorld::tearDown()
{
    if (assistant)
        assistant->shutdown();
    assistant.reset();
    host.reset();
    // TestPortal gives its held answers when it is destroyed, so with `holding` set their
    // callbacks run here, after the coordinator and the host are gone, and must not count on
    // either.
    portal.reset();
}

QString TakeoverWorld::consoleJid() const
{
    return server.jid(QStringLiteral("observer.acme")) + QStringLiteral("/console");
}

void TakeoverWorld::answerStartWith(const QString& status)
{
    // arg() replaces only %1 and leaves %session_key% for the peer to fill in. Status "ok" gives
    // "qad_status":"ok"; the text goes in unescaped, so it must not contain quotes.
    device->setCommandAnswer(QadCommandIq::CMD_START_QAD, testsupport::ScriptedDevicePeer::Answer::Result,
                             QStringLiteral("{\"session_key\":\"%session_key%\",\"qad_status\":\"%1\"}").arg(status));
}

// Each command carries a new UUID, so two sends with the same body still differ.
void TakeoverWorld::sendFromDevice(const QString& command, const QJsonObject& body, testsupport::ScriptedDevicePeer* from)
{
    (from ? from : device.get())
        ->sendQadCommand(consoleJid(), command, QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)),
                         QStringLiteral("set"), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QJsonObject TakeoverWorld::lastStart() const
{
    // Only stanzas of type "set" count, and the last one is taken, so a repeated start hides the
    // earlier one.
    const auto starts = device->received(QadCommandIq::CMD_START_QAD, QStringLiteral("set"));
    return starts.isEmpty() ? QJsonObject() : testsupport::ScriptedDevicePeer::bodyJson(starts.last());
}

} // namespace jobstest
