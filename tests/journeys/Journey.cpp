/*
 * Starts the demo service with the console, works the console's main window through synthetic
 * input and screen pixels, and ends or restarts the device and the XMPP server behind it. start()
 * comes first, because it fills the description and the window id that the other steps read;
 * signIn() then leads to the device list whose first row the status checks look at. Those checks
 * judge a single picture in window coordinates, and waitForScreen() repeats them on new pictures
 * until they hold. Processes are looked up in the demo's process group, so one restarted here is
 * found like one the service started.
 */
#include "tests/journeys/Journey.h"

#include "tests/journeys/Screen.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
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
    // Asks the process to end and kills it only after WAIT_MS. QProcess's own destructor would
    // kill it at once, with no chance to shut down.
    ~GroupMemberProcess() override
    {
        if (state() != QProcess::NotRunning) {
            terminate();
            if (!waitForFinished(WAIT_MS))
                kill();
        }
    }

protected:
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed. The
    // result is not looked at here; startDevice() and startXmppServer() look for the process in
    // the group afterwards.
    void setupChildProcess() override { ::setpgid(0, m_group); }

private:
    pid_t m_group;
};

// Under the blue bar (64) and the status filter (40), the search row (48);
// the rows are 64 high, the status icon 16 square at 46,38 of its row.
constexpr int BAR_HEIGHT = 64, FILTER_HEIGHT = 40, SEARCH_HEIGHT = 48, ROW_HEIGHT = 64;
// The middle of the search row: 64 + 40 + 24 = 128.
constexpr int SEARCH_Y = BAR_HEIGHT + FILTER_HEIGHT + SEARCH_HEIGHT / 2;
// 64 + 40 + 48 = 152, the top edge of the first row.
constexpr int FIRST_ROW_Y = BAR_HEIGHT + FILTER_HEIGHT + SEARCH_HEIGHT;

QRect firstRowStatusIcon()
{
    // The 16 pixel icon with a margin of 2 on each side: x 44 to 63, y 188 to 207, 400 pixels in
    // all.
    return QRect(44, FIRST_ROW_Y + 36, 20, 20);
}

// Ends the process `running` finds (SIGTERM) and waits until it finds none.
bool endAndWait(const std::function<pid_t()>& running, int signal = SIGTERM)
{
    const pid_t pid = running();
    // The check for a pid above 0 matters: kill() with 0 would signal the caller's own process
    // group. The wait asks `running` again, so a second process that matches keeps it waiting too.
    return pid > 0 && ::kill(pid, signal) == 0 && QTest::qWaitFor([&] { return running() == 0; }, WAIT_MS);
}

} // namespace

