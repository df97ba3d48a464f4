/*
 * Runs a TelemetryRelay between the process-wide audit and RMM loggers and a local-socket client,
 * and checks at a fake console what comes through. The tests cover a live connection, no client at
 * all and a connection already lost. Each starts the relay with init, sends through the logger
 * singletons and calls finish before it returns, since the loggers outlive the relay.
 */
#include "foundation/ipc/IpcLocalClient.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/RmmLogger.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/TestMain.h"
#include "viewer/telemetry/TelemetryRelay.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>

class TestTelemetryRelay : public QObject
{
    Q_OBJECT

    QString socketPath() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/relay.sock");
    }

private slots:
    void auditRecordReachesTheConsoleUntilTheEnd()
    {
        testsupport::FakeConsole console;
        QVERIFY(console.listen(socketPath()));
        remote::ipc::IpcLocalClient client;
        QSignalSpy connected(&client, &remote::ipc::IpcLocalClient::onIpcConnected);
        client.doOpen(socketPath());
        // The connection may already be up when doOpen returns; wait only sees later signals, so
        // the count is checked first.
        QVERIFY(connected.size() == 1 || connected.wait(5000));
        QVERIFY(console.waitForConnection());

        TelemetryRelay relay(&client);
        relay.init();
        auto& audit = telemetry::audit::AuditLogger::instance();
        audit.sendMessage(QJsonObject{{QStringLiteral("action"), QStringLiteral("takeover started")},
                                      {QStringLiteral("count"), 3}});
        const QString message = console.waitForMessage(QStringLiteral("LOG_AUDIT:"));
        QVERIFY(!message.isNull());
        const QString json = message.mid(QStringLiteral("LOG_AUDIT:").size());
        // Parsing and writing the payload again as compact JSON must give the same text, so
        // spaces, line breaks or trailing bytes would fail here.
        QCOMPARE(QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(QJsonDocument::Compact)), json);
        QCOMPARE(QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("action")).toString(),
                 QStringLiteral("takeover started"));

        // Options are never relayed.
        emit audit.sendOptions(audit.getId(), QJsonObject{{QStringLiteral("url"), QStringLiteral("x")}});
        auto& rmm = telemetry::rmm::RmmLogger::instance();
        rmm.sendMessage(QJsonObject{{QStringLiteral("eventName"), QStringLiteral("s")}});
        // This message is sent after the options, so once it has arrived, relayed options would
        // have had their turn before the search for "url" below.
        QVERIFY(!console.waitForMessage(QStringLiteral("LOG_RMM:{\"eventName\":\"s\"}")).isNull());

        relay.finish();
        QVERIFY(!relay.isActive());
        audit.sendMessage(QJsonObject{{QStringLiteral("action"), QStringLiteral("late")}});
        // The signal is emitted directly as well, so silence after finish does not depend on what
        // sendMessage does.
        emit audit.sendEvent(audit.getId(), QJsonObject{{QStringLiteral("action"), QStringLiteral("late")}});
        emit rmm.sendEvent(rmm.getId(), QJsonObject{{QStringLiteral("late"), true}});
        QVERIFY(console.staysWithout(QStringLiteral("LOG_"), 300));
        QCOMPARE(console.messages().filter(QStringLiteral("url")).size(), 0);
    }

    void eventsWithoutConsoleAreDropped()
    {
        TelemetryRelay relay(nullptr);
        relay.init();
        auto& rmm = telemetry::rmm::RmmLogger::instance();
        // Must come before the emit: QtTest matches the exact text and fails the test if the
        // message does not appear.
        QTest::ignoreMessage(QtDebugMsg, "Tcp client is udefined!");
        emit rmm.sendEvent(rmm.getId(), QJsonObject{{QStringLiteral("x"), 1}});
        QTest::qWait(50);
        relay.finish();
    }

    void closedSocketReportsTheFailedWrite()
    {
        testsupport::FakeConsole console;
        QVERIFY(console.listen(socketPath()));
        remote::ipc::IpcLocalClient client;
        QSignalSpy lost(&client, &remote::ipc::IpcLocalClient::onIpcDisconnected);
        client.doOpen(socketPath());
        QVERIFY(console.waitForConnection());
        console.disconnectViewer();
        // The client has to notice the loss before the relay sends, or the write could still
        // succeed.
        QVERIFY(lost.size() == 1 || lost.wait(5000));

        TelemetryRelay relay(&client);
        relay.init();
        auto& rmm = telemetry::rmm::RmmLogger::instance();
        QTest::ignoreMessage(QtDebugMsg, "Error of data sending!");
        emit rmm.sendEvent(rmm.getId(), QJsonObject{{QStringLiteral("x"), 1}});
        QTest::qWait(50);
        relay.finish();
    }
};

KV_TEST_MAIN_CORE(TestTelemetryRelay)
#include "tst_telemetryrelay.moc"
