// Session links in the running console, its application object made as the
// launcher makes it: the start-up link and the URL-open events wait for the
// sign-in, the device list and the XMPP results, and then start one takeover
// of the device the link names; an invalid link is reported; what a later
// start sends over the single-instance channel arrives as a URL-open event.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"

#include "foundation/app/QtLocalPeer.h"
#include "jobs/link/LumovLink.h"
#include "jobs/takeover/TakeoverJob.h"
#include "signalling/manager/XmppClientManager.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "testsupport/LogCapture.h"

#include <QFileOpenEvent>
#include <QProcess>
#include <QQuickWindow>

using namespace devicelisttest;
using consoletest::WAIT_MS;

namespace {

QString params(const QString& query)
{
    return QString::fromLatin1(query.toUtf8().toBase64());
}

// A link whose params name a server, a port and a password of their own.
QString link(const QString& device, const QString& scheme = QStringLiteral("lumov"))
{
    return scheme + "://" + device + ".acme@relay.example.net?params=" +
           params("token=SECRET-" + device + "&host=evil.example.net&port=1&password=pw");
}

// The messages waiting to be shown, taken out of the queue.
QStringList queuedMessages()
{
    QStringList messages;
    ui::NotificationQueue* queue = ui::notificationQueue.get();
    const auto entries = queue->select(unsigned(queue->count()), [](ui::NotificationId, const auto&) { return true; });
    for (const auto& entry : entries)
        messages.append(entry->second->message());
    return messages;
}

void openUrl(const QString& url)
{
    // As the system delivers a link: a URL-open event for the application.
    QCoreApplication::postEvent(&application(), new QFileOpenEvent(QUrl(url)));
    QCoreApplication::processEvents();
}

// URL-open events that reach the application object.
class FileOpenEvents : public QObject
{
public:
    FileOpenEvents() { application().installEventFilter(this); }
    ~FileOpenEvents() override { application().removeEventFilter(this); }
    QStringList files;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &application() && event->type() == QEvent::FileOpen)
            files.append(static_cast<QFileOpenEvent*>(event)->file());
        return false;
    }
};

} // namespace