QString programPath(const QString& name)
{
    // KV_BIN_DIR has to be set; without it the path would start at the root folder.
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

bool Journey::start(const QString& folder, QString* error)
{
    m_demo = std::make_unique<testsupport::demo::ServiceProcess>(
        programPath(QStringLiteral("kv_demoservice")),
        QStringList{QStringLiteral("--folder"), folder, QStringLiteral("--"), programPath(QStringLiteral("korvinal"))});
    m_description = m_demo->waitForDescription();
    if (m_description.isEmpty()) {
        *error = QStringLiteral("the demo service did not start: ") + m_demo->errors();
        return false;
    }
    // The fixture's place is known only from the description, so the service must have answered
    // before this.
    QFile fixture(m_description.value(QStringLiteral("folder")).toString() + QStringLiteral("/portal/fixture.json"));
    if (!fixture.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no portal fixture at ") + fixture.fileName();
        return false;
    }
    m_portalFixture = QJsonDocument::fromJson(fixture.readAll()).object();
    // The window found is the one kept: it may be mapped again meanwhile.
    QStringList windows;
    if (!QTest::qWaitFor([&] { return !(windows = windowsNamed(MAIN_WINDOW_TITLE)).isEmpty(); }, WAIT_MS)) {
        *error = QStringLiteral("the console's main window did not show: ") + m_demo->errors();
        return false;
    }
    m_window = windows.constLast();
    return true;
}

bool Journey::signIn(QString* failed)
{
    // Hands `done` back, so that a chain of steps joined by || stops at the first failure, runs
    // none of the later input and leaves that step's text in `failed`.
    const auto step = [failed](bool done, const char* what) {
        if (!done)
            *failed = QStringLiteral("sign-in: ") + QLatin1String(what);
        return done;
    };
    const QJsonObject account = m_description.value(QStringLiteral("account")).toObject();
    const QString portal = account.value(QStringLiteral("company")).toString() + QLatin1Char('.')
                           + m_description.value(QStringLiteral("portal")).toObject().value(QStringLiteral("portal")).toString();
    // The form's column: 360 wide in the middle of the cover; the buttons'
    // colour is read beside their text.
    const int middle = mainWindowGeometry().width() / 2;
    // 30 inside the column's left edge: in a window 1000 wide the middle is 500, the column runs
    // from 320 to 680 and this is 350.
    const int buttonX = middle - 150;
    // The first four heights belong to the form, the last two to the verification page, which is
    // also probed at signInY.
    const int domainY = 193, accountY = 246, passwordY = 295, signInY = 389, codeY = 222, submitY = 279;
    const auto signInGrey = [&](const QImage& screen) { return isGrey(windowPixel(screen, buttonX, signInY)); };
    // Grey has to be seen before anything is typed; only then does the later wait for "not grey"
    // mark a change.
    if (!step(waitForScreen(signInGrey, WAIT_MS), "the form's Sign in button did not show")
        || !step(shoot(QStringLiteral("sign-in-page")), "no picture of the form")
        || !step(clickAt(middle, domainY) && type(portal) && clickAt(middle, accountY)
                     && type(account.value(QStringLiteral("username")).toString()) && clickAt(middle, passwordY)
                     && type(account.value(QStringLiteral("password")).toString()),
                 "the form's fields did not take the account")
        // "Sign in" is enabled once every field is filled.
        || !step(waitForScreen([&](const QImage& screen) { return !signInGrey(screen); }, WAIT_MS),
                 "Sign in stayed disabled with every field filled")
        || !step(shoot(QStringLiteral("sign-in-filled")), "no picture of the filled form")
        || !step(key(QStringLiteral("Return")), "Return did not reach the form"))
        return false;
    // The verification page: its "Submit" waits for the code.
    if (!step(waitForScreen([&](const QImage& screen) {
                  // Both pixels are needed: the filled form's button is no longer grey either, so
                  // blue at signInY alone could still be the old page.
                  return isGrey(windowPixel(screen, buttonX, submitY)) && isBlue(windowPixel(screen, buttonX, signInY));
              }, WAIT_MS),
              "the verification page did not show")
        || !step(shoot(QStringLiteral("verification-page")), "no picture of the verification page")
        || !step(clickAt(middle, codeY) && type(account.value(QStringLiteral("otpCode")).toString())
                     && key(QStringLiteral("Return")),
                 "the verification page did not take the code"))
        return false;
    // The cover fades out: the window's body is the main window's light
    // page under the blue bar that names the user.
    if (!step(waitForScreen([&](const QImage& screen) {
                  // Read again at each poll, so the points stay right if the window moves or
                  // changes size while the cover fades.
                  const QRect window = mainWindowGeometry();
                  return isLight(windowPixel(screen, window.width() / 2, window.height() / 2))
                         && isBlue(windowPixel(screen, window.width() / 2, 10));
              }, WAIT_MS),
              "the main window did not show after the code"))
        return false;
    // The colours can match before the fade is quite over; the pause keeps its last frames out of
    // the picture.
    QTest::qWait(1000);
    return step(shoot(QStringLiteral("signed-in")), "no picture of the signed-in window");
}

QRect Journey::mainWindowGeometry() const
{
    // Asked for at each call and not kept, so positions follow the window when it moves.
    return windowGeometry(m_window);
}

bool Journey::shoot(const QString& step)
{
    QDir().mkpath(QStringLiteral(KV_E2E_SCREENSHOTS));
    // The number grows with each call, also when saving fails, and is padded to two digits: the
    // first picture of "signed-in" might be 07-signed-in.png. File names thus sort in the order of
    // the steps up to 99.
    const QString file =
        QStringLiteral(KV_E2E_SCREENSHOTS "/%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(step);
    if (screenImage().save(file))
        return true;
    qWarning("could not save the screenshot %s", qPrintable(file));
    return false;
}

bool Journey::keepForReadme(const QString& window, const QString& name)
{
    // Cut out of the whole screen, so anything lying over the window is in the picture too. The
    // name has no number: a later picture of the same name replaces the earlier one.
    const QRect area = windowGeometry(window);
    QDir().mkpath(QStringLiteral(KV_E2E_README));
    const QString file = QStringLiteral(KV_E2E_README "/%1.png").arg(name);
    // An empty area must not reach copy(), which takes a null rectangle to mean the whole image.
    if (!area.isEmpty() && screenImage().copy(area).save(file))
        return true;
    qWarning("could not save the picture %s", qPrintable(file));
    return false;
}

QRgb Journey::windowPixel(const QImage& screen, int x, int y) const
{
    const QPoint point = mainWindowGeometry().topLeft() + QPoint(x, y);
    // A point off the screen reads as 0, transparent black, instead of an invalid access.
    return screen.valid(point) ? screen.pixel(point) : 0;
}

int Journey::countInWindow(const QImage& screen, const QRect& area, const std::function<bool(QRgb)>& matches) const
{
    // Asked for once before the loops; the status icon's area alone has 400 points.
    const QRect window = mainWindowGeometry();
    int found = 0;
    // bottom() and right() are the last points inside a QRect, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint point = window.topLeft() + QPoint(x, y);
            if (screen.valid(point) && matches(screen.pixel(point)))
                ++found;
        }
    }
    return found;
}

