/*
 * Drives CUpdater's version check end to end and watches what it announces, requests and logs. A
 * typical test queues answers on the feed, builds an updater, attaches signal spies, calls
 * checkVersions and lets the event loop run until the expected signal arrives. The feed, the log
 * collector, the configuration and the environment outlive the single test, so init() resets the
 * proxy and the portal type, and tests that count feed requests compare with a value read
 * beforehand. Answers have to be queued before the check that is to receive them.
 */
#include "UpdaterFixture.h"

#include "console/updater/CUpdater.h"
#include "console/updater/HttpDownloader.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QSysInfo>

using fixture::ok;
using fixture::UpdaterServices;
using fixture::versionFile;
using testsupport::HttpTestProxy;
using testsupport::ScriptedAnswer;

// Lets QTest::addColumn and QFETCH carry a ScriptedAnswer, since test data travels through Qt's
// meta-type system.
Q_DECLARE_METATYPE(ScriptedAnswer)

namespace {

const QByteArray NEWER = versionFile("2.0.0.0", "c0ffee", "1", "0");

// Writes to the process-wide configuration, so the setting outlasts the calling test until init()
// switches the proxy off again.
void useProxy(bool enabled, quint16 port = 0, bool directFallback = false)
{
    settings::ProxySettings proxy;
    proxy.enabled = enabled;
    proxy.host = QStringLiteral("127.0.0.1");
    proxy.port = port;
    proxy.directFallback = directFallback;
    settings::Configuration::instance()->setProxy(proxy);
}

// An answer that keeps the check open, for the tests in which the timeout or an abort has to end
// it.
ScriptedAnswer hang()
{
    ScriptedAnswer answer;
    answer.action = ScriptedAnswer::Hang;
    return answer;
}

} // namespace

// The version check against a loopback TLS feed, through the proxies, with
// the log collector listening.
class TestUpdater : public QObject
{
    Q_OBJECT

    UpdaterServices m_services;
    fixture::ApplicationStandIn m_application;

    // The announcements of one updater, in order.
    struct Announcements
    {
        // The spy records only signals emitted after it is connected, so build this before calling
        // checkVersions.
        explicit Announcements(CUpdater& updater)
            : spy(&updater, &CUpdater::sigVersionInfo)
        {
        }
        QSignalSpy spy;
        // Turns the four signal arguments into strings, so that one QCOMPARE covers installed
        // version, offered version, installer address and level, the level as its enum number.
        // Wait for the spy's count first, because index i must exist.
        QStringList at(int i) const
        {
            const QList<QVariant> a = spy.at(i);
            return {a.at(0).toString(), a.at(1).toString(), a.at(2).toString(),
                    QString::number(a.at(3).value<CUpdater::VersionMajorityLevel>())};
        }
    };

