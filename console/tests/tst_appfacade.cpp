// The application facade around the life of the application object: before
// it exists, while it exists without its services, and after it is gone,
// every accessor answers none and every action does nothing.

#include "console/app/AppFacade.h"
#include "console/app/SingleApplication.h"
#include "foundation/common/Version.h"
#include "testsupport/IsolatedEnvironment.h"

#include <QtTest>

#include <memory>

namespace {

// Every accessor and action of the facade, none of which may reach anything.
void verifyNothingIsReached(bool applicationExists)
{
    QCOMPARE(app::getApp() != nullptr, applicationExists);
    QVERIFY(!app::assistant());
    QVERIFY(!app::window());
    QVERIFY(!app::gui());
    QVERIFY(!app::viewers());
    QVERIFY(!app::account());
    QVERIFY(!app::printSpooler());
    QVERIFY(!app::xmppClient());
    QVERIFY(!app::jsTransport());
    app::showAbout();
    app::showError(QStringLiteral("nobody shows this"));
    app::showInfo(QStringLiteral("nor this"));
    app::startRemoteControl(QStringLiteral("tok"), RemoteToolType::RemoteFile);
    app::startTakeover(QStringLiteral("tok"));
    app::startTakeover(QStringLiteral("tok"), TakeoverType::VncOnProtoRemote);
    app::startFileTransfer(QStringLiteral("tok"));
    app::startDeviceInfo(QStringLiteral("tok"));
    app::updateDeviceStatus(QStringLiteral("tok"), RemoteToolType::Takeover, RemoteToolStatus::Connected);
    app::updateDeviceStatus(QStringLiteral("tok"), QStringLiteral("RemoteFileJob"), RemoteToolStatus::Ready);

    ConsoleJobHost host;
    QCOMPARE(host.deviceInfo(QStringLiteral("tok")).id, -1);
    QVERIFY(!host.account());
    QVERIFY(!host.xmppClient());
    QVERIFY(host.portal().expired());
    QVERIFY(!host.createFileManager(nullptr, 1));
    QVERIFY(!host.getFileManager(1));
    QVERIFY(!host.closeFileManager(1));
    QVERIFY(!host.createDeviceInfo(nullptr, 1));
    QVERIFY(!host.getDeviceInfo(1));
    host.showError(QStringLiteral("nobody"));
    host.printFile(jobs::JobHost::PrintFormat::Pdf, QString(), QString(), QStringLiteral("/nonexistent.pdf"), true);
}

} // namespace

class TestAppFacade : public QObject
{
    Q_OBJECT

private slots:
    void noneBeforeDuringAndAfter()
    {
        verifyNothingIsReached(false);
        {
            int argc = 1;
            char name[] = "tst_appfacade";
            char* argv[] = {name, nullptr};
            SingleApplication application(common::ver::PRODUCT_APP_USERID, argc, argv);
            // Made, not yet initialised: no service, no controller, no window host.
            verifyNothingIsReached(true);
        }
        verifyNothingIsReached(false);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    TestAppFacade test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appfacade.moc"
