// The user's journeys through the local demo service: the service's own
// program starts its parts and the real console after "--", exactly as the
// run command does, on this test's virtual X server. The test then uses the
// console as a user would, with keys and clicks from xdotool into its window,
// and saves a picture of the screen at each step. The functions run in order,
// each a journey that starts where the one before left the console.

#include "signalling/discovery/QadXmppHuxControlsObserver.h"
#include "signalling/hostcommands/QadXmppHostCommandSenderHandler.h"
#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/TestMain.h"
#include "testsupport/demo/ProcessGroup.h"
#include "testsupport/demo/ServiceProcess.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

using testsupport::demo::answersOnLoopback;
using testsupport::demo::membersOfGroup;
using testsupport::demo::ServiceProcess;

namespace {

constexpr int WAIT_MS = 60000;
const QString MAIN_WINDOW_TITLE = QStringLiteral("Orvane Remote Control");
// The test's own resource on the company's console account.
const QString FINDER_RESOURCE = QStringLiteral("journeys");

QString programPath(const QString& name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

// xdotool on this test's X server: false when it failed; what it printed
// goes to `output`.
bool xdotool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(WAIT_MS) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    return true;
}

// The visible windows of that title, newest last.
QStringList windowsNamed(const QString& title)
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
            &found);
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// --- what the screen shows ---

bool isGrey(QRgb pixel)
{
    return qAbs(qRed(pixel) - qGreen(pixel)) < 12 && qAbs(qGreen(pixel) - qBlue(pixel)) < 12 && qRed(pixel) > 120
           && qRed(pixel) < 200;
}

// The cover's blue.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 90;
}

bool isLight(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// The menu's panel, apart from the main window's lavender page.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 248 && qGreen(pixel) > 248 && qBlue(pixel) > 248;
}

// The X server's whole screen, as xwd dumps its root window: what the
// server shows, whoever drew it.

