// The launcher frame of an application class, run in this process over a
// small application of the test's own: how the link is read from the
// command line and how a failed initialisation ends the program.

#include "foundation/launcher/AppLauncher.h"
#include "foundation/tests/LogFiles.h"
#include "testsupport/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// What the launcher did with the application it made.
struct Record
{
    // Static because the launcher makes the application itself, so a test has no instance to ask.
    static inline bool initResult = true;
    static inline QString initLink;
    static inline int inits = 0;
    static inline int loops = 0;
    static inline int exitProperty = 0;

    // The values outlive each launcher, so a test that reads them resets them before it runs one.
    static void reset(bool result, int exitCode = 0)
    {
        initResult = result;
        initLink.clear();
        inits = 0;
        loops = 0;
        exitProperty = exitCode;
    }
};

class FakeApp : public QCoreApplication
{
public:
    static inline const char* const P_EXIT_CODE = "P_EXIT_CODE";

    FakeApp(const QString&, int& argc, char** argv) : QCoreApplication(argc, argv) {}

    // The fake reports no other instance and no problem, which leaves the launcher free to go on
    // to init().
    bool isRunning() const { return false; }
    QString singleInstanceProblem() const { return QString(); }
    int activate(const QString&) { return 0; }
    bool init(const QString& link)
    {
        ++Record::inits;
        Record::initLink = link;
        // With 0 the property stays unset, so linkReachesInit also covers an application that
        // names no exit code.
        if (Record::exitProperty != 0)
            setProperty(P_EXIT_CODE, Record::exitProperty);
        return Record::initResult;
    }
    int exec()
    {
        ++Record::loops;
        // A quit before the loop runs would have no effect, so it is queued and handled once
        // exec() has started; the loop then returns 0.
        QTimer::singleShot(0, this, &QCoreApplication::quit);
        return QCoreApplication::exec();
    }
};

using Launcher = core::AppLauncher<FakeApp>;

// An argument vector that lives as long as the launcher using it.
class Arguments
{
public:
    explicit Arguments(const QStringList& arguments)
    {
        // Stands in for the program name, which argv holds at index 0 ahead of the real arguments.
        m_bytes.push_back("tst_applauncher");
        for (const QString& argument : arguments)
            m_bytes.push_back(argument.toUtf8());
        // The loop runs over references, so data() gives writable characters owned by m_bytes
        // itself and not by a temporary copy.
        for (QByteArray& bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        // By convention argv[argc] is null. The count leaves this entry out: for "a" and "b" it is
        // 3, while m_pointers holds 4.
        m_pointers.push_back(nullptr);
    }
    int count() const { return int(m_bytes.size()); }
    char** vector() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
};

} // namespace

class TestAppLauncher : public QObject
{
    Q_OBJECT

private slots:
    void firstPositionalArgumentIsTheLink_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        QTest::newRow("nothing") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"lumov://dev/x"} << "lumov://dev/x";
        QTest::newRow("two") << QStringList{"a", "b"} << "a";
        // An option takes no value here: "-foo" is skipped alone and "x" is still the link.
        QTest::newRow("option before") << QStringList{"-foo", "x"} << "x";
        QTest::newRow("long option before") << QStringList{"--help", "x"} << "x";
        QTest::newRow("options only") << QStringList{"-version", "-h"} << QString();
        // After "--" a leading dash no longer marks an option, so "-y" counts as positional.
        QTest::newRow("after double dash") << QStringList{"--", "-y"} << "-y";
    }
    void firstPositionalArgumentIsTheLink()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        Arguments argv(arguments);
        Launcher launcher(argv.count(), argv.vector(), core::Launcher::KORVINAL);
        launcher.parseArgs();
        QCOMPARE(launcher.link, link);
    }

    void linkReachesInit()
    {
        Record::reset(true);
        // The option and the second positional argument must both be left out of what init()
        // receives.
        Arguments argv({"-x", "lumov://dev/x", "second"});
        Launcher launcher(argv.count(), argv.vector(), core::Launcher::KORVINAL);
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(Record::inits, 1);
        QCOMPARE(Record::initLink, QStringLiteral("lumov://dev/x"));
        QCOMPARE(Record::loops, 1);
    }

    void failedInitEndsWithOneWithoutEventLoop()
    {
        Record::reset(false);
        // Logs of earlier runs must go first, or the count of exactly one file below would not
        // hold.
        QDir(testlogs::logsFolder()).removeRecursively();
        // The 0 makes a valid QVariant, so the level is written and not removed. The switches must
        // be in the store before the launcher runs.
        testlogs::setLogSwitches(true, 0);
        Arguments argv({});
        Launcher launcher(argv.count(), argv.vector(), core::Launcher::KORVINAL);
        QCOMPARE(launcher.exec(), 1);
        QCOMPARE(Record::inits, 1);
        QCOMPARE(Record::loops, 0);
        // The launcher's own log holds the line.
        const QStringList files = testlogs::logFiles(QStringLiteral("Korvinal"));
        QCOMPARE(files.size(), 1);
        QVERIFY(testlogs::readLines(files.first()).join('\n').contains(QStringLiteral("initialization of application failed!")));
    }

    void exitCodePropertyIsTheResult()
    {
        // 100 would start a new process: the property passes through as any other code.
        Record::reset(true, 7);
        Arguments argv({});
        Launcher launcher(argv.count(), argv.vector(), core::Launcher::KORVINAL);
        // The fake's event loop ends with 0, so a 7 can only come from the property set in init().
        QCOMPARE(launcher.exec(), 7);
    }
};

int main(int argc, char** argv)
{
    // No application object of the test's own: each launcher makes one.
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    // Declared after the isolation, so it is destroyed first and the isolated environment lasts
    // through all tests.
    TestAppLauncher test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applauncher.moc"
