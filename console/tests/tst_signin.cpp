// Sign-in as a user does it: the console in this process, its main window on
// the offscreen platform driven through the pages' object names, the fake
// portal reached through its proxy (the console's stored proxy settings)
// with the test CA trusted, and prosody where the portal's configuration
// points the XMPP clients. The program's log file is on.
//
// Each case runs in a process of its own. The automatic sign-in cases start
// a next console: this program again, on a copy of the settings this one
// left.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"
#include "SignInSupport.h"

#include "console/window/AssistantWindow.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/logs/Logs.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "portal/account/UserAccount.h"
#include "portal/bridge/CipheredValues.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/notifications/NotificationListModel.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "signalling/devices/DevicesListModel.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/FakePortal.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestCertificates.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QUrlQuery>
#include <QtQuickTest/quicktest.h>

using consoletest::clickItem;
using consoletest::errorsOf;
using consoletest::isShown;
using consoletest::textOf;
using consoletest::typeInto;
using consoletest::waitUntilSignedIn;
using consoletest::WAIT_MS;
using consoletest::windowItem;
using devicelisttest::OBSERVER_PASSWORD;
using devicelisttest::observerUser;
using testsupport::FakePortal;
using Route = testsupport::fakeportal::Route;

namespace {

const QString COMPANY = QStringLiteral("acme");
const QString COMPANY_HOST = QStringLiteral("acme.test.veskportal.example");
const QString PORTAL_USER = QStringLiteral("tech@acme.example");
const QString PORTAL_PASSWORD = QStringLiteral("Tech-Pass-71");
// This account has a code in the fixture, so its password alone leads to the verification page and
// not to a session.
const QString CODE_USER = QStringLiteral("otp@acme.example");
const QString CODE_PASSWORD = QStringLiteral("Otp-Pass-72");
const QString RIGHT_CODE = QStringLiteral("246810");
const QString SETUP_USER = QStringLiteral("setup@acme.example");
// The plus sign and the @ here, and the space and plus sign in the password, have to be
// percent-encoded in the suite's form post; suiteSignIn() compares the result byte by byte.
const QString SUITE_USER = QStringLiteral("a+b@x.example");
const QString SUITE_PASSWORD = QStringLiteral("Suite Pass+74");

// The settings file a next console starts from, and what it must do.
const char* const NEXT_SETTINGS = "KV_SIGNIN_NEXT_SETTINGS";
// Either "signed in" or "form". When it is not set, nextConsole() skips itself, which is how an
// ordinary run passes over it.
const char* const NEXT_EXPECTS = "KV_SIGNIN_NEXT_EXPECTS";
const char* const NEXT_ENVIRONMENT = "KV_SIGNIN_NEXT_ENVIRONMENT";

const QString WRONG_CODE_TEXT = QStringLiteral("The verification code is wrong. Please try again.");
const QString FREQUENT_TEXT = QStringLiteral("Too many attempts. Please wait a moment before you enter the code again.");
const QString LIMIT_TEXT = QStringLiteral("Too many wrong codes. Please sign in again.");
const QString ENDED_TEXT =
    QStringLiteral("Your permissions have been changed by the administrator or the session has expired");

// Dereferences the application's window, so it can be used only after initTestCase() has
// initialised the application.
AssistantWindow& controller()
{
    return *app::window();
}

QQuickWindow* window()
{
    return consoletest::mainWindow();
}

// A non-visual object of the window, such as the shell's user.
QObject* object(const QString& name)
{
    return window() ? window()->findChild<QObject*>(name) : nullptr;
}

// The notifications of the window: those shown and those waiting.
QStringList notifications()
{
    // Joins two sources, first the model behind the notifications on screen, then the queue. If
    // the model can't be found, just the queued ones are returned, which is why initTestCase()
    // checks that it exists.
    QStringList messages;
    auto* shownList = qobject_cast<ui::NotificationListModel*>(
        controller().engine()->globalObject().property(QStringLiteral("globalNotificationsModel")).toQObject());
    for (int row = 0; shownList && row < shownList->rowCount(); ++row)
        messages.append(shownList->get(row).value(QStringLiteral("message")).toString());
    return messages + consoletest::queuedMessages();
}

// The log file of this run, as the launcher writes it.
QString logText()
{
    // Reads the files anew at each call, so a case can poll it while the program goes on logging.
    // The order of several files is not fixed, hence the cases search for single lines and not for
    // a sequence.
    QString text;
    QDirIterator files(logs::getLogsDir(), {QStringLiteral("*.log")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// Built from the same two names the stores below use, so it gives the file they write to.
QString settingsFile()
{
    return QSettings(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT).fileName();
}

// A body that is not a JSON object gives an empty object, which then fails the comparison with the
// expected fields.
QJsonObject bodyOf(const testsupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A next console starts on the settings the one before left, in the
// environment it is given.
void takeOverSettings()
{
    // Has to be set before initTestCase() runs, which reads ENVIRONMENTNAME to set up the fake
    // portal.
    const QByteArray environmentName = qgetenv(NEXT_ENVIRONMENT);
    if (!environmentName.isEmpty())
        qputenv("ENVIRONMENTNAME", environmentName);
    // Not set in a console that was started directly, which then begins without settings taken
    // over from another.
    const QString from = qEnvironmentVariable(NEXT_SETTINGS);
    if (from.isEmpty())
        return;
    // copy() neither makes folders nor replaces an existing file, so the folder is made first and
    // no settings file may be there yet.
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QFile::copy(from, settingsFile());
}

} // namespace

// A case fills in the form, then compares what the fake portal received with what the window, the
// account and the stored record show. Checks such as "one authenticate request" count from the
// start of the process, so they rely on each case having a process, and with it a fake portal, of
// its own.
class TestSignIn : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    testsupport::ProsodyServer m_prosody;
    FakePortal m_fake;
    // Holds each event sent to the QML side as a name and a value; jsEvents() picks out the values
    // by name.
    std::unique_ptr<QSignalSpy> m_events;
    // From the start: the device page loads the list, and so starts the
    // company's observer, as soon as the sign-in ends.
    std::unique_ptr<QSignalSpy> m_xmppStatus;

    // --- the portal ---

    QJsonObject fixture() const
    {
        // Can be built only after prosody has started, since its host and port go into the
        // portal's configuration. The four accounts stand for the four ways in: password alone,
        // password and code, a code step not yet set up, and the suite. The user id 41 and the two
        // devices are relied on by the checks further down.
        return QJsonObject{
            {"xmpp", QJsonObject{{"domain", m_prosody.domain()}, {"host", m_prosody.host()},
                                 {"port", int(m_prosody.port())}, {"tlsMode", 1},
                                 {"password", OBSERVER_PASSWORD}}},
            {"accounts",
             QJsonArray{
                 QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", PORTAL_USER},
                             {"password", PORTAL_PASSWORD}, {"displayName", "Tech One"}, {"userId", 41}},
                 QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", CODE_USER},
                             {"password", CODE_PASSWORD}, {"otpCode", RIGHT_CODE}, {"userId", 42}},
                 QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", SETUP_USER},
                             {"password", "Setup-Pass-73"}, {"otpConfigurationRequired", true}, {"userId", 43}},
                 QJsonObject{{"kind", "suite"}, {"company", "acme"}, {"username", SUITE_USER},
                             {"password", SUITE_PASSWORD}, {"displayName", "Suite User"}, {"userId", 44}},
             }},
            {"companies",
             QJsonArray{QJsonObject{
                 {"id", 12},
                 {"name", "Acme"},
                 {"subdomain", "acme"},
                 {"devices", QJsonArray{QJsonObject{{"mdm_token", "PC1"}, {"name", "PC-1"}},
                                        QJsonObject{{"mdm_token", "MAC1"}, {"name", "Mac-1"}, {"os_type", 4}}}},
             }}},
        };
    }