bool Journey::clickIn(const QString& window, int x, int y)
{
    // One xdotool run moves and then clicks, with x and y counted from the window's corner.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

bool Journey::waitForScreen(const std::function<bool(const QImage&)>& shows, int timeoutMs)
{
    // Takes a new picture for every poll, so `shows` may be called many times; what it captures
    // has to bear that.
    return QTest::qWaitFor([&] { return shows(screenImage()); }, timeoutMs);
}

bool Journey::searchDevices(const QString& text) const
{
    // The click gives the field the focus. Text already in it is not cleared first.
    return clickAt(200, SEARCH_Y) && type(text);
}

bool Journey::clearDeviceSearch() const
{
    // Escape acts on what has the focus, so the field is clicked first.
    return clickAt(200, SEARCH_Y) && key(QStringLiteral("Escape"));
}

QRect Journey::firstRow() const
{
    return QRect(0, FIRST_ROW_Y, mainWindowGeometry().width(), ROW_HEIGHT);
}

// The system icon's smoothed edges hold a few grey pixels.
bool Journey::firstRowOnline(const QImage& screen) const
{
    // 120 green and 6 grey pixels count as on line, 120 green and 12 grey do not.
    return countInWindow(screen, firstRowStatusIcon(), isOnlineGreen) > 30
           && countInWindow(screen, firstRowStatusIcon(), isOfflineGrey) < 10;
}

bool Journey::firstRowOffline(const QImage& screen) const
{
    // Stricter than the on-line check: one green pixel is enough to refuse. With 40 green and 20
    // grey neither check holds, so a wait for either goes on.
    return countInWindow(screen, firstRowStatusIcon(), isOfflineGrey) > 30
           && countInWindow(screen, firstRowStatusIcon(), isOnlineGreen) == 0;
}

bool Journey::firstRowInSession(const QImage& screen) const
{
    // A single red pixel rules this out, while a failed session needs more than 30; in between,
    // neither is reported.
    return countInWindow(screen, firstRowStatusIcon(), isBlue) > 30
           && countInWindow(screen, firstRowStatusIcon(), isFailedRed) == 0;
}

bool Journey::firstRowSessionFailed(const QImage& screen) const
{
    return countInWindow(screen, firstRowStatusIcon(), isFailedRed) > 30;
}

pid_t Journey::runningDevice()
{
    // Links are resolved on both sides, because /proc names the real file and a path through a
    // link would not match it.
    const QString program = QFileInfo(m_description.value(QStringLiteral("hostDevice"))
                                          .toObject()
                                          .value(QStringLiteral("program"))
                                          .toString())
                                .canonicalFilePath();
    // Only the demo's group is searched, so the same program running elsewhere on the machine is
    // left alone.
    for (pid_t pid : testsupport::demo::membersOfGroup(m_demo->group())) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == program)
            return pid;
    }
    return 0;
}