    // Counts over all requests the feed has recorded, those of earlier tests included, so callers
    // compare the result with an earlier count.
    int requestsFor(const QString& path) const
    {
        int count = 0;
        for (const auto& request : m_services.feed.requests())
            count += request.path == path.toUtf8() ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase() { QVERIFY(m_services.start()); }
    void cleanupTestCase() { m_services.stop(); }
    // Qt Test calls this before each test function and again before each data row, so a proxy or
    // portal type set by one row doesn't reach the next.
    void init()
    {
        useProxy(false);
        CEnvironment::instance()->portalType = 0;
    }

    void endToEndThroughTheProxy()
    {
        HttpTestProxy proxy;
        QVERIFY(proxy.start(HttpTestProxy::PassThrough));
        useProxy(true, proxy.port());
        m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        Announcements announced(updater);
        updater.checkVersions(true);
        // checkVersions returns before the reply is in, so the result has to be awaited. The macro
        // keeps the event loop running and gives up after 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        const QString installer = m_services.feed.url(UpdaterServices::INSTALLER_PATH).toString();
        QCOMPARE(announced.at(0), QStringList({"1.0.0.1", "2.0.0.0", installer, QString::number(CUpdater::major)}));
        QCOMPARE(proxy.requests().size(), 1);
        // The feed speaks TLS, so the proxy is asked for a tunnel to host and port and sees
        // neither the path nor the version file.
        QCOMPARE(proxy.requests().first().method, QByteArray("CONNECT"));
        QCOMPARE(proxy.requests().first().target,
                 QByteArray("localhost:") + QByteArray::number(m_services.feed.port()));
        // This compares the whole event list, not a difference. Qt Test runs slots in the order of
        // declaration, so the rows below that cause warnings come later.
        QCOMPARE(m_services.collectorEvents(), QList<QJsonObject>());
    }

    void addressesByPortalType_data()
    {
        QTest::addColumn<int>("portalType");
        QTest::addColumn<QString>("versionPath");
        QTest::addColumn<QString>("installerPath");
        // Type 2 has its own pair of paths; the other listed types share the standard pair.
        for (const int type : {0, 1, 3, 4})
            QTest::addRow("portal type %d", type)
                << type << UpdaterServices::VERSION_PATH << UpdaterServices::INSTALLER_PATH;
        QTest::newRow("portal type 2") << 2 << UpdaterServices::QUELMAR_VERSION_PATH
                                       << UpdaterServices::QUELMAR_INSTALLER_PATH;
    }
    void addressesByPortalType()
    {
        QFETCH(int, portalType);
        QFETCH(QString, versionPath);
        QFETCH(QString, installerPath);
        CEnvironment::instance()->portalType = portalType;
        // Several rows ask for the same path, so the total grows from row to row and only the step
        // of one is meaningful.
        const int before = requestsFor(versionPath);
        m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        Announcements announced(updater);
        updater.checkVersions(true);
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        QCOMPARE(requestsFor(versionPath), before + 1);
        QCOMPARE(announced.at(0).at(2), m_services.feed.url(installerPath).toString());
        QCOMPARE(updater.getInstallerUrl(), m_services.feed.url(installerPath).toString());
    }

    void userAgentNamesProgramAndSystem()
    {
        m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        Announcements announced(updater);
        updater.checkVersions(true);
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        // The three-argument arg() fills all places in one pass, so a percent sign inside a value
        // is not taken for a place marker. The system part reads like "ubuntu 22.04 x86_64".
        const QString expected = QStringLiteral("Korvinal/1.0.0.1//%1 %2 %3")
                                     .arg(QSysInfo::productType(), QSysInfo::productVersion(),
                                          QSysInfo::currentCpuArchitecture());
        QCOMPARE(updater.userAgent(), expected);
        // Checks the header that really reached the feed, where last() is the request just made,
        // and not only the getter.
        QCOMPARE(QString::fromUtf8(m_services.feed.requests().last().headers.value("user-agent")), expected);
    }

    void derivedDownloadAddressWithoutTheSetting()
    {
        const QString key = settings::ENV_KEY + QLatin1Char('/') + settings::ENV_DOWNLOAD_URL;
        const QString stored = settings::openUserStore()->value(key).toString();
        // With the setting blanked, both addresses must be built on the environment's downloadUrl.
        settings::openUserStore()->setValue(key, QString());
        CUpdater updater(&m_application);
        const QString derived = CEnvironment::instance()->downloadUrl;
        QVERIFY(derived.startsWith(QLatin1String("https://")));
        QCOMPARE(updater.getVersionFileUrl(), derived + UpdaterServices::VERSION_PATH);
        QCOMPARE(updater.getInstallerUrl(), derived + UpdaterServices::INSTALLER_PATH);
        // The same updater object is asked again, so the setting must be read on each call and not
        // kept from construction. The added slash also shows that one trailing slash is dropped
        // before the path is joined.
        settings::openUserStore()->setValue(key, stored + QLatin1Char('/'));
        QCOMPARE(updater.getVersionFileUrl(), stored + UpdaterServices::VERSION_PATH);
        // Puts back the address found at the start, because later tests read the same store.
        settings::openUserStore()->setValue(key, stored);
    }

    void checkDuringCheckSendsNothingAndAnnouncesOnceLater()
    {
        ScriptedAnswer late = ok(versionFile("1.0.1.0", "c0ffee", "1", "0"));
        // The delay holds the first check open while the next two calls come in.
        late.delayMs = 200;
        m_services.feed.enqueue(late);
        const int before = m_services.feed.requestCount();
        CUpdater updater(&m_application);
        Announcements announced(updater);
        updater.checkVersions(true);
        updater.checkVersions(true);
        // A call that asks for no announcement must not withdraw the one the running check already
        // owes.
        updater.checkVersions(false);
        QCOMPARE(announced.spy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        // Leaves time for a second announcement or request to show up before both counts are
        // checked.
        QTest::qWait(200);
        QCOMPARE(announced.spy.count(), 1);
        QCOMPARE(m_services.feed.requestCount(), before + 1);
        QCOMPARE(announced.at(0).at(3), QString::number(CUpdater::minor));
    }

    void acceptedFileWithoutAnnounceSaysNothing()
    {
        m_services.feed.enqueue(ok(NEWER));
        m_services.feed.enqueue(ok(versionFile("3.0.0.0", "c0ffee", "1", "0")));
        CUpdater updater(&m_application);
        Announcements announced(updater);
        const int before = m_services.feed.requestCount();
        updater.checkVersions(false);
        QVERIFY(m_services.feed.waitForRequests(before + 1));
        // waitForRequests only shows that the request arrived. The pause lets the reply be handled
        // too; otherwise the next call could fall into the running check and be ignored.
        QTest::qWait(300);
        QCOMPARE(announced.spy.count(), 0);
        updater.checkVersions(true);
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        QCOMPARE(announced.at(0).at(1), QStringLiteral("3.0.0.0"));
    }

    // Each way a check can end leaves the updater ready for the next one;
    // the announcement asked for waits for the next accepted file.
    void everyEndAllowsTheNextCheck_data()
    {
        // An empty event column means the row checks no log event. The networkError column holds
        // the number of the QNetworkReply error as text, and stays empty where the event carries
        // none.
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("networkError");
        QTest::newRow("two lines") << ok(versionFile("9.0.0.0", "c0ffee")) << "undefined protocol" << "";
        // The explicit length of 1 matters: without it QByteArray would stop at the NUL and add
        // nothing. The text ends at that NUL, so no protocol is read, yet unlike the empty file it
        // is reported.
        QTest::newRow("leading NUL") << ok(QByteArray("\0", 1) + NEWER) << "undefined protocol" << "";
        QTest::newRow("empty file") << ok(QByteArray()) << "" << "";
        QTest::newRow("not found") << ScriptedAnswer::withStatus(404) << "update info unavailable"
                                   << QString::number(QNetworkReply::ContentNotFoundError);
        // 70 * 1024 is 71680 bytes, more than the check accepts, and it ends with a content error
        // although the feed answered normally.
        QTest::newRow("oversized") << ok(QByteArray(70 * 1024, '7')) << "update info unavailable"
                                   << QString::number(QNetworkReply::UnknownContentError);
        QTest::newRow("stalled") << hang() << "" << "";
    }
    void everyEndAllowsTheNextCheck()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, event);
        QFETCH(QString, networkError);
        // Rows share event names, so earlier rows may already have logged the same one.
        const int eventsBefore = event.isEmpty() ? 0 : m_services.collectorEventsNamed(event).size();
        m_services.feed.enqueue(answer);
        m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        // Ends the stalled row after 300 ms without data instead of the downloader's usual wait.
        updater.downloader()->setInactivityTimeout(300);
        QSignalSpy cancelled(updater.downloader(), &HttpDownloader::cancelled);
        QSignalSpy errors(updater.downloader(), &HttpDownloader::error);
        QSignalSpy finished(updater.downloader(), &HttpDownloader::finished);
        Announcements announced(updater);
        const int before = m_services.feed.requestCount();
        updater.checkVersions(true);
        // The rows end through different signals, so the sum is awaited: exactly one of the three
        // must fire once.
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.count() + errors.count() + finished.count(), 1, 15000);
        QTest::qWait(100);
        QCOMPARE(announced.spy.count(), 0);

