// One round of the sign-in journey, in a console of its own: this program is
// the console, made as the launcher makes it (as the console's in-process
// tests do), against the demo service that bench_journeys started. It times
//   (a) the user's sign-in through the window: the password form's "Sign in"
//       up to the verification page, then the code's "Submit" up to the
//       device list holding every device of the account;
//   (b) the same requests made with the HTTP client base alone: the
//       password, the password with the code, and the device pages one
//       after another, each body read whole;
// in the order KV_BENCH_BASELINE_FIRST says, and prints one line
// "BENCH {json}" with both, and with the console's resident memory once the
// whole list has been shown and the console held still for 8 s. The demo's
// description (service.json) is named by KV_BENCH_DEMO; KV_BENCH_DEVICES is
// how many devices make the list whole when the window goes first.
//
// The device page of the signed-in window holds the device collection once
// it is built; while it holds none, the round makes the device page's
// collection itself, in the console's engine, the moment the window turns
// to the signed-in page.

#include "../../console/tests/ConsoleTestSupport.h"
#include "../../console/tests/SignInSupport.h"

#include "bench/support/LoopTurns.h"
#include "bench/support/Resident.h"
#include "bench/support/WaitFor.h"
#include "console/window/AssistantWindow.h"
#include "foundation/http/ExtraTrust.h"
#include "foundation/http/Http.h"
#include "signalling/devices/DevicesListModel.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

using consoletest::clickItem;
using consoletest::isShown;
using consoletest::typeInto;
using consoletest::windowItem;

namespace {

constexpr int PAGE_SIZE = 3000;
constexpr int LIMIT_MS = 120000;
constexpr int STILL_MS = 8000;
const QString PAGES_PATH = QStringLiteral("/api/rest/v1/device/load-hux");
const QString SIGN_IN_PATH = QStringLiteral("/api/rest/v1/auth/authenticate");

struct Demo
{
    QString domain; // the company's portal host
    QString username;
    QString password;
    QString code;
    quint16 proxyPort = 0;

    static Demo read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject account = description.value("account").toObject();
        const QJsonObject portal = description.value("portal").toObject();
        Demo demo;
        demo.domain = account.value("company").toString() + QLatin1Char('.') + portal.value("portal").toString();
        demo.username = account.value("username").toString();
        demo.password = account.value("password").toString();
        demo.code = account.value("otpCode").toString();
        demo.proxyPort = quint16(portal.value("proxy").toInt());
        return demo;
    }
};

// --- (b): the requests alone --------------------------------------------------------

class RequestsAlone
{
public:
    explicit RequestsAlone(const Demo& demo)
        : m_demo(demo)
    {
        m_client.setProxy(QStringLiteral("127.0.0.1"), demo.proxyPort);
    }

    // {"password", "list", "devices"}: ms up to the verification step's
    // answer, ms from the code to the last page.
    QJsonObject run(bench::LoopTurns& turns)
    {
        QElapsedTimer clock;
        clock.start();
        const QJsonObject form{{"username", m_demo.username}, {"password", m_demo.password}};
        post(SIGN_IN_PATH, form);
        const double passwordMs = clock.nsecsElapsed() / 1e6;
        QJsonObject withCode = form;
        withCode.insert("otpCode", m_demo.code);
        turns.reset();
        clock.restart();
        const QJsonObject answer = QJsonDocument::fromJson(post(SIGN_IN_PATH, withCode)).object();
        m_session = answer.value("data").toObject().value("sessionId").toString().toUtf8();
        // The page count comes from page 0 as the portal client reads it.
        QByteArray page = post(PAGES_PATH, search(0));
        int devices = 0;
        const int count = QJsonDocument::fromJson(page)
                              .object()
                              .value("pagination")
                              .toObject()
                              .value("itemCount")
                              .toInt();
        devices += int(page.count("\"mdm_token\""));
        for (int p = 1; p * PAGE_SIZE < count; ++p)
            devices += int(post(PAGES_PATH, search(p)).count("\"mdm_token\""));
        const double listMs = clock.nsecsElapsed() / 1e6;
        return {{"password", passwordMs}, {"list", listMs}, {"devices", devices}, {"turn", turns.longestMs()}};
    }

private:
    static QJsonObject search(int page)
    {
        return {{"search", QJsonObject{{"attributes", QJsonObject{{"os_type", QJsonObject{{"type", "in:enum"},
                                                                                        {"value", QJsonArray{"3", "4"}}}}}},
                                       {"pagination", QJsonObject{{"pageSize", PAGE_SIZE}, {"currentPage", page},
                                                                  {"settings", QJsonObject()}}},
                                       {"sort", QJsonObject{{"id", "desc"}}}}}};
    }

