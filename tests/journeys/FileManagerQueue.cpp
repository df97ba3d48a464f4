// The transfer pane's own tools on the demo device: a transfer paused while
// it moves and resumed, a name clash answered with "Keep both", and a file
// deleted on the device.

#include "tests/journeys/FileManagerWindow.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace journeys {

namespace {

const QString PAUSED = QStringLiteral("journey-pause.bin"), CLASHING = QStringLiteral("journey-kept.bin"),
              KEPT = QStringLiteral("journey-kept(1).bin");
constexpr qint64 PAUSED_SIZE = 40 * 1024 * 1024, CLASHING_SIZE = 4 * 1024 * 1024;
// The buttons of the questions, from the right.
constexpr int KEEP_BOTH = 1, OK = 1;

// The demo's file relay held still (SIGSTOP) while the object lives: the
// transfers through it stand wherever they are, however fast the machine.
class HeldRelay
{
public:
    explicit HeldRelay(Journey& journey)
    {
        for (const pid_t member : testsupport::demo::membersOfGroup(journey.demo().group())) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(member)).canonicalFilePath().endsWith(
                    QLatin1String("/kv_demorelay")))
                m_pid = member;
        }
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) != 0)
            m_pid = 0;
    }
    ~HeldRelay() { release(); }
    HeldRelay(const HeldRelay&) = delete;
    HeldRelay& operator=(const HeldRelay&) = delete;

    bool isHeld() const { return m_pid > 0; }
    void release()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

// What the device holds of a file it still receives: the part under a
// temporary name beside the file's own; -1 without one.
qint64 partOnDevice(const QString& shared, const QString& name)
{
    const QFileInfoList parts =
        QDir(shared).entryInfoList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    return parts.size() == 1 ? parts.constFirst().size() : -1;
}

// A picture of the screen as a failed step left it.
class ShotOnFailure
{
public:
    explicit ShotOnFailure(Journey& journey) : m_journey(journey) {}
    ~ShotOnFailure()
    {
        if (QTest::currentTestFailed())
            m_journey.shoot(QStringLiteral("file-manager-queue-failed"));
    }
    ShotOnFailure(const ShotOnFailure&) = delete;
    ShotOnFailure& operator=(const ShotOnFailure&) = delete;

private:
    Journey& m_journey;
};

} // namespace

void fileManagerPausesKeepsBothAndDeletes(Journey& journey)
{
    const QString shared =
        journey.description().value(QStringLiteral("hostDevice")).toObject().value(QStringLiteral("sharedFolder")).toString();
    QVERIFY(QFileInfo(shared).isDir());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    QVERIFY(writeRandomFile(local.filePath(PAUSED), PAUSED_SIZE));
    QVERIFY(writeRandomFile(local.filePath(CLASHING), CLASHING_SIZE));
    // The device has a file of that name already, its own.
    QVERIFY(writeRandomFile(shared + QLatin1Char('/') + CLASHING, 1024 * 1024));
    const QByteArray paused = sha256Of(local.filePath(PAUSED)), clashing = sha256Of(local.filePath(CLASHING)),
                     devicesOwn = sha256Of(shared + QLatin1Char('/') + CLASHING);
    const int sharedRows = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() + 1;

    const ShotOnFailure shot(journey);
    const FileManagerWindow window = FileManagerWindow::openFromFirstRow(journey);
    QVERIFY(window.isValid());
    QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
        return window.remoteReady(screen) && window.rows(screen, REMOTE_LIST_X) > 1;
    }, REMOTE_WAIT_MS));
    QVERIFY(window.goTo(LOCAL_PATH, local.path()));
    QVERIFY(window.showsRows(LOCAL_LIST_X, 3));
    QVERIFY(window.goTo(REMOTE_PATH, shared));
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows));

    // Paused while it moves: the relay is held once the device has a part,
    // so the pause lands before the end on any machine.
    QVERIFY(window.select(LOCAL_LIST_SPACE, PAUSED.left(9)));
    QVERIFY(window.click(UPLOAD_BUTTON));
    QVERIFY(QTest::qWaitFor([&] { return partOnDevice(shared, PAUSED) > 0; }, REMOTE_WAIT_MS));
    HeldRelay relay(journey);
    QVERIFY(relay.isHeld());
    QVERIFY(window.waitForTransfer(0, TransferMark::Running));
    QVERIFY(window.tickTransfer(0) && window.clickWhenEnabled(PAUSE_BUTTON));
    // Orange from the request on; Start (for the ticked row) once the device
    // said it stopped.
    QVERIFY(window.waitForTransfer(0, TransferMark::Paused));
    QVERIFY(window.tickTransfer(0) && window.waitUntilEnabled(START_BUTTON));
    const qint64 part = partOnDevice(shared, PAUSED);
    QVERIFY2(part > 0 && part < PAUSED_SIZE, qPrintable(QString::number(part)));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-paused")));
    relay.release();

    // A name the device has already: "Keep both" puts the new file beside
    // its own under a free name. It goes through the relay the paused one
    // used, which grows no further meanwhile.
    QVERIFY(window.select(LOCAL_LIST_SPACE, CLASHING.left(9)));
    QVERIFY(window.click(UPLOAD_BUTTON));
    QVERIFY(answerQuestion(KEEP_BOTH));
    QVERIFY(QTest::qWaitFor([&] { return sha256Of(shared + QLatin1Char('/') + KEPT) == clashing; }, REMOTE_WAIT_MS));
    QVERIFY(window.waitForTransfer(1, TransferMark::Done));
    QCOMPARE(sha256Of(shared + QLatin1Char('/') + CLASHING), devicesOwn);
    QCOMPARE(partOnDevice(shared, PAUSED), part);
    QVERIFY(!QFileInfo::exists(shared + QLatin1Char('/') + PAUSED));
    QVERIFY(window.transferShows(screenImage(), 0, TransferMark::Paused));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-kept-both")));
    QVERIFY(Journey::keepForReadme(window.id(), QStringLiteral("file-manager-paused")));

    // Resumed (the row is still ticked): the rest follows from where the
    // device stopped.
    QVERIFY(window.clickWhenEnabled(START_BUTTON));
    QVERIFY(QTest::qWaitFor([&] { return sha256Of(shared + QLatin1Char('/') + PAUSED) == paused; }, REMOTE_WAIT_MS));
    QVERIFY(window.waitForTransfer(0, TransferMark::Done));
    QCOMPARE(partOnDevice(shared, PAUSED), qint64(-1));
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows + 2));
    QVERIFY(journey.shoot(QStringLiteral("file-manager-resumed")));

    // The kept copy deleted on the device, after the window's question.
    QVERIFY(window.select(REMOTE_LIST_SPACE, KEPT.left(13)));
    QVERIFY(window.click(REMOTE_DELETE_BUTTON));
    QVERIFY(answerQuestion(OK));
    QVERIFY(QTest::qWaitFor([&] { return !QFileInfo::exists(shared + QLatin1Char('/') + KEPT); }, REMOTE_WAIT_MS));
    QVERIFY(window.showsRows(REMOTE_LIST_X, sharedRows + 1));
    QCOMPARE(sha256Of(shared + QLatin1Char('/') + CLASHING), devicesOwn);
    QVERIFY(journey.shoot(QStringLiteral("file-manager-deleted")));

    QVERIFY(window.close(journey));
}

} // namespace journeys
