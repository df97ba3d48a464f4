/*
 * Checks the test server fixture from two sides. One test looks at the environment of the process:
 * the config folder must be a temporary one and the runtime folder closed to other users. The
 * other starts a server, adds two accounts, logs both in without TLS and sends a message from one
 * to the other. It then expects a login with a wrong password to fail, so a server that lets
 * anybody in does not pass.
 */
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppMessage.h>

class TestProsodyFixture : public QObject
{
    Q_OBJECT

private slots:
    void isolationPointsAtTemporaryFolders()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY2(config.contains(QLatin1String("/kvtest-")), qPrintable(config));
        // The mask 0x0077 keeps the group and other bits of Qt's permission flags, so the folder
        // may grant rights to its owner alone.
        QCOMPARE(QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void twoAccountsLogInAndTalk()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        testsupport::ProsodyServer server;
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        QVERIFY(server.addAccount(QStringLiteral("alice"), QStringLiteral("a-pass")));
        QVERIFY(server.addAccount(QStringLiteral("bob"), QStringLiteral("b-pass")));

        auto configFor = [&](const QString& user, const QString& password) {
            QXmppConfiguration config;
            config.setJid(server.jid(user));
            config.setPassword(password);
            config.setHost(server.host());
            config.setPort(server.port());
            config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
            config.setResource(QStringLiteral("test"));
            return config;
        };
        QXmppClient alice, bob;
        QSignalSpy aliceUp(&alice, &QXmppClient::connected);
        QSignalSpy bobUp(&bob, &QXmppClient::connected);
        alice.connectToServer(configFor(QStringLiteral("alice"), QStringLiteral("a-pass")));
        bob.connectToServer(configFor(QStringLiteral("bob"), QStringLiteral("b-pass")));
        QVERIFY(aliceUp.wait(10000) || aliceUp.count() == 1);
        // The event loop that ran while waiting for alice may already have connected bob, so his
        // count is read first; waiting for a signal that has passed would use up the ten seconds.
        QVERIFY(bobUp.count() == 1 || bobUp.wait(10000));

        qRegisterMetaType<QXmppMessage>();
        QSignalSpy received(&bob, &QXmppClient::messageReceived);
        alice.sendMessage(server.jid(QStringLiteral("bob")) + QStringLiteral("/test"), QStringLiteral("hello"));
        QVERIFY(received.wait(10000));
        QCOMPARE(received.first().first().value<QXmppMessage>().body(), QStringLiteral("hello"));

        QXmppClient wrong;
        QSignalSpy failed(&wrong, &QXmppClient::error);
        wrong.connectToServer(configFor(QStringLiteral("alice"), QStringLiteral("nope")));
        QVERIFY(failed.wait(10000));
    }
};

KV_TEST_MAIN_CORE(TestProsodyFixture)
#include "tst_prosodyfixture.moc"