QImage screenImage()
{
    QProcess xwd;
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
    if (!xwd.waitForFinished(WAIT_MS) || xwd.exitCode() != 0)
        return {};
    const QByteArray dump = xwd.readAllStandardOutput();
    // The header: 25 big-endian 32-bit fields, then the window's name.
    constexpr int FIELDS = 25;
    if (dump.size() < FIELDS * 4)
        return {};
    const auto field = [&](int index) { return qFromBigEndian<quint32>(dump.constData() + index * 4); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                  bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    // True colour, least significant byte first, packed in three or four
    // bytes a pixel.
    const quint32 bytesPerPixel = bitsPerPixel / 8;
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || byteOrder != 0 || width == 0 || width > 16384 || height > 16384
        || bytesPerLine < width * bytesPerPixel || dump.size() < pixels + qint64(bytesPerLine) * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < int(height); ++y) {
        const auto* line = reinterpret_cast<const uchar*>(dump.constData() + pixels + qint64(bytesPerLine) * y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (quint32 x = 0; x < width; ++x) {
            const uchar* pixel = line + x * bytesPerPixel;
            out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
    }
    return image;
}

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_demo;
    QJsonObject m_description;
    // What the portal hands the consoles: the XMPP options and the relays.
    QJsonObject m_portalFixture;
    QString m_window;
    int m_shots = 0;
    std::unique_ptr<QadXmppHuxControlsObserver> m_finder;

    // A picture of the whole screen, numbered in the order of the steps.
    void shoot(const QString& step)
    {
        QDir().mkpath(QStringLiteral(KV_E2E_SCREENSHOTS));
        const QString file =
            QStringLiteral(KV_E2E_SCREENSHOTS "/%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(step);
        QVERIFY2(screenImage().save(file), qPrintable(file));
    }

    // The main window's place on the screen.
    QRect windowGeometry() const
    {
        QString shell;
        if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window}, &shell))
            return {};
        QHash<QString, int> values;
        for (const QString& line : shell.split(QLatin1Char('\n'))) {
            const int equals = line.indexOf(QLatin1Char('='));
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
        }
        return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                     values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
    }

    // The pixel at a point of the main window.
    QRgb windowPixel(const QImage& screen, int x, int y) const
    {
        const QRect window = windowGeometry();
        const QPoint point = window.topLeft() + QPoint(x, y);
        return screen.valid(point) ? screen.pixel(point) : 0;
    }

    // Waits until the screen shows what `shows` looks for.
    static bool waitForScreen(const std::function<bool(const QImage&)>& shows, int timeoutMs = WAIT_MS)
    {
        return QTest::qWaitFor([&] { return shows(screenImage()); }, timeoutMs);
    }

    // Clicks at a point of the main window, in the window's own coordinates.
    bool clickAt(int x, int y)
    {
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                        QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    }
    static bool type(const QString& text)
    {
        return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }
    static bool key(const QString& name) { return xdotool({QStringLiteral("key"), name}); }

    // Another member of the demo company on the demo's prosody: a console
    // finder (as the agent's side has one) signed in with the company's
    // console account, as the portal's configuration gives it.
    bool connectFinder()
    {
        const QJsonObject xmpp = m_portalFixture.value(QStringLiteral("xmpp")).toObject();
        QadXmppClientPointInfo point;
        point.id = QLatin1String(XMPP_COMPANY_OBSERVER_USER);
        point.company = m_description.value(QStringLiteral("account")).toObject().value(QStringLiteral("company")).toString();
        point.domain = xmpp.value(QStringLiteral("domain")).toString();
        point.host = xmpp.value(QStringLiteral("host")).toString();
        point.port = quint16(xmpp.value(QStringLiteral("port")).toInt());
        point.password = xmpp.value(QStringLiteral("password")).toString();
        point.resource = FINDER_RESOURCE;
        point.clientType = XmppClientDiscoveryObserver;
        point.tlsMode = xmpp.value(QStringLiteral("tlsMode")).toInt();
        m_finder = std::make_unique<QadXmppHuxControlsObserver>();
        QSignalSpy up(m_finder.get(), &QadXmppClientBase::xmppConnected);
        m_finder->connectToServer(point);
        return up.wait(WAIT_MS) || m_finder->isConnected();
    }

    // The full JID of the signed-in console, as its answer to a sonar ping
    // names it; empty when no console answers. The finder is on line.
    QString findConsole()
    {
        const QJsonObject xmpp = m_portalFixture.value(QStringLiteral("xmpp")).toObject();
        const QString company = m_description.value(QStringLiteral("account")).toObject().value(QStringLiteral("company")).toString();
        m_finder->setPingTarget(QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QLatin1Char('.') + company + QLatin1Char('@')
                                + xmpp.value(QStringLiteral("domain")).toString());
        QString console;
        const bool found = QTest::qWaitFor(
            [&] {
                m_finder->sonarPing();
                QTest::qWait(1000);
                const QadXmppHuxControlsObserver::HuxControlItemsPtr items = m_finder->getDiscoveredHuxControls();
                for (const auto& item : *items) {
                    if (!item.jid.endsWith(QLatin1Char('/') + FINDER_RESOURCE))
                        console = item.jid;
                }
                return !console.isEmpty();
            },
            WAIT_MS);
        return found ? console : QString();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (the test runs under xvfb-run)");
        for (const char* program : {"prosody", "xdotool", "xwd"}) {
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(program))));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("turnserver"), {"/usr/bin", "/usr/sbin"}).isEmpty())
            QSKIP("needs coturn");
        qRegisterMetaType<QadCommandResponseStatus>("QadCommandResponseStatus");
        QVERIFY(m_dir.isValid());
        QDir(QStringLiteral(KV_E2E_SCREENSHOTS)).removeRecursively();
        // The demo service with the console as its program.
        m_demo = std::make_unique<ServiceProcess>(
            programPath(QStringLiteral("kv_demoservice")),
            QStringList{QStringLiteral("--folder"), m_dir.filePath(QStringLiteral("demo")), QStringLiteral("--"),
                        programPath(QStringLiteral("korvinal"))});
        m_description = m_demo->waitForDescription();
        QVERIFY2(!m_description.isEmpty(), qPrintable(m_demo->errors()));
        QFile fixture(m_description.value(QStringLiteral("folder")).toString() + QStringLiteral("/portal/fixture.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        m_portalFixture = QJsonDocument::fromJson(fixture.readAll()).object();
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed(MAIN_WINDOW_TITLE).isEmpty(), WAIT_MS);
        m_window = windowsNamed(MAIN_WINDOW_TITLE).constLast();
    }

    void cleanupTestCase()
    {
        m_finder.reset();
        m_demo.reset();
    }

    // The portal form, then the verification code: the cover goes, the
    // main window shows the user, and the console's company observer is on
    // line for the other members of the company.
    void signInWithTheDemoAccount()
    {
        const QJsonObject account = m_description.value(QStringLiteral("account")).toObject();
        const QString portal =
            account.value(QStringLiteral("company")).toString() + QLatin1Char('.')
            + m_description.value(QStringLiteral("portal")).toObject().value(QStringLiteral("portal")).toString();
        // The form's column: 360 wide in the middle of the cover; the buttons'
        // colour is read beside their text.
        const int middle = windowGeometry().width() / 2;
        const int buttonX = middle - 150;
        const int domainY = 193, accountY = 246, passwordY = 295, signInY = 389, codeY = 222, submitY = 279;
        QVERIFY(waitForScreen([&](const QImage& screen) { return isGrey(windowPixel(screen, buttonX, signInY)); }));
        shoot(QStringLiteral("sign-in-page"));

        QVERIFY(clickAt(middle, domainY));
        QVERIFY(type(portal));
        QVERIFY(clickAt(middle, accountY));
        QVERIFY(type(account.value(QStringLiteral("username")).toString()));
        QVERIFY(clickAt(middle, passwordY));
        QVERIFY(type(account.value(QStringLiteral("password")).toString()));
        // "Sign in" is enabled once every field is filled.
        QVERIFY(waitForScreen([&](const QImage& screen) { return !isGrey(windowPixel(screen, buttonX, signInY)); }));
        shoot(QStringLiteral("sign-in-filled"));
        QVERIFY(key(QStringLiteral("Return")));

        // The verification page: its "Submit" waits for the code.
        QVERIFY(waitForScreen([&](const QImage& screen) {
            return isGrey(windowPixel(screen, buttonX, submitY)) && isBlue(windowPixel(screen, buttonX, signInY));
        }));
        shoot(QStringLiteral("verification-page"));
        QVERIFY(clickAt(middle, codeY));
        QVERIFY(type(account.value(QStringLiteral("otpCode")).toString()));
        QVERIFY(key(QStringLiteral("Return")));

        // The cover fades out: the window's body is the main window's light
        // page under the blue bar that names the user.
        QVERIFY(waitForScreen([&](const QImage& screen) {
            const QRect window = windowGeometry();
            return isLight(windowPixel(screen, window.width() / 2, window.height() / 2))
                   && isBlue(windowPixel(screen, window.width() / 2, 10));
        }));
        QTest::qWait(1000);
        shoot(QStringLiteral("signed-in"));
    }

    void deviceTreeShowsTheDemoDeviceOnlineThenOffline()
    {
        QSKIP("not written yet: the list shows the demo device on line; stopping and restarting its host program "
              "inside the demo's process group and reading the row's presence are still to come");
    }

    void takeoverOfTheDemoDeviceInVistrel()
    {
        QSKIP("not written yet: a takeover from the demo device's row, with Vistrel's window compared against the "
              "device's private X display and a line typed into its terminal");
    }

    void fileManagerUploadsAndDownloadsInTheSharedFolder()
    {
        QSKIP("not written yet: the file manager from the demo device's row, a 20 MiB upload into the shared folder "
              "and its download back, and a path outside the folder refused");
    }

    void deviceInformationShowsThisMachine()
    {
        QSKIP("not written yet: the device information window from the demo device's row, its gauges against this "
              "machine's memory and CPU and the next metrics poll");
    }

    // Another member of the company asks the running console to check
    // coturn: the console allocates a relayed address there and answers.
    void hostCommandChecksTheRelayThroughTheConsole()
    {
        QVERIFY(connectFinder());
        // The console's company observer answers host commands; it is on line
        // once the device page handed over the device list.
        const QString console = findConsole();
        QVERIFY2(!console.isEmpty(), "no console of the company answers on the demo's prosody");
        // The relays the portal hands out: "stun:H:P,turn:H:P+[user|password]".
        const QRegularExpressionMatch turn =
            QRegularExpression(QStringLiteral("turn:([^:,]+):(\\d+)\\+\\[([^|\\]]+)\\|([^\\]]+)\\]"))
                .match(m_portalFixture.value(QStringLiteral("turnParams")).toString());
        QVERIFY(turn.hasMatch());
        QCOMPARE(turn.captured(2).toInt(), m_description.value(QStringLiteral("turn")).toObject().value(QStringLiteral("port")).toInt());

        QadXmppHostCommandSenderHandler* sender = m_finder->senderHandler();
        QSignalSpy answers(sender, &QadXmppHostCommandSenderHandler::checkTurnResultReceived);
        sender->checkTurn(console,
                          {{"type", "turn"}, {"ip", turn.captured(1)}, {"port", turn.captured(2).toInt()},
                           {"user", turn.captured(3)}, {"password", turn.captured(4)}},
                          WAIT_MS);
        QVERIFY(answers.wait(WAIT_MS));
        QCOMPARE(answers.at(0).at(0).toString(), console);
        QCOMPARE(answers.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Ok);
        const QJsonObject result = answers.at(0).at(1).toJsonObject();
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(result.value(QStringLiteral("turnRelayedHost")).toString(), turn.captured(1));
        QVERIFY(result.value(QStringLiteral("turnRelayedPort")).toInt() > 0);
    }

    // "Exit" in the main window's menu: the console ends, and with it the
    // demo service and every part it started; nothing listens any more.
    void exitingTheConsoleEndsTheDemo()
    {
        m_finder.reset();
        const pid_t group = m_demo->group();
        QVERIFY(group > 0);
        const QList<quint16> ports = {
            quint16(m_description.value(QStringLiteral("xmpp")).toObject().value(QStringLiteral("port")).toInt()),
            quint16(m_description.value(QStringLiteral("turn")).toObject().value(QStringLiteral("port")).toInt()),
            quint16(m_description.value(QStringLiteral("relay")).toObject().value(QStringLiteral("port")).toInt()),
            quint16(m_description.value(QStringLiteral("portal")).toObject().value(QStringLiteral("https")).toInt()),
            quint16(m_description.value(QStringLiteral("portal")).toObject().value(QStringLiteral("proxy")).toInt())};
        for (quint16 port : ports)
            QVERIFY2(answersOnLoopback(port), qPrintable(QString::number(port)));

        // The menu drops from the "•••" button at the bar's right end: four
        // entries 48 high in a white panel 180 wide, "Exit" the last.
        const int width = windowGeometry().width();
        const QPoint menuButton(width - 40, 40), exitEntry(width - 130, 62 + 3 * 48 + 24);
        QVERIFY(clickAt(menuButton.x(), menuButton.y()));
        QVERIFY(waitForScreen([&](const QImage& screen) {
            return isWhite(windowPixel(screen, exitEntry.x() + 60, exitEntry.y()));
        }));
        shoot(QStringLiteral("main-menu"));
        QVERIFY(clickAt(exitEntry.x(), exitEntry.y()));

        QVERIFY2(m_demo->waitForEnd(), qPrintable(m_demo->errors()));
        QCOMPARE(m_demo->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_demo->process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(membersOfGroup(group).isEmpty(), 20000);
        for (quint16 port : ports)
            QVERIFY2(!answersOnLoopback(port), qPrintable(QString::number(port)));
        QVERIFY(!QFileInfo::exists(m_description.value(QStringLiteral("folder")).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(MAIN_WINDOW_TITLE).isEmpty(), WAIT_MS);
        shoot(QStringLiteral("console-ended"));
    }
};

KV_TEST_MAIN_GUI(TestJourneys)
#include "tst_journeys.moc"