    // The portal's device list, as the device page would hand it over.
    QString deviceListAnswer()
    {
        // Wraps the fake portal's own device records in a status and data envelope, so the list
        // handed over matches what the portal would serve.
        QJsonArray data;
        for (const auto* device : m_fake.data().sortedDevices())
            data.append(device->record);
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{"status", "SUCCESS"}, {"data", data}}).toJson(QJsonDocument::Compact));
    }

    // The device page's list starts the company's observer, which signs in
    // to prosody with the XMPP options of the portal's configuration; the
    // QML side hears once that the company's connection is up. The same list
    // handed over again changes nothing.
    void observeTheCompany()
    {
        // The spy has been listening since initTestCase(). The page may already have loaded the
        // list before this call hands it over again, so a spy made here could miss the one signal.
        QSignalSpy& xmppStatus = *m_xmppStatus;
        controller().devicesModel().setListData(deviceListAnswer());
        QCOMPARE(controller().devicesModel().rowCount(), 2);

        XmppClientManager& observers = *controller().xmppClient();
        QCOMPARE(observers.observerKeys(), QStringList{COMPANY});
        QadXmppClientObserver* observer = observers.getObserverByKey(COMPANY);
        // The observer connects in the background, so its state is polled. The log line checked at
        // the end prints the same number.
        QTRY_COMPARE_WITH_TIMEOUT(observer->getConnectionState().state, 2, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(xmppStatus.count(), 1, WAIT_MS);
        QCOMPARE(xmppStatus.first().at(0).toInt(), 1);
        const QadXmppClientBase::ConnectionState state = observer->getConnectionState();
        const testsupport::fakeportal::XmppTarget& configured = m_fake.data().xmpp;
        // The fields are compared with the fake portal's data and not with the constants, which
        // shows that the options travelled from the configuration answer through the account to
        // the observer.
        QCOMPARE(state.point.host, configured.host);
        QCOMPARE(int(state.point.port), configured.port);
        QCOMPARE(state.point.domain, configured.domain);
        QCOMPARE(state.point.password, configured.password);
        QCOMPARE(state.point.tlsMode, configured.tlsMode);
        QCOMPARE(state.point.company, COMPANY);
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("All xmpp observers have connection results")),
                                 WAIT_MS);
        QVERIFY(logText().contains(QStringLiteral("Observer:acme@%1 state: 2").arg(configured.domain)));
    }

    // --- the form ---

    void signInToPortal(const QString& account, const QString& password, bool remember)
    {
        consoletest::signInToPortal(COMPANY_HOST, account, password, remember);
    }

    void signInToSuite(const QString& password, bool remember)
    {
        // Switches the form to the suite before filling it in. The domain field goes away in that
        // mode, as a suite account is not tied to a company address typed by the user.
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        clickItem(QStringLiteral("LoginPage_SuiteMode"));
        QVERIFY(!isShown(QStringLiteral("LoginPage_Domain")));
        typeInto(QStringLiteral("LoginPage_Account"), SUITE_USER);
        typeInto(QStringLiteral("LoginPage_Password"), password);
        // A click toggles the box, so it is made only when the box differs from the wanted value.
        if (windowItem(QStringLiteral("LoginPage_RememberMe"))->property("checked").toBool() != remember)
            clickItem(QStringLiteral("LoginPage_RememberMe"));
        clickItem(QStringLiteral("LoginPage_SignIn"));
    }

    // One sign-in went to acme's authenticate address with the form's values.
    void verifyOnePortalSignIn(bool remember)
    {
        const auto posted = m_fake.requests(Route::Authenticate);
        QCOMPARE(posted.size(), 1);
        // The requests come through one proxy to one fake portal, so the host header is what tells
        // the company's address from another.
        QCOMPARE(posted.first().headers.value("host"), COMPANY_HOST.toUtf8());
        // The whole object is compared, so an additional field, such as a code, would fail too.
        QCOMPARE(bodyOf(posted.first()),
                 (QJsonObject{{"username", PORTAL_USER}, {"password", PORTAL_PASSWORD}, {"rememberMe", remember}}));
    }

    // Returns once the waiter is hidden. The outcome, an error text or a change of page, may show
    // a little later, so callers poll for it.
    void submitCode(const QString& code)
    {
        typeInto(QStringLiteral("VerificationPage_Code"), code);
        clickItem(QStringLiteral("VerificationPage_Submit"));
        QTRY_VERIFY_WITH_TIMEOUT(!isShown(QStringLiteral("VerificationPage_Waiter")), WAIT_MS);
    }

    // The portal's server event naming the signed-in user, as the main
    // window hands it over, or the shell's timer that keeps the session.
    void askAboutTheSession(const QString& how)
    {
        if (how == QLatin1String("users event")) {
            // The id 41 is the one the fixture gives PORTAL_USER. Users that don't include the
            // signed-in one would not concern this session.
            const QVariant users = QVariant(QJsonObject{{"users", QJsonArray{QJsonObject{{"id", 41}}}}});
            QVERIFY(QMetaObject::invokeMethod(controller().getQmlCommunicationService(), "updateUsersInfoByUsers",
                                              Q_ARG(QVariant, users)));
        } else {
            QVERIFY(QMetaObject::invokeMethod(object(QStringLiteral("UserInfo")), "prolongSession"));
        }
    }

    // Gives the values in the order of their arrival, counted from the start of the spy or from
    // its last clear().
    QStringList jsEvents(const QString& name) const
    {
        QStringList values;
        for (const QList<QVariant>& event : *m_events) {
            if (event.at(0).toString() == name)
                values.append(event.at(1).toString());
        }
        return values;
    }

    // Neither the log file, the log collector, the login history nor the
    // settings file holds any of the texts; the settings file not even in
    // Base64, the stored record's form of the password.
    void verifyNowhere(const QStringList& secrets)
    {
        const QString log = logText();
        // An empty or missing log would hold none of the texts and pass. This line shows that the
        // log was really written and read.
        QVERIFY(log.contains(QStringLiteral("Command line:")));
        QByteArray collected;
        for (const auto& request : m_collector.requests())
            collected += request.body;
        const QString history = portal::ciphered::value(QStringLiteral("loginHistory"));
        // QSettings objects with the same names share their data within a process, so this sync()
        // also writes out changes the console has made but not yet saved. The file is read after
        // it.
        QSettings(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT).sync();
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        for (const QString& secret : secrets) {
            // An empty text is found in every string and would fail below with a misleading
            // message. This catches a token that could not be read from the stored record.
            QVERIFY(!secret.isEmpty());
            QVERIFY2(!log.contains(secret), qPrintable(QStringLiteral("the log holds ") + secret));
            QVERIFY2(!collected.contains(secret.toUtf8()), qPrintable(QStringLiteral("the collector got ") + secret));
            QVERIFY2(!history.contains(secret), qPrintable(QStringLiteral("the history holds ") + secret));
            QVERIFY2(!stored.contains(secret.toUtf8()) && !stored.contains(secret.toUtf8().toBase64()),
                     qPrintable(QStringLiteral("the settings file holds ") + secret));
        }
    }

    // Runs this program as the next console on a copy of this one's
    // settings; true when it did what `expects` says.
    bool nextConsole(const QString& expects, const QByteArray& environmentName = "TEST")
    {
        const QString copy = QDir::tempPath() + QStringLiteral("/next-console.conf");
        // copy() doesn't replace an existing file, so a copy left from before has to go first.
        QFile::remove(copy);
        if (!QFile::copy(settingsFile(), copy))
            return false;
        // The argument makes the test runner execute the slot nextConsole() alone. initTestCase()
        // runs in the child too, so it gets servers of its own and its request counts start at
        // zero.
        testsupport::ChildProcess next(QCoreApplication::applicationFilePath(), {QStringLiteral("nextConsole")});
        next.environment().insert(QLatin1String(NEXT_SETTINGS), copy);
        next.environment().insert(QLatin1String(NEXT_EXPECTS), expects);
        next.environment().insert(QLatin1String(NEXT_ENVIRONMENT), QString::fromLatin1(environmentName));
        if (!next.start() || !next.waitForFinished(120000))
            return false;
        const QByteArray output = next.readAllOutput();
        // The exit code is not enough: a skipped case ends with 0 as well. The PASS line proves
        // that the child ran its checks and did not skip them for want of an expectation.
        if (next.exitStatus() != QProcess::NormalExit || next.exitCode() != 0 || !output.contains("PASS   : TestSignIn::nextConsole()")) {
            qWarning().noquote() << QString::fromUtf8(output).right(6000);
            return false;
        }
        return true;
    }