bool Journey::endDevice(int signal)
{
    // The signal must be one that ends the process, or the wait runs into its timeout.
    return endAndWait([this] { return runningDevice(); }, signal);
}

bool Journey::startDevice(const QStringList& extra)
{
    const QJsonObject device = m_description.value(QStringLiteral("hostDevice")).toObject();
    QStringList arguments;
    // The arguments the service used are repeated in their order, with `extra` after them.
    for (const QJsonValue& argument : device.value(QStringLiteral("arguments")).toArray())
        arguments << argument.toString();
    auto hostPeer = std::make_unique<GroupMemberProcess>(m_demo->group());
    // Appended, so the log of the device that ran before is kept.
    hostPeer->setStandardErrorFile(device.value(QStringLiteral("log")).toString(), QIODevice::Append);
    hostPeer->start(device.value(QStringLiteral("program")).toString(), arguments + extra);
    // Taken before the move, which leaves hostPeer empty. The process is handed over even if it
    // never reports ready.
    QProcess* started = hostPeer.get();
    keepUntilStop(std::move(hostPeer));
    QByteArray said;
    // Output may arrive in pieces, such as "HOSTPEER RE" and then "ADY ", so it is gathered before
    // the comparison. The line must be the first thing said. The group is checked as well, since
    // runningDevice() would not find a process outside it.
    return QTest::qWaitFor([&] { return (said += started->readAllStandardOutput()).startsWith("HOSTPEER READY "); },
                           WAIT_MS)
           && testsupport::demo::membersOfGroup(m_demo->group()).contains(pid_t(started->processId()));
}

pid_t Journey::runningXmppServer()
{
    // Its command line ends with the arguments the service started it with.
    QByteArray arguments;
    // /proc ends each argument with a zero byte, so arguments a and b are sought as \0a\0b\0. The
    // zero at either end makes the first and last match whole, not as part of a longer one.
    for (const QJsonValue& argument :
         m_description.value(QStringLiteral("xmpp")).toObject().value(QStringLiteral("arguments")).toArray())
        arguments += '\0' + argument.toString().toLocal8Bit();
    for (pid_t pid : testsupport::demo::membersOfGroup(m_demo->group())) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // Without arguments the search would be for a lone zero byte, which practically any
        // command line holds.
        if (!arguments.isEmpty() && commandLine.open(QIODevice::ReadOnly)
            && commandLine.readAll().contains(arguments + '\0'))
            return pid;
    }
    return 0;
}

bool Journey::stopXmppServer()
{
    return endAndWait([this] { return runningXmppServer(); });
}

bool Journey::startXmppServer()
{
    const QJsonObject xmpp = m_description.value(QStringLiteral("xmpp")).toObject();
    QStringList arguments;
    for (const QJsonValue& argument : xmpp.value(QStringLiteral("arguments")).toArray())
        arguments << argument.toString();
    auto server = std::make_unique<GroupMemberProcess>(m_demo->group());
    // Errors go into the same file as the output, and appending keeps what earlier restarts wrote.
    server->setProcessChannelMode(QProcess::MergedChannels);
    server->setStandardOutputFile(m_description.value(QStringLiteral("folder")).toString()
                                      + QStringLiteral("/tmp/xmpp-again.log"),
                                  QIODevice::Append);
    server->start(xmpp.value(QStringLiteral("program")).toString(), arguments);
    const quint16 port = quint16(xmpp.value(QStringLiteral("port")).toInt());
    keepUntilStop(std::move(server));
    // An answer on the port shows that a server listens, the second check that it is the one in
    // the demo's group, which stopXmppServer() can find again.
    return QTest::qWaitFor([&] { return testsupport::demo::answersOnLoopback(port); }, WAIT_MS)
           && runningXmppServer() > 0;
}

} // namespace journeys
