/*
 * Checks the log from single line to finished file: which message types are kept, how a line is
 * built and escaped, who may read the file, and how session links are masked. Many cases set the
 * log switches in the user store, build their own LoggingCustomizer, call its messageHandler()
 * directly and read the file back. Two others go through logs::initialize() and logs::shutdown(),
 * which work on the process-wide Qt message handler, so they save that handler and put it back.
 * The switches are set before the customizer is built; a later change is picked up by its refresh.
 */
#include "foundation/logs/LinkMask.h"
#include "foundation/logs/LoggingCustomizer.h"
#include "foundation/logs/Logs.h"
#include "foundation/settings/Store.h"
#include "foundation/tests/LogFiles.h"
#include "testsupport/FileMode.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>

using logs::LoggingCustomizer;

namespace {

const QString FOLDER = QStringLiteral("ORVANE/ZevoruRareziz");

// Stands for a message from C++ code without source details: no file, line or function, and Qt's
// "default" category, which the line format leaves out. QMessageLogContext cannot be copied, so
// returning it by value relies on the guaranteed copy elision of C++17.
QMessageLogContext nativeContext() { return QMessageLogContext(nullptr, 0, nullptr, "default"); }

// Each case writes its own file: the start stamp is the same for the whole process.
QString uniqueName()
{
    static int counter = 0;
    return QStringLiteral("Case%1.log").arg(++counter);
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(testlogs::logsFolder()).removeRecursively(); }

