/*
 * Runs two test modes in process and launches the kv_testmode program as a child, comparing exit
 * codes, log lines and window contents. The file manager mode blocks in modal windows, so a
 * timer-driven answerer has to exist before the mode is called, and it closes those windows from
 * inside the running event loop. The window's constructor and the answerer both append to
 * g_events, which lets a test compare the exact order of steps.
 */
#include "console/testmodes/FileManagerTest.h"
#include "console/testmodes/PortalApiTest.h"
#include "jobs/data/RemoteFileJob.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"
#include "widgets/base/BaseDialog.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/confirm/ConfirmDlgContent.h"
#include "widgets/confirm/ConfirmDlgDescriptionItem.h"
#include "widgets/confirm/ConfirmDlgRememberItem.h"
#include "widgets/host/Gui.h"

#include <QLabel>
#include <QProcess>
#include <QStyle>
#include <QTimer>

namespace {

// What happened, in order, while a mode ran.
QStringList g_events;

// The file manager window under its registered name, made by the host.
class HuxFileManagerDlg : public BaseDialog
{
    Q_OBJECT
public:
    HuxFileManagerDlg(const std::shared_ptr<RemoteFileJob>& job, QWidget* parent)
        : BaseDialog(parent)
        , job(job)
    {
        // Logged at construction, not when shown, so the event order also proves that the question
        // was answered before this window existed.
        g_events << QStringLiteral("file manager made");
    }
    std::shared_ptr<RemoteFileJob> job;
};

// Answers the modal windows of a mode as they come up, recording what each showed.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    ModalAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswerer::check);
        // The timer fires only while an event loop runs, so polling starts to work once the mode
        // blocks in a modal window.
        m_poll.start(20);
    }
    QString questionTitle, header, headerStyle, description;
    // Stays at -1 if no question ever came up, which differs from a question with 0 boxes.
    int rememberBoxes = -1;
    QString windowClass;
    QString jobToken;

private:
    // Handles at most one window per tick. A question still up at the next tick would be recorded
    // twice and break the exact comparison of g_events.
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that is not visible yet is left for a later tick.
        if (!modal || !modal->isVisible())
            return;
        if (auto* question = qobject_cast<ConfirmDlg*>(modal)) {
            questionTitle = question->windowTitle();
            auto* label = question->findChild<QLabel*>(QStringLiteral("header"));
            header = label ? label->text() : QString();
            headerStyle = label ? label->styleSheet() : QString();
            const auto descriptions = question->contentContainer()->getItemsOfType<ConfirmDlgDescriptionItem>();
            description = descriptions.empty() ? QString() : descriptions.front()->text();
            rememberBoxes = int(question->footerContainer()->getItemsOfType<ConfirmDlgRememberItem>().size());
            g_events << QStringLiteral("question answered");
            // Ends the question, so everything the tests compare is read from it beforehand.
            question->terminate();
            return;
        }
        if (auto* window = qobject_cast<HuxFileManagerDlg*>(modal)) {
            windowClass = QString::fromLatin1(window->metaObject()->className());
            g_events << QStringLiteral("file manager closed");
            window->done(0);
        }
    }
    QTimer m_poll;
};

} // namespace

class TestTestModes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and data row, so events don't carry over.
    void init() { g_events.clear(); }

    void portalModeOnlySaysItIsMissing()
    {
        PortalApiTest portal;
        testsupport::LogCapture log;
        QCOMPARE(portal(*qApp, QStringLiteral("portal"), {QStringLiteral("x")}), 0);
        const QStringList lines{QStringLiteral("\tWRNING! The test mode \"portal\" is unsoported by this build!!!"),
                                QStringLiteral("\tTo enable this feature you should build the project with define "
                                               "\"CODE_TESTING_ENABLED\"!"),
                                QStringLiteral("Starts portal API test")};
        // The whole list is compared, so an extra, missing or reordered line fails, as does any
        // change in spelling or tabs.
        QCOMPARE(log.lines(), lines);
        QCOMPARE(portal.help(QStringLiteral("portal")), lines.join(QLatin1Char('\n')));
    }

    void fileManagerAfterTheQuestion()
    {
        Gui host;
        host.registerFileManager<HuxFileManagerDlg>();
        FileManagerTest mode(host);
        QCOMPARE(mode.help(QStringLiteral("fm")), QStringLiteral("Starts File Manager Dialog with debug mode"));
        // The mode call below returns only after its windows close; without the answerer it would
        // wait forever.
        ModalAnswerer answerer;
        QCOMPARE(mode(*qApp, QStringLiteral("filemanager"), {}), 0);
        QCOMPARE(g_events, QStringList({"question answered", "file manager made", "file manager closed"}));
        QCOMPARE(answerer.questionTitle, QStringLiteral("test"));
        QCOMPARE(answerer.header, QStringLiteral("Header"));
        QCOMPARE(answerer.headerStyle, ConfirmDlg::styleInfo);
        QCOMPARE(answerer.description, QStringLiteral("Description"));
        QCOMPARE(answerer.rememberBoxes, 1);
        QCOMPARE(answerer.windowClass, QStringLiteral("HuxFileManagerDlg"));
        // The application style brightens active icons; the platform's leaves them.
        QPixmap red(4, 4);
        red.fill(Qt::red);
        // The pixmap is uniformly red, so one pixel is enough: a style returning it unchanged
        // would give #ff0000 and fail the next check.
        const QColor active = qApp->style()->generatedIconPixmap(QIcon::Active, red, nullptr).toImage().pixelColor(0, 0);
        QVERIFY2(active != QColor(Qt::red), qPrintable(active.name()));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QToolTip{font-size: 13px;}"));
    }

    void fileManagerNotRegisteredYet()
    {
        Gui host;
        FileManagerTest mode(host);
        ModalAnswerer answerer;
        testsupport::LogCapture log;
        QCOMPARE(mode(*qApp, QStringLiteral("filemanager"), {}), 1);
        // The question still comes first; the missing registration shows up only afterwards, as
        // exit code 1 and a log line.
        QCOMPARE(g_events, QStringList{"question answered"});
        QVERIFY(log.contains(QStringLiteral("No file manager window is registered")));
    }

    void developerProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        // The expected text spans the end of one entry and the start of the next, so it pins the
        // order and layout of the listing too.
        QTest::newRow("lists the modes") << QStringList() << 0
                                         << "filemanager:\nStarts File Manager Dialog with debug mode\nportal:\n\tWRNING! "
                                            "The test mode \"portal\" is unsoported by this build!!!"
                                         << "";
        QTest::newRow("runs one") << QStringList{"portal"} << 0 << ""
                                  << "\tWRNING! The test mode \"portal\" is unsoported by this build!!!";
        QTest::newRow("unknown mode") << QStringList{"nosuch"} << 2 << "" << "No test mode \"nosuch\"";
    }
    void developerProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QProcess program;
        // The program must sit in the same directory as this test binary.
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kv_testmode"), arguments);
        // Also false when the program could not start; the exit status and code below mean
        // something only after it has finished.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY(QString::fromUtf8(program.readAllStandardOutput()).contains(stdoutHas));
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains(stderrHas));
    }
};

KV_TEST_MAIN(TestTestModes)
#include "tst_testmodes.moc"