private slots:
    // The order matters: prosody starts first because the fixture needs its port, then the portal
    // and the collector, then the stored settings and the log, and last the application, which
    // reads all of these as it starts.
    void initTestCase()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        // Comes before the first TLS connection, so that the certificates of the local servers are
        // accepted.
        QVERIFY(testsupport::TestCertificates::trustByDefault());
        const QString environmentName = qEnvironmentVariable("ENVIRONMENTNAME");
        QVERIFY(m_prosody.start());
        QVERIFY(m_prosody.addAccount(observerUser(COMPANY), OBSERVER_PASSWORD));
        // The fake portal has to serve the same environment the console will use, or the host
        // names would not match.
        QVERIFY(m_fake.setEnvironment(environmentName));
        QVERIFY2(m_fake.start(), qPrintable(m_fake.lastError()));
        QVERIFY(m_fake.loadFixture(fixture()));

        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        // The console takes its proxy from the stored settings, so this has to be in place before
        // init().
        consoletest::useProxyAt(m_fake.proxyPort());
        {
            // The inner block destroys the store at its end, which writes the values out before
            // logging starts and looks at them.
            QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
            store.setValue(settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_ENABLED, true);
            store.setValue(settings::DEBUG_KEY + QLatin1Char('/') + settings::DEBUG_LEVEL, 0);
        }
        logs::initialize(QStringLiteral("Korvinal"), QCoreApplication::arguments().join(QLatin1Char(' ')));

        QVERIFY(app::getApp()->init(QString()));
        // The transport exists only after init(). Both spies attach before the waits below let
        // further events run, so an automatic sign-in in a next console is recorded as well.
        m_events = std::make_unique<QSignalSpy>(controller().jsTransport().get(), &JsTransport::onJsEvent);
        m_xmppStatus = std::make_unique<QSignalSpy>(controller().jsTransport().get(), &JsTransport::xmppStatusChanged);
        QVERIFY(window());
        // Without this model, notifications() would quietly return just the queued messages.
        QVERIFY(controller().engine()->globalObject().property(QStringLiteral("globalNotificationsModel")).toQObject());
        QTRY_VERIFY_WITH_TIMEOUT(window()->isVisible() && window()->isExposed(), WAIT_MS);
        window()->requestActivate();
        // The cases type into the pages, and keyboard focus needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        consoletest::postTelemetrySoon();
    }

    // The observers go while prosody still takes their connections.
    void cleanupTestCase()
    {
        // Signing out stops the observers on a later turn of the event loop, so the wait keeps the
        // case from ending, and the prosody member from being destroyed, while they are still
        // connected.
        if (controller().xmppClient()->isObserverving()) {
            app::account()->logOut();
            QTRY_VERIFY_WITH_TIMEOUT(!controller().xmppClient()->isObserverving(), WAIT_MS);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // --- the portal ---

    void portalSignIn()
    {
        QVERIFY(!app::account()->isLoggedIn());
        // The cover over the device list is up before the sign-in; signOutFromTheMenu() checks
        // that it comes back.
        QVERIFY(object(QStringLiteral("DeviceListCoveringWaiter"))->property("isVisible").toBool());
        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, false);
        waitUntilSignedIn();

        verifyOnePortalSignIn(false);

        // The account took the environment and the configuration.
        const QStringList signedIn = jsEvents(QStringLiteral("UserLoggedIn"));
        // The value of the event is the exported environment as JSON text, with the portal's
        // configuration inside it, which is how the QML side receives both.
        QCOMPARE(signedIn.size(), 1);
        const QJsonObject environment = QJsonDocument::fromJson(signedIn.first().toUtf8()).object();
        QCOMPARE(environment.value("locationName").toString(), QStringLiteral("EUC1"));
        QCOMPARE(environment.value("veskDomain").toString(), QStringLiteral("test.veskportal.example"));
        QCOMPARE(environment.value("configuration").toObject(), m_fake.remoteControlModel());
        QCOMPARE(app::account()->activeCompany(), QStringLiteral("acme"));
        QCOMPARE(app::account()->displayUserName(), QStringLiteral("Tech One"));
        const auto& xmpp = CEnvironment::instance()->xmppOptions;
        // The portal's XMPP target has also reached the process-wide environment.
        QCOMPARE(xmpp.host, m_prosody.host());
        QCOMPARE(xmpp.domain, m_prosody.domain());
        QCOMPARE(int(xmpp.port), int(m_prosody.port()));
        QCOMPARE(textOf(QStringLiteral("HeaderContantArea_UserName")), QStringLiteral("Tech One"));
        // The password leaves the form after a successful sign-in as well, not only after a
        // refused one.
        QVERIFY(textOf(QStringLiteral("LoginPage_Password")).isEmpty());

        // The device page loads the account's devices, which starts the
        // company's observer.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(QStringLiteral("DeviceListInfoPanel_Text")), QStringLiteral("2 devices"),
                                  WAIT_MS);
        observeTheCompany();

        const QString token = portal::ciphered::authData().value(QStringLiteral("ssoToken")).toString();
        // Shows that the text taken from the stored record is a live session of the portal before
        // it is used as something to search for.
        QVERIFY(m_fake.routes().isSession(token));
        verifyNowhere({PORTAL_PASSWORD, token, OBSERVER_PASSWORD});
    }

    // --- the verification step ---

    void verificationStep()
    {
        signInToPortal(CODE_USER, CODE_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("VerificationPage")), WAIT_MS);
        QVERIFY(!isShown(QStringLiteral("LoginPage")));
        QVERIFY(textOf(QStringLiteral("VerificationPage_Description")).contains(CODE_USER));
        // A right password alone leaves the account signed out while the code is missing.
        QVERIFY(!app::account()->isLoggedIn());

        // Digits only.
        typeInto(QStringLiteral("VerificationPage_Code"), QStringLiteral("12ab3"));
        // The letters are dropped and the digits around them close up: "12ab3" becomes "123".
        QCOMPARE(textOf(QStringLiteral("VerificationPage_Code")), QStringLiteral("123"));

        submitCode(QStringLiteral("111111"));
        QTRY_COMPARE_WITH_TIMEOUT(errorsOf(QStringLiteral("VerificationPage_Errors")), QStringList{WRONG_CODE_TEXT}, WAIT_MS);
        // A wrong code empties the field, unlike a code that came too soon, which
        // backKeepsTheAccountAndQuickCodesWait() finds still there.
        QVERIFY(textOf(QStringLiteral("VerificationPage_Code")).isEmpty());
        QVERIFY(isShown(QStringLiteral("VerificationPage")));

        submitCode(RIGHT_CODE);
        waitUntilSignedIn();

        // Every attempt went to acme's portal, the codes only with the password.
        const auto posted = m_fake.requests(Route::Authenticate);
        QCOMPARE(posted.size(), 3);
        QStringList codes;
        for (const auto& request : posted) {
            QCOMPARE(request.headers.value("host"), COMPANY_HOST.toUtf8());
            QCOMPARE(bodyOf(request).value("username").toString(), CODE_USER);
            codes.append(bodyOf(request).value("otpCode").toString());
        }
        // Three posts: the password without a code, the wrong code and the right one. A missing
        // otpCode reads as an empty string, which equals the first entry.
        QCOMPARE(codes, (QStringList{QString(), QStringLiteral("111111"), RIGHT_CODE}));
        const QString token = portal::ciphered::authData().value(QStringLiteral("ssoToken")).toString();
        verifyNowhere({CODE_PASSWORD, token, RIGHT_CODE, QStringLiteral("111111")});
    }

    void attemptLimitReturnsToTheForm()
    {
        signInToPortal(CODE_USER, CODE_PASSWORD, false);
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("VerificationPage")), WAIT_MS);
        // Sends 000001 to 000004. Each is answered with the ordinary error and leaves the
        // verification page open; the fifth code, sent after the loop, is the one that ends the
        // attempt.
        for (int attempt = 1; attempt < 5; ++attempt) {
            submitCode(QStringLiteral("00000%1").arg(attempt));
            QTRY_VERIFY_WITH_TIMEOUT(errorsOf(QStringLiteral("VerificationPage_Errors")).contains(WRONG_CODE_TEXT), WAIT_MS);
            QVERIFY(isShown(QStringLiteral("VerificationPage")));
        }
        submitCode(QStringLiteral("000005"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        QVERIFY(!isShown(QStringLiteral("VerificationPage")));
        QCOMPARE(errorsOf(QStringLiteral("LoginPage_Errors")), QStringList{LIMIT_TEXT});
        // The password has to be typed again after the limit, while the account name stays. The
        // sign-in button is disabled in this state.
        QVERIFY(textOf(QStringLiteral("LoginPage_Password")).isEmpty());
        QCOMPARE(textOf(QStringLiteral("LoginPage_Account")), CODE_USER);
        QVERIFY(!app::account()->isLoggedIn());
        QVERIFY(portal::ciphered::authData().isEmpty());
        QVERIFY(!windowItem(QStringLiteral("LoginPage_SignIn"))->isEnabled());
    }

    void backKeepsTheAccountAndQuickCodesWait()
    {
        // One minute is far longer than the case takes between two codes, so the second is sure to
        // come too soon. The first has none before it and gets the ordinary answer.
        m_fake.routes().minCodeIntervalMs = 60000;
        signInToPortal(CODE_USER, CODE_PASSWORD, true);
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("VerificationPage")), WAIT_MS);
        submitCode(QStringLiteral("111111"));
        QTRY_VERIFY_WITH_TIMEOUT(errorsOf(QStringLiteral("VerificationPage_Errors")).contains(WRONG_CODE_TEXT), WAIT_MS);
        // The second code comes too soon: it stays in the field.
        submitCode(QStringLiteral("222222"));
        QTRY_VERIFY_WITH_TIMEOUT(errorsOf(QStringLiteral("VerificationPage_Errors")).contains(FREQUENT_TEXT), WAIT_MS);
        QCOMPARE(textOf(QStringLiteral("VerificationPage_Code")), QStringLiteral("222222"));

        clickItem(QStringLiteral("VerificationPage_Back"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        QCOMPARE(textOf(QStringLiteral("LoginPage_Domain")), COMPANY_HOST);
        QCOMPARE(textOf(QStringLiteral("LoginPage_Account")), CODE_USER);
        // The choice made before the verification step is kept on the way back, along with domain
        // and account.
        QVERIFY(windowItem(QStringLiteral("LoginPage_RememberMe"))->property("checked").toBool());
        QVERIFY(!app::account()->isLoggedIn());
    }

    void accountWithoutTheStepSetUpGetsTheLink()
    {
        consoletest::OpenedUrls opened;
        // Catches https links in this process, so no browser opens and the exact address can be
        // compared.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
        signInToPortal(SETUP_USER, QStringLiteral("Setup-Pass-73"), false);
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("VerificationPage")), WAIT_MS);
        // Without a configured step there is no code to enter, so the page offers the link in
        // place of field and button.
        QVERIFY(!isShown(QStringLiteral("VerificationPage_Code")));
        QVERIFY(!isShown(QStringLiteral("VerificationPage_Submit")));
        clickItem(QStringLiteral("VerificationPage_Configure2FA"));
        QCOMPARE(opened.urls,
                 QList<QUrl>{QUrl(QStringLiteral("https://acme.test.veskportal.example/user/two-f-a/configure#/dashboard/overview"))});
        clickItem(QStringLiteral("VerificationPage_Back"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);

        // The form's own link is the portal's page, over https.
        clickItem(QStringLiteral("LoginPage_ForgotPassword"));
        QCOMPARE(opened.urls.size(), 2);
        QCOMPARE(opened.urls.last(), QUrl(QStringLiteral("https://acme.test.veskportal.example/")));
    }

    // --- the suite ---

    void suiteSignIn()
    {
        signInToSuite(SUITE_PASSWORD, false);
        waitUntilSignedIn();

        const auto posted = m_fake.requests(Route::SuiteLogin);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().headers.value("host"), QByteArray("test.q8suite.example"));
        QVERIFY(posted.first().headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
        // The exact bytes matter: the plus sign becomes %2B, the @ becomes %40 and the space
        // becomes %20. A bare plus sign in a form body would be read as a space, and the account
        // would not match.
        QCOMPARE(posted.first().body, QByteArray("email=a%2Bb%40x.example&password=Suite%20Pass%2B74"));
        // The suite account's company is its MSP one.
        QCOMPARE(app::account()->activeCompany(), QStringLiteral("acme-msp"));
        // The fixture lists this account under "acme", yet the configuration is asked from the
        // host of "acme-msp", the company the account now reports as active.
        QCOMPARE(m_fake.requests(Route::Configuration).last().headers.value("host"),
                 QByteArray("acme-msp.test.veskportal.example"));
        const QString token = portal::ciphered::authData().value(QStringLiteral("ssoToken")).toString();
        // The encoded password is searched for too, because a logged request body would hold that
        // form and not the typed one.
        verifyNowhere({SUITE_PASSWORD, QStringLiteral("Suite%20Pass%2B74"), token});
    }

    // --- failures ---

    void refusalsShowTheirTexts_data()
    {
        // An empty fault means the portal answers normally and the wrong password itself is
        // refused. The portal's 401 and 403 have texts of their own, while the suite shows the
        // general text with the code for both.
        QTest::addColumn<bool>("suite");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        const QString portalData = QStringLiteral("Error! Please enter the correct domain, login and password.");
        QTest::newRow("portal 401") << false << "401" << PORTAL_PASSWORD
                                    << "Not authorized. Please check your login and password.";
        QTest::newRow("portal 403") << false << "403" << PORTAL_PASSWORD << "Access denied for this account.";
        QTest::newRow("portal wrong password") << false << "" << "wrong" << "Invalid user name or password";
        QTest::newRow("portal answer not JSON") << false << "not json" << PORTAL_PASSWORD << portalData;
        QTest::newRow("portal answer without a session") << false << "no session" << PORTAL_PASSWORD << portalData;
        QTest::newRow("portal server error") << false << "500" << PORTAL_PASSWORD
                                             << "Login error: server returned error with code 500";
        QTest::newRow("suite 401") << true << "401" << SUITE_PASSWORD
                                   << "Login error: server returned error with code 401";
        QTest::newRow("suite 403") << true << "403" << SUITE_PASSWORD
                                   << "Login error: server returned error with code 403";
        QTest::newRow("suite wrong password") << true << "" << "wrong" << "Invalid e-mail or password";
        QTest::newRow("suite answer without a token") << true << "no session" << SUITE_PASSWORD
                                                      << "Something wrong on login data";
    }
    void refusalsShowTheirTexts()
    {
        QFETCH(bool, suite);
        QFETCH(QString, fault);
        QFETCH(QString, password);
        QFETCH(QString, text);
        const Route route = suite ? Route::SuiteLogin : Route::Authenticate;
        m_fake.clearFaults();
        if (fault == "401")
            m_fake.setFault(route, FakePortal::Fault::Unauthorized);
        else if (fault == "403")
            m_fake.setFault(route, FakePortal::Fault::Forbidden);
        else if (fault == "500")
            m_fake.setFault(route, FakePortal::Fault::ServerError);
        else if (fault == "not json")
            m_fake.setFault(route, FakePortal::Fault::NotJson);
        else if (fault == "no session")
            m_fake.enqueue(testsupport::fakeportal::jsonAnswer(
                200, QJsonObject{{"status", "SUCCESS"}, {"data", QJsonObject{{"userId", 41}, {"username", PORTAL_USER}}}}));

        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        // Some neighbouring rows expect the same text, such as "not JSON" and "without a session".
        // An error left from the row before would satisfy the wait at once.
        QVERIFY(QMetaObject::invokeMethod(windowItem(QStringLiteral("LoginPage_Errors")), "clearErrors"));
        if (suite) {
            signInToSuite(password, false);
        } else {
            signInToPortal(PORTAL_USER, password, false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(errorsOf(QStringLiteral("LoginPage_Errors")), QStringList{text}, WAIT_MS);
        QVERIFY(!isShown(QStringLiteral("LoginPage_Waiter")));
        QVERIFY(!app::account()->isLoggedIn());
        // A refusal leaves no trace: nothing is stored, no configuration is asked for and the QML
        // side hears of no sign-in.
        QVERIFY(portal::ciphered::authData().isEmpty());
        QVERIFY(m_fake.requests(Route::Configuration).isEmpty());
        QVERIFY(jsEvents(QStringLiteral("UserLoggedIn")).isEmpty());
        m_fake.clearFaults();
    }

    void stoppedPortal()
    {
        m_fake.stop();
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        signInToSuite(SUITE_PASSWORD, false);
        // The suite's text names the host that could not be reached, whereas the portal's asks the
        // user to check domain, network and proxy.
        QTRY_COMPARE_WITH_TIMEOUT(errorsOf(QStringLiteral("LoginPage_Errors")),
                                  QStringList{"Can't connect to test.q8suite.example"}, WAIT_MS);
        // The lists are compared whole, so the first error has to go before the second sign-in.
        QVERIFY(QMetaObject::invokeMethod(windowItem(QStringLiteral("LoginPage_Errors")), "clearErrors"));

        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, false);
        QTRY_COMPARE_WITH_TIMEOUT(
            errorsOf(QStringLiteral("LoginPage_Errors")),
            QStringList{"No connection to the server. Please check the domain and your network or proxy settings."},
            WAIT_MS);
        QVERIFY(!app::account()->isLoggedIn());
    }

    // --- signing out ---

    void signOutFromTheMenu()
    {
        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, true);
        waitUntilSignedIn();
        QVERIFY(!portal::ciphered::authData().isEmpty());
        observeTheCompany();
        QSignalSpy signedOut(app::account(), &app::UserAccount::sig_onUserLogout);
        // The observer stops on the turn after the sign-out, not inside it.
        QPointer<QadXmppClientObserver> observer = controller().xmppClient()->getObserverByKey(COMPANY);
        bool observingAtSignOut = false;
        // The connection below is bound to this local object and ends with it. It is declared
        // after the flag and so destroyed before it, which means the lambda can't write to a flag
        // that is gone.
        QObject atSignOut;
        connect(app::account(), &app::UserAccount::sig_onUserLogout, &atSignOut,
                [&observingAtSignOut] { observingAtSignOut = controller().xmppClient()->isObserverving(); });

        clickItem(QStringLiteral("MainPopupMenuButton_Button"));
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("MainPopupMenu_Logout")), WAIT_MS);
        clickItem(QStringLiteral("MainPopupMenu_Logout"));

        // Exactly one event with an empty value; a second sign-out would lengthen the list and
        // fail.
        QTRY_COMPARE_WITH_TIMEOUT(jsEvents(QStringLiteral("UserLoggedOut")), QStringList{QString()}, WAIT_MS);
        QCOMPARE(signedOut.count(), 1);
        // Together with the wait that follows, this shows the order: observers still run while the
        // sign-out is announced and stop afterwards.
        QVERIFY(observingAtSignOut);
        QTRY_VERIFY_WITH_TIMEOUT(!controller().xmppClient()->isObserverving(), WAIT_MS);
        QVERIFY(observer.isNull());
        QVERIFY(logText().contains(QStringLiteral("Delay stop observing performed")));
        QVERIFY(!app::account()->isLoggedIn());
        QVERIFY(portal::ciphered::authData().isEmpty());
        QObject* cover = object(QStringLiteral("DeviceListCoveringWaiter"));
        QVERIFY(cover->property("isVisible").toBool());
        // Besides being visible, the cover has to be fully opaque, so the device list doesn't show
        // through after the sign-out.
        QCOMPARE(cover->property("opacity").toReal(), 1.0);
        QVERIFY(isShown(QStringLiteral("LoginPage")));
        QCOMPARE(textOf(QStringLiteral("LoginPage_Account")), PORTAL_USER);
        QVERIFY(textOf(QStringLiteral("LoginPage_Password")).isEmpty());
        QCOMPARE(window()->width(), 645);
    }

    void endedSessionSignsOut_data()
    {
        QTest::addColumn<bool>("suite");
        QTest::addColumn<QString>("check");
        QTest::newRow("portal user event") << false << "users event";
        QTest::newRow("portal session kept alive") << false << "prolong";
        QTest::newRow("suite session kept alive") << true << "prolong";
    }
    void endedSessionSignsOut()
    {
        QFETCH(bool, suite);
        QFETCH(QString, check);
        const Route validate = suite ? Route::SuiteValidate : Route::PortalValidate;
        if (suite)
            signInToSuite(SUITE_PASSWORD, true);
        else
            signInToPortal(PORTAL_USER, PORTAL_PASSWORD, true);
        waitUntilSignedIn();
        // Drops the events of the sign-in, so the count further down covers what happens from here
        // on.
        m_events->clear();
        // Earlier validations are counted as a baseline. Waiting for one more than that makes sure
        // the question asked next has reached the portal.
        const int validations = m_fake.requests(validate).size();
        QVERIFY(object(QStringLiteral("UserInfo")));

        // While the portal keeps the session, nothing happens.
        askAboutTheSession(check);
        QVERIFY(m_fake.waitForRequests(validate, validations + 1));
        // Gives a mistaken sign-out time to happen; the check would otherwise pass before the
        // answer had been handled.
        QTest::qWait(300);
        QVERIFY(app::account()->isLoggedIn());

        // Ends the sessions on the portal's side alone. The console learns of it from its next
        // question, which is the same one that changed nothing a moment ago.
        m_fake.closeAllSessions();
        askAboutTheSession(check);
        QTRY_VERIFY_WITH_TIMEOUT(!app::account()->isLoggedIn(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(notifications().contains(ENDED_TEXT), WAIT_MS);
        QCOMPARE(jsEvents(QStringLiteral("UserLoggedOut")).size(), 1);
        QVERIFY(portal::ciphered::authData().isEmpty());
        QVERIFY(object(QStringLiteral("DeviceListCoveringWaiter"))->property("isVisible").toBool());
        const auto validation = m_fake.requests(validate).last();
        QCOMPARE(validation.headers.value("host"),
                 suite ? QByteArray("test.q8suite.example") : COMPANY_HOST.toUtf8());
        // The header tells the kinds of session apart: 2 for the suite and 1 for the portal.
        QCOMPARE(validation.headers.value("x-auth-type"), suite ? QByteArray("2") : QByteArray("1"));
    }

    // --- the next console ---

    void rememberedSignInIsReplayed()
    {
        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, true);
        waitUntilSignedIn();
        // The child gets no input. It has to sign in from the copied settings alone.
        QVERIFY(nextConsole(QStringLiteral("signed in")));
    }

    void recordOfAnotherEnvironmentIsNotUsed()
    {
        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, true);
        waitUntilSignedIn();
        // Differs from the case before in the environment name only, so the form in the child
        // shows that the stored record is tied to its environment.
        QVERIFY(nextConsole(QStringLiteral("form"), "STAGING"));
    }

    void unrememberedSignInIsNotReplayed()
    {
        signInToPortal(PORTAL_USER, PORTAL_PASSWORD, false);
        waitUntilSignedIn();
        // Here the box was not ticked, so the same environment leads to the form as well.
        QVERIFY(nextConsole(QStringLiteral("form")));
    }

    // Run by the cases above only, as the next console.
    void nextConsole()
    {
        // The test runner calls this slot without arguments; the helper of the same name, which
        // starts the child, takes arguments and is not a slot.
        const QString expects = qEnvironmentVariable(NEXT_EXPECTS);
        if (expects.isEmpty())
            QSKIP("only as the next console of another case");
        if (expects == QLatin1String("signed in")) {
            waitUntilSignedIn();
            // The child's own portal has seen one request, sent with rememberMe true, so the
            // replay uses the stored values and keeps the choice.
            verifyOnePortalSignIn(true);
            verifyNowhere({PORTAL_PASSWORD});
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), WAIT_MS);
        // An automatic sign-in could still start after the form appears, so a second passes before
        // the checks that nothing was sent.
        QTest::qWait(1000);
        QVERIFY(m_fake.requests(Route::Authenticate).isEmpty());
        QVERIFY(m_fake.requests(Route::SuiteLogin).isEmpty());
        QVERIFY(!app::account()->isLoggedIn());
        QVERIFY(!isShown(QStringLiteral("LoginPage_Waiter")));
    }
};

int main(int argc, char** argv)
{
    // The runner is given takeOverSettings(), which puts the settings and the environment name of
    // a next console in place; in a console started directly it changes nothing.
    return consoletest::consoleTestMain<TestSignIn>(argc, argv, takeOverSettings);
}

#include "tst_signin.moc"