    void levelFilter_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QString>("written");
        QTest::newRow("absent") << QVariant() << "WCI";
        QTest::newRow("0 all") << QVariant(0) << "DWCI";
        QTest::newRow("1") << QVariant(1) << "WCI";
        QTest::newRow("2 drops warnings") << QVariant(2) << "CI";
        QTest::newRow("4 info alone") << QVariant(4) << "I";
        QTest::newRow("7 out of range") << QVariant(7) << "WCI";
        QTest::newRow("-1 out of range") << QVariant(-1) << "WCI";
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "WCI";
    }
    void levelFilter()
    {
        QFETCH(QVariant, level);
        QFETCH(QString, written);
        testlogs::setLogSwitches(true, level);
        LoggingCustomizer customizer(uniqueName(), FOLDER, 0);
        const std::pair<QtMsgType, QChar> types[] = {
            {QtDebugMsg, 'D'}, {QtWarningMsg, 'W'}, {QtCriticalMsg, 'C'}, {QtInfoMsg, 'I'}};
        QString kept;
        for (const auto& [type, letter] : types) {
            // The handler is called directly and not installed, so messages from Qt or the test
            // framework cannot get into this file.
            customizer.messageHandler(type, nativeContext(), QStringLiteral("message %1").arg(letter));
            if (customizer.keeps(type))
                kept += letter;
        }
        // What the log keeps is told the same beforehand.
        QCOMPARE(kept, written);

        QString seen;
        for (const QString& line : testlogs::readLines(customizer.logsFileFullName())) {
            QVERIFY2(testlogs::lineForm().match(line).hasMatch(), qPrintable(line));
            // The time stamp, as in "2026.01.01/00:00:00.000", takes 23 characters and a blank
            // follows, so the type letter is at index 24. The pattern check before it makes sure
            // that the line is long enough.
            seen += line.at(24);
        }
        QCOMPARE(seen, written);
    }

    void lineParts_data()
    {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("ending");
        // The category appears as "#name" unless it is "default". A backslash path is cut to its
        // file name, while the qrc path stays whole. Without a file nothing follows the text but a
        // blank.
        QTest::newRow("native") << QByteArray("default") << QByteArray() << 0 << "] hello ";
        QTest::newRow("qml") << QByteArray("qml") << QByteArray("qrc:/main.qml") << 12
                             << "] #qml hello (qrc:/main.qml:12)";
        QTest::newRow("js, backslash path") << QByteArray("js") << QByteArray("C:\\pages\\Login.js") << 3
                                            << "] #js hello (Login.js:3)";
    }
    void lineParts()
    {
        QFETCH(QByteArray, category);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, ending);
        // The context keeps only the pointers, so the byte arrays must live until formatLine() has
        // returned, as these locals do. An empty file is passed as null, the way Qt reports a
        // missing one.
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), line, nullptr,
                                         category.constData());
        const QString text = LoggingCustomizer::formatLine(QtInfoMsg, context, QStringLiteral("hello"));
        // formatLine() returns the line with its line feed; lineForm() is matched without it,
        // hence chopped(1) below.
        QVERIFY2(text.endsWith(ending + QLatin1Char('\n')), qPrintable(text));
        QVERIFY(testlogs::lineForm().match(text.chopped(1)).hasMatch());
    }

    // Remote text reaches messages (rtc commands, session links): whatever
    // it holds, one message stays one line and cannot forge the next.
    void messageStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        const QString forged = QStringLiteral("2026.01.01/00:00:00.000 W [     1] forged ");
        // The text after the line feed looks just like a genuine log line. Escaped, it stays in
        // the middle of the first line, where it cannot be taken for an entry.
        QTest::newRow("line feed") << QStringLiteral("Unknwown commad: x\n") + forged
                                   << QStringLiteral("Unknwown commad: x\\n") + forged;
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
        QTest::newRow("tab and NUL") << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c")
                                     << QStringLiteral("a\\tb\\x00c");
        QTest::newRow("escape and DEL") << QStringLiteral("\x1b[2J\x7f") << QStringLiteral("\\x1b[2J\\x7f");
        QTest::newRow("next line and separators") << QStringLiteral("a") + QChar(0x85) + QChar(0x2028) + QChar(0x2029)
                                                  << QStringLiteral("a\\x85\\u2028\\u2029");
        // A backslash is not escaped itself, so a typed "\n" and an escaped line feed look the
        // same in the log.
        QTest::newRow("plain text unchanged") << QStringLiteral("ü \\n stays") << QStringLiteral("ü \\n stays");
    }
    void messageStaysOnOneLine()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        // File and function carry control characters too, because they must be escaped just like
        // the message.
        const QByteArray file("qrc:/a\n.qml");
        const QMessageLogContext context(file.constData(), 7, "f\r()", "qml");
        // formatLine() only builds the text, so even the fatal type can be used here without
        // ending the process.
        const QString line = LoggingCustomizer::formatLine(QtFatalMsg, context, message);
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QVERIFY(line.endsWith(QLatin1Char('\n')));
        QVERIFY2(line.contains(QStringLiteral("#qml ") + written + QStringLiteral(" >>> f\\r() (qrc:/a\\n.qml:7)")),
                 qPrintable(line));
        QVERIFY(testlogs::lineForm().match(line.chopped(1)).hasMatch());
    }

    void threadNameShownOnlyWhenSet()
    {
        QString named;
        QString unnamed;
        QThread thread;
        // Connected without a context object, the lambda runs in the thread that emits started(),
        // which is the new one. Both lines are therefore formatted there, one before and one after
        // the name is set.
        QObject::connect(&thread, &QThread::started, [&] {
            unnamed = LoggingCustomizer::formatLine(QtInfoMsg, nativeContext(), QStringLiteral("x"));
            QThread::currentThread()->setObjectName(QStringLiteral("worker"));
            named = LoggingCustomizer::formatLine(QtInfoMsg, nativeContext(), QStringLiteral("x"));
            QThread::currentThread()->quit();
        });
        thread.start();
        // Once wait() has returned true the thread has ended, so the two strings can be read here
        // without a lock.
        QVERIFY(thread.wait(5000));
        QVERIFY2(QRegularExpression(QStringLiteral(R"(I \[ *\d+\] x )")).match(unnamed).hasMatch(), qPrintable(unnamed));
        QVERIFY2(QRegularExpression(QStringLiteral(R"(I \[ *\d+:worker\] x )")).match(named).hasMatch(), qPrintable(named));
    }

    void nothingWrittenUntilEnabledByRefresh()
    {
        auto store = settings::openUserStore();
        // With the switch absent the log counts as off, and then not even the folder is created.
        store->remove(QStringLiteral("Debug"));
        store->sync();
        LoggingCustomizer customizer(uniqueName(), FOLDER, 0);
        customizer.messageHandler(QtWarningMsg, nativeContext(), QStringLiteral("dropped"));
        QVERIFY(!QDir(testlogs::logsFolder()).exists());
        QVERIFY(!customizer.keeps(QtWarningMsg));

        testlogs::setLogSwitches(true, QVariant());
        // A period of 20 ms keeps the case short. QTRY_VERIFY runs the event loop while it waits,
        // which lets a timer in this thread fire.
        customizer.startRefresh(20);
        QTRY_VERIFY(customizer.isEnabled());
        QVERIFY(customizer.keeps(QtWarningMsg));
        customizer.messageHandler(QtWarningMsg, nativeContext(), QStringLiteral("kept"));
        // Exactly one line shows that the message sent while the log was off was dropped and not
        // held back for later.
        const QStringList lines = testlogs::readLines(customizer.logsFileFullName());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(QStringLiteral("kept ")));
        // The start stamp goes between name and extension: Case5.log becomes, for example,
        // Case5-20260101T000000.log.
        QVERIFY(QFileInfo(customizer.logsFileFullName())
                    .fileName()
                    .contains(QRegularExpression(QStringLiteral(R"(^Case\d+-\d{8}T\d{6}\.log$)"))));

        // Switched off again: the refresh stops the writing, the file stays.
        testlogs::setLogSwitches(false, QVariant());
        QTRY_VERIFY(!customizer.isEnabled());
        customizer.messageHandler(QtWarningMsg, nativeContext(), QStringLiteral("dropped too"));
        QCOMPARE(testlogs::readLines(customizer.logsFileFullName()).size(), 1);
    }

    // The log holds device ids, user and host names.
    void logIsPrivateToTheUser()
    {
        testlogs::setLogSwitches(true, 0);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // The parent folder has to be created anew during this case; otherwise its mode would only
        // tell how some earlier run made it.
        QDir(data + QStringLiteral("/ORVANE")).removeRecursively();
        // With a umask of 0 the system takes no permission bits away, so 0600 and 0700 can only
        // come from the logging code. The umask belongs to the whole process, so no check that
        // could return early stands before it is restored.
        const mode_t previous = ::umask(0);
        LoggingCustomizer customizer(uniqueName(), FOLDER, 0);
        customizer.messageHandler(QtWarningMsg, nativeContext(), QStringLiteral("written"));
        ::umask(previous);
        QCOMPARE(testlogs::readLines(customizer.logsFileFullName()).size(), 1);
        QCOMPARE(testsupport::fileModeOf(customizer.logsFileFullName()), 0600u);
        QCOMPARE(testsupport::fileModeOf(customizer.logsDirName()), 0700u);
        QCOMPARE(testsupport::fileModeOf(data + QStringLiteral("/ORVANE")), 0700u);
    }

    void linesOfManyThreadsNeverInterleave()
    {
        testlogs::setLogSwitches(true, 0);
        LoggingCustomizer customizer(uniqueName(), FOLDER, 0);
        constexpr int threads = 8;
        constexpr int perThread = 200;
        // The long payload makes each line over 300 characters, which gives overlapping writes a
        // good chance to show.
        const QString payload(300, QLatin1Char('x'));
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop changes it while the threads run. The rest
            // is captured by reference and outlives the threads, which are joined before the
            // function goes on.
            workers.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i)
                    customizer.messageHandler(QtDebugMsg, nativeContext(),
                                              QStringLiteral("t%1 %2 %3").arg(t).arg(i).arg(payload));
            });
        }
        for (auto& worker : workers)
            worker.join();
        const QStringList lines = testlogs::readLines(customizer.logsFileFullName());
        // 8 threads with 200 messages each must give 1600 lines. A lost line breaks the count, and
        // a mixed one breaks the pattern or the ending checked below.
        QCOMPARE(lines.size(), threads * perThread);
        for (const QString& line : lines)
            QVERIFY2(testlogs::lineForm().match(line).hasMatch() && line.endsWith(payload + QLatin1Char(' ')),
                     qPrintable(line));
    }

    void initializeWritesStartLinesWithMaskedLink()
    {
        testlogs::setLogSwitches(true, QVariant());
        // Takes the test framework's handler out and remembers it, so that it can be put back
        // after logs::shutdown() and report the checks that follow.
        const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        logs::initialize(QStringLiteral("Starter"), QStringLiteral("/bin/korvinal lumov://h/j?a=1&params=SECRET&b=2"));
        // The folder is asked for while the log is still initialized, and compared only after the
        // old handler is back.
        const QString folder = logs::getLogsDir();
        logs::shutdown();
        qInstallMessageHandler(previous);

        QCOMPARE(folder, testlogs::logsFolder());
        const QStringList files = testlogs::logFiles(QStringLiteral("Starter-"));
        QCOMPARE(files.size(), 1);
        const QStringList lines = testlogs::readLines(files.first());
        // With no level set, info lines are kept, so the four start lines are in the file, in the
        // order of the texts below.
        QCOMPARE(lines.size(), 4);
        const QStringList texts = {QStringLiteral("Command line: /bin/korvinal lumov://h/j?a=1&params=***&b=2 "),
                                   QStringLiteral("Product version: "), QStringLiteral("Protocol version: 1 "),
                                   QStringLiteral("PID: %1 ").arg(QCoreApplication::applicationPid())};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(testlogs::lineForm().match(lines[i]).hasMatch(), qPrintable(lines[i]));
            QVERIFY2(lines[i].mid(24, 1) == QLatin1String("I") && lines[i].contains(texts[i]), qPrintable(lines[i]));
        }
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("SECRET")));
    }

    // Lines that cost much to make are made only where they are kept: with
    // the log file's handler, as its switches say; without it, always, for
    // the handler that takes the messages instead.
    void keepsWhatTheInstalledLogTakes_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<bool>("debugKept");
        QTest::addColumn<bool>("warningKept");
        // With no log file's handler in place the switches do not matter: both types are kept
        // although the log is switched off.
        QTest::newRow("no log file's handler") << false << false << QVariant() << true << true;
        QTest::newRow("log off") << true << false << QVariant(0) << false << false;
        QTest::newRow("log on, all") << true << true << QVariant(0) << true << true;
        QTest::newRow("log on, warnings up") << true << true << QVariant(1) << false << true;
    }
    void keepsWhatTheInstalledLogTakes()
    {
        QFETCH(bool, installed);
        QFETCH(bool, enabled);
        QFETCH(QVariant, level);
        QFETCH(bool, debugKept);
        QFETCH(bool, warningKept);
        testlogs::setLogSwitches(enabled, level);
        const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        if (installed)
            logs::initialize(QStringLiteral("Keeper"), QStringLiteral("/bin/korvinal"));
        // Both answers are stored first and compared after the handler is restored. A failing
        // QCOMPARE returns at once and would leave the test framework's handler uninstalled.
        const bool debug = logs::keeps(QtDebugMsg);
        const bool warning = logs::keeps(QtWarningMsg);
        if (installed)
            logs::shutdown();
        qInstallMessageHandler(previous);
        QCOMPARE(debug, debugKept);
        QCOMPARE(warning, warningKept);
        // After shutdown, or when nothing was installed, debug messages count as kept again,
        // whatever the row's switches say.
        QVERIFY(logs::keeps(QtDebugMsg));
    }

    void maskSessionLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("first item") << "lumov://h?params=abc" << "lumov://h?params=***";
        QTest::newRow("middle item") << "x lumov://h?a=1&params=abc&b=2 y" << "x lumov://h?a=1&params=***&b=2 y";
        // The value runs to the next "&" or "#" or the end, whatever it holds.
        QTest::newRow("two links") << "a?params=1 b?params=2" << "a?params=***";
        QTest::newRow("blank inside") << "lumov://h?params=AAAA S3cr3t&x=1" << "lumov://h?params=***&x=1";
        QTest::newRow("tab and line breaks inside") << "lumov://h?params=A\tB\r\nC" << "lumov://h?params=***";
        QTest::newRow("ends at fragment") << "lumov://h?params=abc#top" << "lumov://h?params=***#top";
        // The whole item name has to match; ending in "params" is not enough.
        QTest::newRow("other item untouched") << "lumov://h?myparams=abc" << "lumov://h?myparams=abc";
        QTest::newRow("no link") << "/bin/korvinal" << "/bin/korvinal";
        // %70 is "p" and %61 is "a", so the name decodes to "params" and its value is masked. The
        // name itself is written back in its encoded form.
        QTest::newRow("percent-encoded name") << "lumov://h?%70ar%61ms=abc&x=1" << "lumov://h?%70ar%61ms=***&x=1";
        // The name decodes to "PARAMS", so upper and lower case are treated alike.
        QTest::newRow("encoded upper-case name") << "lumov://h?a=1&%50ARAM%53=abc" << "lumov://h?a=1&%50ARAM%53=***";
        QTest::newRow("other encoded item untouched") << "lumov://h?%70arams2=abc" << "lumov://h?%70arams2=abc";
    }
    void maskSessionLinks()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(logs::maskSessionLinks(text), masked);
    }

    void refreshInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 gives 10 s") << 0 << 10000;
        QTest::newRow("negative gives 10 s") << -5 << 10000;
        QTest::newRow("given") << 500 << 500;
    }
    void refreshInterval()
    {
        QFETCH(int, interval);
        QFETCH(int, expected);
        LoggingCustomizer customizer(uniqueName(), FOLDER, 0);
        // Before startRefresh() no refresh is running, which is reported as -1. Afterwards an
        // interval of 0 or less is replaced by 10000 ms, and a positive one is used as given.
        QCOMPARE(customizer.refreshIntervalMs(), -1);
        customizer.startRefresh(interval);
        QCOMPARE(customizer.refreshIntervalMs(), expected);
    }
};

KV_TEST_MAIN_CORE(TestLogging)
#include "tst_logging.moc"
