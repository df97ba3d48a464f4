#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace journeys {

namespace {

// A program started into another process group (of this session), so that
// whoever ends that group ends it too.
class GroupMemberProcess : public QProcess
{
public:
    explicit GroupMemberProcess(pid_t group)
        : m_group(group)
    {
    }
    ~GroupMemberProcess() override
    {
        if (state() != QProcess::NotRunning) {
            terminate();
            if (!waitForFinished(WAIT_MS))
                kill();
        }
    }

protected:
    void setupChildProcess() override { ::setpgid(0, m_group); }

private:
    pid_t m_group;
};

// The demo's member running `program`; 0 when none does.
pid_t groupMemberRunning(pid_t group, const QString& program)
{
    for (pid_t pid : testsupport::demo::membersOfGroup(group)) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program)
            return pid;
    }
    return 0;
}

} // namespace

void demoDeviceGoesOfflineAndBack(Journey& journey)
{
    const QJsonObject device = journey.description().value(QStringLiteral("hostDevice")).toObject();
    QVERIFY(!device.isEmpty());
    const auto online = [&](const QImage& screen) { return journey.firstRowOnline(screen); };
    const auto offline = [&](const QImage& screen) { return journey.firstRowOffline(screen); };
    QVERIFY(Journey::waitForScreen(online, WAIT_MS));

    const pid_t group = journey.demo().group();
    const QString program = device.value(QStringLiteral("program")).toString();
    const pid_t hostPid = groupMemberRunning(group, program);
    QVERIFY2(hostPid > 0, qPrintable(program));
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(::kill(hostPid, SIGTERM), 0);
    QVERIFY(Journey::waitForScreen(offline, WAIT_MS));
    qInfo("off line %lld ms after the host program was stopped", waited.restart());
    QVERIFY(journey.shoot(QStringLiteral("demo-device-offline")));
    QTRY_COMPARE_WITH_TIMEOUT(groupMemberRunning(group, program), pid_t(0), WAIT_MS);

    // Started again into the demo's group as the service started it, so the
    // demo's end ends it too.
    QStringList arguments;
    for (const QJsonValue& argument : device.value(QStringLiteral("arguments")).toArray())
        arguments << argument.toString();
    auto hostPeer = std::make_unique<GroupMemberProcess>(group);
    hostPeer->setStandardErrorFile(device.value(QStringLiteral("log")).toString(), QIODevice::Append);
    waited.restart();
    hostPeer->start(program, arguments);
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += hostPeer->readAllStandardOutput()).startsWith("HOSTPEER READY "), WAIT_MS);
    QVERIFY(testsupport::demo::membersOfGroup(group).contains(pid_t(hostPeer->processId())));
    QProcess* started = hostPeer.get();
    journey.keepUntilStop(std::move(hostPeer));
    QVERIFY(Journey::waitForScreen(online, WAIT_MS));
    qInfo("on line %lld ms after the host program was started again", waited.elapsed());
    QCOMPARE(started->state(), QProcess::Running);
    QVERIFY(journey.shoot(QStringLiteral("demo-device-online-again")));
}

} // namespace journeys