        // Called with false, yet the announcement must come: the request made by the first call is
        // still open, because that check accepted no file.
        updater.checkVersions(false);
        QVERIFY(m_services.feed.waitForRequests(before + 2));
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
        QCOMPARE(announced.at(0).at(1), QStringLiteral("2.0.0.0"));
        if (event.isEmpty())
            return;
        const QList<QJsonObject> events = m_services.collectorEventsNamed(event);
        QCOMPARE(events.size(), eventsBefore + 1);
        QCOMPARE(events.last().value("category").toString(), QStringLiteral("updater"));
        QCOMPARE(events.last().value("type").toString(), QStringLiteral("warning"));
        QCOMPARE(events.last().value("networkError").toString(), networkError);
    }

    void abortEndsTheCheck()
    {
        m_services.feed.enqueue(hang());
        m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        Announcements announced(updater);
        const int before = m_services.feed.requestCount();
        updater.checkVersions(true);
        // Waits until the feed holds the request, so that the abort hits a check already under
        // way.
        QVERIFY(m_services.feed.waitForRequests(before + 1));
        updater.abortDownload();
        QTest::qWait(100);
        // As after a failed check, the announcement asked for before the abort is delivered by
        // this silent one.
        updater.checkVersions(false);
        QVERIFY(m_services.feed.waitForRequests(before + 2));
        QTRY_COMPARE_WITH_TIMEOUT(announced.spy.count(), 1, 15000);
    }

    // The proxies: a refusing or challenging one is passed by the direct
    // retry when the fallback is on; without it the check reports.
    void proxiesAndTheDirectRetry_data()
    {
        // The proxy mode travels as an int, which Qt Test can store without a meta-type
        // declaration, and is cast back in the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("announced");
        QTest::newRow("refusing, fallback") << int(HttpTestProxy::Refuse) << true << true;
        QTest::newRow("refusing, no fallback") << int(HttpTestProxy::Refuse) << false << false;
        QTest::newRow("challenging, fallback") << int(HttpTestProxy::Challenge) << true << true;
        QTest::newRow("challenging, no fallback") << int(HttpTestProxy::Challenge) << false << false;
    }
    void proxiesAndTheDirectRetry()
    {
        QFETCH(int, mode);
        QFETCH(bool, fallback);
        QFETCH(bool, announced);
        HttpTestProxy proxy;
        QVERIFY(proxy.start(HttpTestProxy::Mode(mode)));
        useProxy(true, proxy.port(), fallback);
        const int unavailableBefore = m_services.collectorEventsNamed("update info unavailable").size();
        // Without the fallback no request gets through to the feed, so an answer is queued only
        // where one will be used.
        if (announced)
            m_services.feed.enqueue(ok(NEWER));
        CUpdater updater(&m_application);
        Announcements announcements(updater);
        QSignalSpy errors(updater.downloader(), &HttpDownloader::error);
        updater.checkVersions(true);
        // Either outcome ends the wait, so a wrong one fails at the comparisons below and not by
        // timeout.
        QTRY_COMPARE_WITH_TIMEOUT(announcements.spy.count() + errors.count(), 1, 15000);
        QTest::qWait(100);
        QCOMPARE(announcements.spy.count(), announced ? 1 : 0);
        // A check saved by the direct retry must log nothing; a failed one logs exactly one event.
        QCOMPARE(m_services.collectorEventsNamed("update info unavailable").size(),
                 unavailableBefore + (announced ? 0 : 1));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it.
KV_TEST_MAIN_CORE(TestUpdater)
#include "tst_updater.moc"
