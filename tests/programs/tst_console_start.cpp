// The console program as it ships, on a virtual X server: it loads its QML
// shell, maps its main window, tells the loopback log collector that it
// started, and a termination signal ends it normally after it told the
// collector that it finished. Its main window's close button hides the
// window where a system tray is there to bring it back, and ends the console
// where none is; a second start without a link brings the window back.

#include "foundation/tests/LogFiles.h"
#include "foundation/common/Version.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ConsoleTraffic.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/XDesktop.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

using testsupport::ChildProcess;

namespace {

constexpr int WAIT_MS = 60000;

QString logText()
{
    QString text;
    for (const QString& file : testlogs::logFiles(QStringLiteral("Korvinal")))
        text += testlogs::readLines(file).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QStringList eventNames(const testsupport::HttpTestServer& collector)
{
    QStringList names;
    for (const testsupport::RecordedRequest& request : collector.requests()) {
        for (const QJsonValue& envelope : QJsonDocument::fromJson(request.body).array())
            names.append(envelope.toObject().value("keyValue").toObject().value("name").toString());
    }
    return names;
}

// The visible top-level windows of that title on the test's X server.
QStringList visibleWindows(const QString& title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    if (!search.waitForFinished(10000))
        return {};
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString focusedWindow()
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!focus.waitForFinished(10000))
        return {};
    return QString::fromLatin1(focus.readAllStandardOutput()).trimmed();
}

} // namespace

class TestConsoleStart : public QObject
{
    Q_OBJECT

    // The console started on the test's X server, its window mapped, then
    // the window's close button pressed.
    void startAndPressClose(ChildProcess& console, testsupport::HttpTestServer& collector)
    {
        QVERIFY(collector.start());
        testsupport::keepConsoleTrafficOnLoopback(collector.url().toString(QUrl::StripTrailingSlash));
        console.environment().insert(QStringLiteral("ENVIRONMENTNAME"), QStringLiteral("TEST"));
        console.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QVERIFY(console.start());
        QTRY_VERIFY2_WITH_TIMEOUT(logText().contains(QStringLiteral("Loader:allApp app.qml LOADED")),
                                  qPrintable(console.readAllOutput()), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(common::ver::PRODUCT_NAME).size(), 1, WAIT_MS);
        QVERIFY(testsupport::closeWindow(visibleWindows(common::ver::PRODUCT_NAME).value(0)));
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("QT_QPA_PLATFORM") != "xcb" || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs a virtual X server and xdotool");
    }

    void init()
    {
        QDir(testlogs::logsFolder()).removeRecursively();
        QSettings(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT).clear();
        testlogs::setLogSwitches(true, 0);
    }

    // The first-run marker: a store without the login record at all gets
    // it, one with a record, empty or damaged, does not. Damaged values do
    // not stop the start.
    void startsShowsItsWindowAndEndsOnSignal_data()
    {
        QTest::addColumn<QVariant>("storedLogin");
        QTest::addColumn<QString>("proxyPort");
        QTest::newRow("first run") << QVariant() << QString();
        QTest::newRow("empty login record") << QVariant(QString()) << QString();
        QTest::newRow("damaged values") << QVariant(QStringLiteral("#not cipher text%")) << QStringLiteral("no port");
    }
    void startsShowsItsWindowAndEndsOnSignal()
    {
        QFETCH(QVariant, storedLogin);
        QFETCH(QString, proxyPort);
        testsupport::HttpTestServer collector;
        QVERIFY(collector.start());
        testsupport::keepConsoleTrafficOnLoopback(collector.url().toString(QUrl::StripTrailingSlash));
        {
            QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
            if (storedLogin.isValid())
                store.setValue(settings::keys::KEY_AUTH_DATA, storedLogin);
            if (!proxyPort.isEmpty())
                store.setValue(settings::PROXY_KEY + QLatin1Char('/') + settings::PROXY_PORT, proxyPort);
            store.sync();
        }

        ChildProcess console(testsupport::programPath(QStringLiteral("korvinal")));
        console.environment().insert(QStringLiteral("ENVIRONMENTNAME"), QStringLiteral("TEST"));
        console.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QVERIFY(console.start());
        QTRY_VERIFY2_WITH_TIMEOUT(logText().contains(QStringLiteral("Loader:allApp app.qml LOADED")),
                                  qPrintable(console.readAllOutput()), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(common::ver::PRODUCT_NAME).size(), 1, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(eventNames(collector).contains(QStringLiteral("Korvinal started")), WAIT_MS);
        QCOMPARE(settings::ConfigData().getAppActivated(), !storedLogin.isValid());

        console.process().terminate();
        // The collector answers from this thread's event loop while the
        // console ends.
        QTRY_VERIFY_WITH_TIMEOUT(console.process().state() == QProcess::NotRunning, WAIT_MS);
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(eventNames(collector).contains(QStringLiteral("Korvinal finished")), WAIT_MS);
        const QString log = logText();
        QVERIFY(log.contains(QStringLiteral("telemetry shutdown: log sender")));
        QVERIFY(log.indexOf(QStringLiteral("shutdown: assistant")) < log.indexOf(QStringLiteral("shutdown: account")));
    }

    // Nothing could show a hidden window again: the close button ends the
    // console as the tray's "Exit" does.
    void withoutATrayTheCloseButtonEndsTheConsole()
    {
        QVERIFY(!testsupport::hasSystemTray());
        testsupport::HttpTestServer collector;
        ChildProcess console(testsupport::programPath(QStringLiteral("korvinal")));
        startAndPressClose(console, collector);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(console.process().state() == QProcess::NotRunning, WAIT_MS);
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(eventNames(collector).contains(QStringLiteral("Korvinal finished")), WAIT_MS);
        QVERIFY(logText().contains(QStringLiteral("onCloseApplication: confirmed")));
    }

    // With a tray the close button hides the window and the console runs
    // on; a second start without a link brings it back and ends with 0.
    void secondStartBringsTheHiddenWindowBack()
    {
        if (!testsupport::SystemTray::isInstalled())
            QSKIP("needs the tray program");
        testsupport::SystemTray tray;
        QVERIFY(tray.start());
        testsupport::HttpTestServer collector;
        ChildProcess console(testsupport::programPath(QStringLiteral("korvinal")));
        startAndPressClose(console, collector);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(common::ver::PRODUCT_NAME).isEmpty(), WAIT_MS);
        QCOMPARE(console.process().state(), QProcess::Running);

        ChildProcess second(testsupport::programPath(QStringLiteral("korvinal")));
        second.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QVERIFY(second.start());
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitCode(), 0);
        // Shown again, as a new native window.
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(common::ver::PRODUCT_NAME).size(), 1, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), visibleWindows(common::ver::PRODUCT_NAME).value(0), WAIT_MS);
        QVERIFY(!logText().contains(QStringLiteral("shutdown: assistant")));

        console.process().terminate();
        QTRY_VERIFY_WITH_TIMEOUT(console.process().state() == QProcess::NotRunning, WAIT_MS);
        QCOMPARE(console.exitCode(), 0);
    }
};

KV_TEST_MAIN_CORE(TestConsoleStart)
#include "tst_console_start.moc"