    QByteArray post(const QString& path, const QJsonObject& body)
    {
        QNetworkRequest request(QUrl(QStringLiteral("https://") + m_demo.domain + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Requested-With", "XMLHttpRequest");
        if (!m_session.isEmpty()) {
            request.setRawHeader("X-AUTH-TYPE", "1");
            request.setRawHeader("X-AUTH-TOKEN", m_session);
        }
        QNetworkReply* reply =
            m_client.getNetworkManager()->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        bench::waitFor([reply] { return reply->isFinished(); }, LIMIT_MS);
        const QByteArray text = reply->readAll();
        delete reply;
        return text;
    }

    const Demo& m_demo;
    transport::Http m_client;
    QByteArray m_session;
};

// --- (a): the window ----------------------------------------------------------------

// The device list of the signed-in window: its own collection, or the
// device page's collection made in the console's engine while the page has
// none.
class WindowList : public QObject
{
    Q_OBJECT
public:
    WindowList()
    {
        QObject* loader = windowItem(QStringLiteral("DeviceListLoader"));
        if (loader)
            connect(loader, SIGNAL(activeChanged()), this, SLOT(onPageActive()));
    }

    QObject* collection()
    {
        if (m_collection)
            return m_collection;
        return windowItem(QStringLiteral("DeviceCollection"));
    }

    bool madeHere() const { return m_collection != nullptr; }

    bool holds(int devices)
    {
        QObject* list = collection();
        return list && !list->property("loadRunning").toBool() && list->property("count").toInt() >= devices;
    }

private slots:
    void onPageActive()
    {
        auto* loader = qobject_cast<QQuickItem*>(sender());
        if (!loader || !loader->property("active").toBool() || windowItem(QStringLiteral("DeviceCollection")))
            return;
        QQmlEngine* engine = app::window()->engine();
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/models/DeviceCollection.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()));
        if (!item) {
            fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        item->setParentItem(loader);
        item->setParent(loader);
        component.completeCreate();
        m_collection = item;
    }

private:
    QPointer<QObject> m_collection;
};

class SignInRound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_demo = Demo::read(qEnvironmentVariable("KV_BENCH_DEMO"));
        QVERIFY(m_demo.proxyPort != 0);
        QVERIFY(qEnvironmentVariableIsSet(transport::CERT_FILE_VARIABLE));
        QVERIFY(transport::trustCertificateFileOfEnvironment().isEmpty());
        consoletest::useProxyAt(m_demo.proxyPort);
        QVERIFY(app::getApp()->init(QString()));
        QQuickWindow* window = consoletest::mainWindow();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible() && window->isExposed(), consoletest::WAIT_MS);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void signIn()
    {
        bench::LoopTurns turns;
        QJsonObject baseline;
        const bool baselineFirst = qEnvironmentVariableIntValue("KV_BENCH_BASELINE_FIRST") != 0;
        if (baselineFirst)
            baseline = RequestsAlone(m_demo).run(turns);
        WindowList list;
        consoletest::fillPortalForm(m_demo.domain, m_demo.username, m_demo.password, false);
        QElapsedTimer clock;
        clock.start();
        clickItem(QStringLiteral("LoginPage_SignIn"));
        QVERIFY2(bench::waitFor([] { return isShown(QStringLiteral("VerificationPage")); }, consoletest::WAIT_MS),
                 qPrintable(consoletest::errorsOf(QStringLiteral("LoginPage_Errors")).join(' ')));
        const double passwordMs = clock.nsecsElapsed() / 1e6;
        typeInto(QStringLiteral("VerificationPage_Code"), m_demo.code);
        const int devices = baselineFirst ? baseline.value("devices").toInt()
                                          : qEnvironmentVariableIntValue("KV_BENCH_DEVICES");
        turns.reset();
        clock.restart();
        clickItem(QStringLiteral("VerificationPage_Submit"));
        double signedInMs = -1;
        QVERIFY(bench::waitFor([&] {
            if (signedInMs < 0 && app::account()->isLoggedIn())
                signedInMs = clock.nsecsElapsed() / 1e6;
            return list.holds(devices);
        }, LIMIT_MS));
        const double listMs = clock.nsecsElapsed() / 1e6;
        const double turnMs = turns.longestMs();
        const int listed = app::window()->devicesModel().rowCount();
        QTest::qWait(STILL_MS);
        const double residentMiB = bench::residentKiB() / 1024.0;
        const double heldMiB = bench::heldKiB() / 1024.0;
        if (!baselineFirst)
            baseline = RequestsAlone(m_demo).run(turns);
        QCOMPARE(listed, baseline.value("devices").toInt());
        const QJsonObject console{{"password", passwordMs}, {"signedIn", signedInMs}, {"list", listMs},
                                  {"devices", listed},      {"turn", turnMs},       {"madeHere", list.madeHere()},
                                  {"resident", residentMiB}, {"held", heldMiB}};
        const QJsonObject line{{"console", console}, {"baseline", baseline}};
        printf("BENCH %s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        fflush(stdout);
    }

private:
    Demo m_demo;
};

} // namespace

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<SignInRound>(argc, argv);
}

#include "SignInRound.moc"