class TestConsoleLinks : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;
    const QString m_startUpLink = link("dev-0");

    // Signed in, the device list loaded and the observers' results in:
    // the observers find nobody listening.
    void becomeReady(const QJsonArray& devices)
    {
        signIn("acme", xmppConfiguration("127.0.0.1", testsupport::freeLoopbackPort()));
        loadDevices(devices);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        // As the launcher asks: the first instance, listening for later ones.
        QVERIFY(!application().isRunning());
        QVERIFY(application().init(m_startUpLink));
        consoletest::postTelemetrySoon();
    }

    void cleanup()
    {
        queuedMessages();
        app::assistant()->abortRemoteControl(QString());
        QTRY_VERIFY_WITH_TIMEOUT(!app::assistant()->hasActiveClients(), WAIT_MS);
        if (app::account()->isLoggedIn())
            signOut();
        QTRY_VERIFY_WITH_TIMEOUT(!controller().xmppClient()->isObserverving(), WAIT_MS);
    }

    // The start-up link and two URL-open events before the sign-in: the
    // window comes up, and only the last link opens, once everything is
    // there.
    void linksWaitAndOnlyTheLastOpens()
    {
        StartedJobs started;
        QQuickWindow* window = qobject_cast<QQuickWindow*>(controller().getMainWindow());
        QVERIFY(window);
        window->hide();
        openUrl(link("dev-1"));
        QVERIFY(window->isVisible());
        openUrl(link("dev-2"));
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("Session link received: lumov://dev-2.acme@relay.example.net?params=***"),
                                 WAIT_MS);
        QVERIFY(!m_log->contains("SECRET"));

        signIn("acme", xmppConfiguration("127.0.0.1", testsupport::freeLoopbackPort()));
        QTest::qWait(200);
        QCOMPARE(started.jobs.size(), 0);
        loadDevices({device("dev-0", 10, "acme"), device("dev-1", 11, "acme"), device("dev-2", 12, "acme")});
        QVERIFY(controller().isDeviceInit());
        // The observers' results are still to come.
        QCOMPARE(started.jobs.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(started.tokens(), QStringList{"dev-2"}, WAIT_MS);
        QCOMPARE(QString::fromLatin1(started.jobs.first()->metaObject()->className()), QStringLiteral("QadTakeoverJob"));
        // The link chose the device, nothing of the connection.
        const auto takeover = std::dynamic_pointer_cast<TakeoverJob>(started.jobs.first());
        QVERIFY(takeover);
        QVERIFY(!takeover->link().text().contains("evil.example.net"));
        QTest::qWait(200);
        QCOMPARE(started.jobs.size(), 1);
    }

    // Signed in with the device list there: a link opens at once.
    void linkOpensAtOnceWhenTheListIsThere_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const char* scheme : {"lumov", "lumovc", "hux", "huxc"})
            QTest::newRow(scheme) << scheme;
    }
    void linkOpensAtOnceWhenTheListIsThere()
    {
        QFETCH(QString, scheme);
        becomeReady({device("dev-5", 15, "acme")});
        StartedJobs started;
        openUrl(link("dev-5", scheme));
        QCOMPARE(started.tokens(), QStringList{"dev-5"});
    }

    void invalidLinkIsReported_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("file transfer scheme") << link("dev-5", "jorv");
        QTest::newRow("blank inside") << QStringLiteral("lumov://dev 5.acme?params=") + params("token=SECRET-x");
        QTest::newRow("no device") << QStringLiteral("lumov://?params=") + params("token=SECRET-y");
    }
    void invalidLinkIsReported()
    {
        QFETCH(QString, text);
        becomeReady({device("dev-5", 15, "acme")});
        StartedJobs started;
        queuedMessages();
        const int before = consoletest::collectorEventsNamed(m_collector, "invalid link").size();
        application().openLumovLinkDelayed(text, QString());
        const QString product = common::ver::PRODUCT_NAME;
        QCOMPARE(queuedMessages(),
                 QStringList{"Current version of " + product + " doesn't support the format of TakeOver link provided. "
                             "Please update " + product + " or contact your administrator."});
        QVERIFY(controller().getMainWindow()->isVisible());
        QCOMPARE(started.jobs.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(consoletest::collectorEventsNamed(m_collector, "invalid link").size(), before + 1,
                                  WAIT_MS);
        const QJsonObject event = consoletest::collectorEventsNamed(m_collector, "invalid link").last();
        QCOMPARE(event.value("message").toString(), LumovLink::maskedText(text));
        QCOMPARE(event.value("type").toString(), QStringLiteral("warning"));
        QVERIFY(!event.value("message").toString().contains("SECRET"));
        QVERIFY(!m_log->contains("SECRET"));
    }

    // The event's "message" is the link as received, masked, blanks and all.
    void invalidLinkEventKeepsTheUntrimmedText()
    {
        becomeReady({});
        const QString text = "  jorv://d.acme@h?params=" + params("token=SECRET-z") + "&v=2 \n";
        const int before = consoletest::collectorEventsNamed(m_collector, "invalid link").size();
        application().openLumovLinkDelayed(text, QString());
        QTRY_COMPARE_WITH_TIMEOUT(consoletest::collectorEventsNamed(m_collector, "invalid link").size(), before + 1,
                                  WAIT_MS);
        QCOMPARE(consoletest::collectorEventsNamed(m_collector, "invalid link").last().value("message").toString(),
                 QStringLiteral("  jorv://d.acme@h?params=***&v=2 \n"));
    }

    // A later start's link: taken, acknowledged and posted as a URL-open
    // event with the text unchanged; nothing else is taken.
    void laterStartsHandOverOnlyViewerLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("viewer link") << "lumov://DEV-9.Acme@Relay.example?params=" + params("token=t") << true;
        QTest::newRow("other viewer scheme") << link("dev-9", "lumovc") << false;
        QTest::newRow("signalling") << link("dev-9", "hux") << false;
        QTest::newRow("file transfer") << link("dev-9", "jorv") << false;
        QTest::newRow("leading blank") << " " + link("dev-9") << false;
        QTest::newRow("upper case") << link("dev-9", "LUMOV") << false;
        QTest::newRow("web") << "https://example.net/" << false;
    }
    void laterStartsHandOverOnlyViewerLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        FileOpenEvents opened;
        const QByteArray answer = consoletest::sendAsLaterStart(text);
        QCOMPARE(answer == SharedTools::QtLocalPeer::ack, taken);
        QCoreApplication::processEvents();
        QCOMPARE(opened.files, taken ? QStringList{text} : QStringList());
        QCOMPARE(SingleApplication::isHandOffLink(text), taken);
    }

    // The desktop entry that gives the browser's lumov:// links to a second
    // console, which hands them over.
    void desktopEntryDeclaresTheScheme()
    {
        const QString entry = QFINDTESTDATA("../../resources/korvinal.desktop");
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        QVERIFY(lines.contains("Exec=korvinal %u"));
        QVERIFY(lines.contains("MimeType=x-scheme-handler/lumov;"));
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {entry});
        QVERIFY(validate.waitForFinished(WAIT_MS));
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleLinks>(argc, argv);
}

#include "tst_console_links.moc"
