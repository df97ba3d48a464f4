/*
 * Runs a whole demo on loopback out of one folder. start() reads the fixture, claims the folder
 * under a lock, then runs a fixed list of steps, where later ones use what earlier ones produced:
 * ports, the relay's URL, the portal's proxy port, and the password and token made for this run. A
 * step that fails has already called fail(), which records the reason and calls stop(), so its
 * callers just return false. stop() ends the parts in reverse order and deletes the folder, but
 * only if this object claimed it. The calls block while they wait for child processes.
 */
#include "testsupport/demo/DemoService.h"

#include "foundation/http/ExtraTrust.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TurnServer.h"
#include "testsupport/demo/EndProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>

namespace testsupport::demo {

namespace {

// Marks a folder as the demo's, so that only such a folder is ever emptied.
const QString MARKER = QStringLiteral(".korvinal-demo");
// prepareFolder() locks this file inside the folder itself, so emptyAllButLock() has to recognise
// it by name and step over it.
const QString LOCK = QStringLiteral(".lock");
// The programs make their certificates and 10,000 devices first.
constexpr int PROGRAM_START_MS = 120000;

// Mode 0700: on a folder the execute bit is what lets the owner enter it.
const QFileDevice::Permissions PRIVATE =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// mkpath() also succeeds on a folder that exists, so its permissions are narrowed too. Only the
// last folder of the path gets them; parents made on the way have the default ones.
bool makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, PRIVATE);
}

// The parent folder must exist, as open() does not make it. An existing file loses its old
// content; a short write counts as failure.
bool writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The permissions are narrowed while the file is still empty, ahead of the bytes.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size();
}

// The array can start uninitialized because generate() overwrites each byte. system() draws from
// the operating system's generator and not from a seeded one, which matters as passwords and
// tokens come from here.
QByteArray freshBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

// A password made for this run alone.
QString freshPassword()
{
    // 18 bytes are a multiple of three, so they make exactly 24 base64 characters with no padding.
    // The URL alphabet has - and _ in place of + and /.
    return QString::fromLatin1(freshBytes(18).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A session token for this run alone: 32 hex digits, as links carry them.
QString freshLinkToken()
{
    return QString::fromLatin1(freshBytes(16).toHex());
}

// The last lines of a log, for a failure message.
QString tailOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    // Counted in bytes: a log of 4000 is read from offset 2500, one of 1000 from its start. The
    // cut may fall inside a line or a UTF-8 character, which is fine for a message.
    file.seek(std::max<qint64>(0, size - 1500));
    return QString::fromUtf8(file.readAll()).trimmed();
}

void emptyAllButLock(const QString& folder)
{
    // Hidden entries are listed too, so the marker file is deleted along with the rest and
    // prepareFolder() has to write it anew.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == LOCK)
            continue;
        // isDir() follows links, so without the second test a link to a folder would have the
        // contents of its target deleted. A link goes to QFile::remove(), which takes away the
        // link alone.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

DemoService::DemoService(Options options)
    : m_options(std::move(options))
{
}

// Covers an owner that never called stop(). After a run that died without this, the folder stays
// behind and the next prepareFolder() empties it.
DemoService::~DemoService()
{
    stop();
}

QString DemoService::defaultFolder()
{
    // The generic cache location does not contain the application's name, so programs of different
    // names agree on the same folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/korvinal-demo");
}

// Absolute only once prepareFolder() has normalised m_options.folder. Nothing checks that the
// result exists.
QString DemoService::path(const QString& name) const
{
    return QDir(m_options.folder).filePath(name);
}

bool DemoService::fail(const QString& part, const QString& why)
{
    // The message is complete before stop() runs, because stop() destroys the server objects and
    // deletes the logs that the reason is taken from.
    m_error = QStringLiteral("%1 did not start: %2").arg(part, why);
    stop();
    return false;
}

bool DemoService::start()
{
    // Read first, so that a bad fixture leaves the folder untouched. Nothing runs yet here, so
    // neither this nor the next failure needs fail().
    if (!m_fixture.read(m_options.fixturePath, &m_error))
        return false;
    if (!prepareFolder())
        return false;
    // Both are set before the first step, since prosody's accounts and the portal's fixture must
    // carry the same values. Each start makes new ones.
    m_xmppPassword = freshPassword();
    m_hostLinkToken = freshLinkToken();
    // The order is a chain of needs: the portal is told the ports of prosody and coturn and the
    // relay's URL, the device needs prosody, the relay and the screen's port, and the console
    // settings need the proxy port that the portal prints.
    const auto steps = {&DemoService::startProsody, &DemoService::startTurn,   &DemoService::startRelay,
                        &DemoService::startPortal,  &DemoService::startScreen, &DemoService::startDevice,
                        &DemoService::writeConsoleSettings};
    for (auto step : steps) {
        // Asked before each step. Within a step only startProgram() asks again, so the other steps
        // run to their end first.
        if (m_options.cancelled()) {
            m_error = QStringLiteral("the start was cancelled");
            stop();
            return false;
        }
        if (!(this->*step)())
            return false;
    }
    const DemoAccount account = m_fixture.account();
    // Built only now because the ports and the lines printed by the programs are known only after
    // the parts have started.
    m_description = QJsonObject{
        {QStringLiteral("folder"), m_options.folder},
        {QStringLiteral("xmpp"), QJsonObject{{QStringLiteral("port"), m_prosody->port()},
                                             {QStringLiteral("domain"), m_prosody->domain()},
                                             {QStringLiteral("program"), ProsodyServer::program()},
                                             {QStringLiteral("arguments"),
                                              QJsonArray::fromStringList(m_prosody->arguments())}}},
        {QStringLiteral("turn"), QJsonObject{{QStringLiteral("port"), m_turn->port()}}},
        {QStringLiteral("relay"), m_relayLine},
        {QStringLiteral("portal"), m_portalLine},
        {QStringLiteral("console"), QJsonObject{{QStringLiteral("config"), path(QStringLiteral("console/config"))}}},
        {QStringLiteral("account"), QJsonObject{{QStringLiteral("company"), account.company},
                                                {QStringLiteral("username"), account.username},
                                                {QStringLiteral("password"), account.password},
                                                {QStringLiteral("otpCode"), account.otpCode}}},
    };
    // A fixture without a host device yields neither the hostDevice nor the screen key, so a
    // reader must check for them.
    if (!m_fixture.hostDeviceUser().isEmpty()) {
        m_description.insert(QStringLiteral("hostDevice"),
                             QJsonObject{{QStringLiteral("token"), m_fixture.hostDeviceToken()},
                                         {QStringLiteral("jid"), m_deviceJid},
                                         {QStringLiteral("passwordFile"), path(QStringLiteral("secrets/host-device.password"))},
                                         {QStringLiteral("tokenFile"), path(QStringLiteral("secrets/host-device.token"))},
                                         {QStringLiteral("sharedFolder"), path(QStringLiteral("shared"))},
                                         {QStringLiteral("program"), QFileInfo(m_device.program()).canonicalFilePath()},
                                         {QStringLiteral("arguments"), QJsonArray::fromStringList(m_deviceArguments)},
                                         {QStringLiteral("log"), path(QStringLiteral("device/host.log"))}});
        m_description.insert(QStringLiteral("screen"),
                             QJsonObject{{QStringLiteral("display"), m_screen.display()},
                                         {QStringLiteral("port"), int(m_screen.port())},
                                         {QStringLiteral("width"), DemoScreen::WIDTH},
                                         {QStringLiteral("height"), DemoScreen::HEIGHT},
                                         {QStringLiteral("typedFile"), path(QStringLiteral("screen/typed.txt"))},
                                         {QStringLiteral("log"), path(QStringLiteral("screen/screen.log"))}});
    }
    // The folder was emptied at the start, so this file appears only after all the steps have
    // succeeded. It contains the account's password, hence the private write.
    writePrivateFile(path(QStringLiteral("service.json")), QJsonDocument(m_description).toJson());
    return true;
}

void DemoService::stop()
{
    // endProcess() returns at once for a process that is not running, so stop() also fits a start
    // that got only part of the way. A child that ignores SIGTERM holds this call up for 5 s
    // before it is killed.
    endProcess(m_device);
    m_screen.stop();
    endProcess(m_portal);
    endProcess(m_relay);
    m_turn.reset();
    m_prosody.reset();
    // Still false when prepareFolder() refused the folder or found it locked, which keeps a
    // stranger's files or another service's folder from being deleted here.
    if (m_folderOurs) {
        // The lock goes last: it keeps another service out until the folder
        // is gone.
        emptyAllButLock(m_options.folder);
        // Releasing the lock deletes its file, and rmdir() needs that, as it removes only an empty
        // folder.
        m_lock.reset();
        QDir().rmdir(m_options.folder);
        m_folderOurs = false;
    }
}

// Each test pairs a sign that the part had started with the fact that it no longer runs, so parts
// that were never started are not reported. Only the first in this order is named: with relay and
// portal both gone, the answer is the relay.
QString DemoService::endedPart() const
{
    if (m_turn && !m_turn->isRunning())
        return QStringLiteral("coturn");
    if (!m_relayLine.isEmpty() && m_relay.state() != QProcess::Running)
        return QStringLiteral("the relay");
    if (!m_portalLine.isEmpty() && m_portal.state() != QProcess::Running)
        return QStringLiteral("the fake portal");
    if (!m_screen.display().isEmpty() && !m_screen.isRunning())
        return QStringLiteral("the demo screen");
    return {};
}

// Also false while there is no server object, that is before startProsody() and after stop().
bool DemoService::xmppServerEnded() const
{
    return m_prosody && !m_prosody->isRunning();
}

// The JID is set only once the device has said it is ready, so a fixture without a device never
// counts as ended. m_device is the child started here: a device that someone else starts again
// from the description does not turn the answer back to false.
bool DemoService::deviceEnded() const
{
    return !m_deviceJid.isEmpty() && m_device.state() != QProcess::Running;
}

// --- the folder ---

bool DemoService::prepareFolder()
{
    // Stored back so that all later paths share one absolute spelling, which the children's
    // arguments and the prefix test in writeConsoleSettings() rely on. From /home/u, "a/../demo/"
    // becomes "/home/u/demo".
    const QString folder = QDir::cleanPath(QDir(m_options.folder).absolutePath());
    m_options.folder = folder;
    QDir dir(folder);
    // Checked before anything is changed, so a refused folder keeps its permissions and content.
    // Hidden entries count: a folder with nothing but dot files is not empty.
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        && !QFileInfo(dir.filePath(MARKER)).isFile()) {
        m_error = QStringLiteral("%1 is not empty and is not a folder of the demo service; choose another").arg(folder);
        return false;
    }
    if (!makePrivateFolder(folder)) {
        m_error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    m_lock = std::make_unique<QLockFile>(dir.filePath(LOCK));
    // Zero means no waiting: a second service fails at once. On failure the lock is not held here,
    // so dropping the object leaves the other service's file in place.
    if (!m_lock->tryLock(0)) {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock->getLockInfo(&pid, &host, &application);
        m_error = QStringLiteral("another demo service (process %1) uses %2").arg(pid).arg(folder);
        m_lock.reset();
        return false;
    }
    // From here on stop() may empty and remove the folder, so this must not be set before the lock
    // is held.
    m_folderOurs = true;
    // What an earlier run left behind goes.
    emptyAllButLock(folder);
    // Written right after the emptying, which removed the old one. Without it, the remains of a
    // run that died would be refused by the check above.
    writePrivateFile(dir.filePath(MARKER), QByteArray());
    // Later steps write files into these folders without making them. The shared folder is not in
    // the list, as only a fixture with a host device needs it.
    for (const char* name : {"tmp", "portal", "secrets", "screen", "device", "console/config", "console/data",
                             "console/cache", "console/runtime", "console/etc-xdg"}) {
        if (!makePrivateFolder(dir.filePath(QLatin1String(name)))) {
            m_error = QStringLiteral("cannot make the folder %1").arg(dir.filePath(QLatin1String(name)));
            // The folder is already claimed, so this clears the half-made tree and frees the lock.
            stop();
            return false;
        }
    }
    // The parts' temporary folders (prosody's and coturn's data, the relay's
    // spool) live here too.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
    return true;
}

// --- the parts ---

bool DemoService::startProsody()
{
    const QString part = QStringLiteral("prosody");
    if (!ProsodyServer::isAvailable())
        return fail(part, QStringLiteral("prosody and prosodyctl are not installed"));
    m_prosody = std::make_unique<ProsodyServer>(m_fixture.xmppDomain());
    // The console subscribes to every device of the big company at sign-in.
    m_prosody->keepRostersInMemory();
    // One console account per company, as the portal's configuration names
    // it, and the host device's account.
    for (const QString& company : m_fixture.companySubdomains()) {
        // The user name is the constant, a dot and the company's subdomain. All these accounts
        // share one password, the same that startPortal() puts into the fixture.
        if (!m_prosody->addAccount(QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QLatin1Char('.') + company,
                                   m_xmppPassword))
            return fail(part, m_prosody->lastError());
    }
    const QString hostUser = m_fixture.hostDeviceUser();
    if (!hostUser.isEmpty()) {
        // The device gets a password of its own, kept apart from the one the console accounts
        // share. It is handed on only through the file written below.
        const QString password = freshPassword();
        if (!m_prosody->addAccount(hostUser, password))
            return fail(part, m_prosody->lastError());
        // The viewer of a takeover signs in with the link's token and the
        // console's XMPP password.
        if (!m_prosody->addAccount(QLatin1String(XMPP_VIEWER_PREFIX) + m_hostLinkToken + QLatin1Char('.')
                                       + m_fixture.hostDeviceCompany(),
                                   m_xmppPassword))
            return fail(part, m_prosody->lastError());
        // startDevice() passes the paths of these files, so neither secret appears in the device's
        // argument list or in the description's copy of it.
        if (!writePrivateFile(path(QStringLiteral("secrets/host-device.password")), password.toUtf8())
            || !writePrivateFile(path(QStringLiteral("secrets/host-device.token")), m_hostLinkToken.toUtf8()))
            return fail(part, QStringLiteral("cannot write the host device's secrets"));
    }
    if (!m_prosody->start())
        return fail(part, m_prosody->lastError());
    return true;
}

bool DemoService::startTurn()
{
    const QString part = QStringLiteral("coturn");
    if (!TurnServer::isAvailable())
        return fail(part, QStringLiteral("turnserver is not installed"));
    m_turn = std::make_unique<TurnServer>();
    // The log is read from the server object for the message before fail() destroys that object.
    if (!m_turn->start())
        return fail(part, m_turn->logText().right(2000));
    return true;
}

// On success the program keeps running and `line` holds its first line of standard output. On
// failure everything has been stopped through fail(), so callers only return false.
bool DemoService::startProgram(const QString& part, QProcess& process, const QString& program,
                               const QStringList& arguments, QByteArray& line, const QString& logFile)
{
    // The test programs of a build live beside its tests.
    QString file = QDir(m_options.programDir).filePath(program);
    // With programDir /b/bin and kv_hostpeer, the second try is /b/bin/../tests/kv_hostpeer. If
    // that fails too, the message names this second path.
    if (!QFileInfo(file).isExecutable())
        file = QDir(m_options.programDir).filePath(QStringLiteral("../tests/") + program);
    if (!QFileInfo(file).isExecutable())
        return fail(part, QStringLiteral("%1 is not built").arg(file));
    // What the program says of its failure reaches the user as it is, or,
    // from a talkative one, the end of its log does.
    const auto failWithLog = [this, &part, &logFile](const QString& why) {
        // tailOf() runs before fail() is entered; afterwards the log would be gone with the
        // folder.
        return fail(part, logFile.isEmpty() ? why : why + QStringLiteral("; the end of its log:\n")
                                                                     + tailOf(logFile));
    };
    // Only standard error is redirected in either case; standard output stays with QProcess, as
    // the first line is read from it.
    if (logFile.isEmpty())
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process.setStandardErrorFile(logFile, QIODevice::Append);
    process.start(file, arguments);
    if (!process.waitForStarted(PROGRAM_START_MS))
        return failWithLog(process.errorString());
    QElapsedTimer waited;
    waited.start();
    // A complete line is looked for first, so a program that prints its line and exits at once
    // still counts as started here.
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running)
            return failWithLog(QStringLiteral("%1 ended with exit code %2").arg(program).arg(process.exitCode()));
        if (waited.elapsed() > PROGRAM_START_MS)
            return failWithLog(QStringLiteral("%1 said nothing in %2 s").arg(program).arg(PROGRAM_START_MS / 1000));
        if (m_options.cancelled())
            return failWithLog(QStringLiteral("the start was cancelled"));
        // Short slices let a cancel be noticed within about 200 ms. The result is not needed, as
        // the loop tests the line, the state and the clock again.
        process.waitForReadyRead(200);
    }
    line = process.readLine().trimmed();
    return true;
}

bool DemoService::startJsonProgram(const QString& part, QProcess& process, const QString& program,
                                   const QStringList& arguments, QJsonObject& line)
{
    QByteArray text;
    if (!startProgram(part, process, program, arguments, text))
        return false;
    line = QJsonDocument::fromJson(text).object();
    // Text that is not JSON, a JSON array and an empty object all end up as an empty object, so
    // one test covers them. endedPart() also takes a non-empty line as the sign that the program
    // had started.
    if (line.isEmpty())
        return fail(part, QStringLiteral("%1 printed no JSON line").arg(program));
    return true;
}

bool DemoService::startRelay()
{
    // The relay gets no arguments; the URL in its line is what the portal and the device are told.
    return startJsonProgram(QStringLiteral("the relay"), m_relay, QStringLiteral("kv_demorelay"), {}, m_relayLine);
}

bool DemoService::startPortal()
{
    const QString part = QStringLiteral("the fake portal");
    const QString turn = QStringLiteral("127.0.0.1:%1").arg(m_turn->port());
    const QString turnParams = QStringLiteral("stun:%1,turn:%1+[%2|%3]").arg(turn, m_turn->user(), m_turn->password());
    const QJsonObject fixture = m_fixture.portalFixture(m_prosody->port(), m_relayLine.value(QLatin1String("url")).toString(),
                                                        turnParams, m_xmppPassword, m_hostLinkToken);
    const QString fixturePath = path(QStringLiteral("portal/fixture.json"));
    // The portal is given this path at its start, so the file must be complete before then.
    if (!writePrivateFile(fixturePath, QJsonDocument(fixture).toJson()))
        return fail(part, QStringLiteral("cannot write %1").arg(fixturePath));
    return startJsonProgram(part, m_portal, QStringLiteral("kv_fakeportal"),
                        {QStringLiteral("--fixture"), fixturePath, QStringLiteral("--environment"), QStringLiteral("TEST"),
                         QStringLiteral("--ca-out"), path(QStringLiteral("portal/ca.pem"))},
                        m_portalLine);
}

// --- the demo device ---

bool DemoService::startScreen()
{
    // No host device means no screen, which is not a failure. The display name then stays empty
    // and endedPart() passes over the screen.
    if (m_fixture.hostDeviceUser().isEmpty())
        return true;
    if (!m_screen.start(path(QStringLiteral("screen/typed.txt")), path(QStringLiteral("screen/screen.log"))))
        return fail(QStringLiteral("the demo screen"), m_screen.error());
    return true;
}

bool DemoService::writeSharedFolder()
{
    const QDir shared(path(QStringLiteral("shared")));
    // Each folder is named on its own because makePrivateFolder() sets the permissions of the last
    // one in a path only.
    if (!makePrivateFolder(shared.path()) || !makePrivateFolder(shared.filePath(QStringLiteral("Reports")))
        || !makePrivateFolder(shared.filePath(QStringLiteral("Photos"))))
        return false;
    // The subfolders in these names must be among those made above. The inventory is 36 bytes
    // repeated 50 times, 1800 in all; the pattern is 65536 random bytes, different in each run.
    const QList<QPair<QString, QByteArray>> files{
        {QStringLiteral("Welcome.txt"),
         "This is the demo device's shared folder. Files you upload from the console land here.\n"},
        {QStringLiteral("Reports/quarterly.csv"), "quarter,orders,returns\nQ1,120,4\nQ2,135,6\nQ3,128,3\nQ4,160,7\n"},
        {QStringLiteral("Reports/inventory.txt"), QByteArray("Shelf A: 42 boxes\nShelf B: 17 boxes\n").repeated(50)},
        {QStringLiteral("Photos/pattern.bin"), freshBytes(64 * 1024)},
    };
    for (const auto& file : files) {
        if (!writePrivateFile(shared.filePath(file.first), file.second))
            return false;
    }
    return true;
}

bool DemoService::startDevice()
{
    const QString part = QStringLiteral("the demo device");
    const QString user = m_fixture.hostDeviceUser();
    if (user.isEmpty())
        return true;
    if (!writeSharedFolder())
        return fail(part, QStringLiteral("cannot write the shared folder %1").arg(path(QStringLiteral("shared"))));
    // The device's agent resource: the console's data sessions go there;
    // the screen answers viewers at the resource their links name.
    const QString jid = m_prosody->jid(user) + QLatin1Char('/')
                        + QLatin1String(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_OsxIndex]);
    // Kept in a member because start() publishes the list, with which the device can be started
    // again later. The screen's port is known only after startScreen().
    m_deviceArguments = QStringList{
        QStringLiteral("--jid"), jid,
        QStringLiteral("--server"), QStringLiteral("%1:%2").arg(m_prosody->host()).arg(m_prosody->port()),
        QStringLiteral("--tls"), QStringLiteral("1"),
        QStringLiteral("--password-file"), path(QStringLiteral("secrets/host-device.password")),
        QStringLiteral("--token-file"), path(QStringLiteral("secrets/host-device.token")),
        QStringLiteral("--files-root"), path(QStringLiteral("shared")),
        QStringLiteral("--relay"), m_relayLine.value(QLatin1String("url")).toString(),
        QStringLiteral("--screen"), QStringLiteral("127.0.0.1:%1").arg(m_screen.port()),
    };
    QByteArray line;
    if (!startProgram(part, m_device, QStringLiteral("kv_hostpeer"), m_deviceArguments, line,
                      path(QStringLiteral("device/host.log"))))
        return false;
    static const QByteArray READY = "HOSTPEER READY ";
    // "HOSTPEER READY a@b/c" leaves a@b/c as the JID. The line arrives trimmed, so one without a
    // JID lacks the prefix's last space and is refused.
    if (!line.startsWith(READY))
        return fail(part, QStringLiteral("kv_hostpeer said \"%1\", not that it is ready").arg(QString::fromUtf8(line)));
    m_deviceJid = QString::fromUtf8(line.mid(READY.size()));
    return true;
}

// --- the console ---

bool DemoService::writeConsoleSettings()
{
    const QString part = QStringLiteral("the console settings");
    const QString config = path(QStringLiteral("console/config"));
    // This process keeps no settings of its own: its user store is the
    // demo console's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    std::unique_ptr<QSettings> store = settings::openUserStore();
    // Guards the user's real settings: if the store did not follow the variable set above, the
    // proxy must not be written to it. The added slash keeps a sibling such as console/config2
    // from passing as inside.
    if (!store->fileName().startsWith(config + QLatin1Char('/')))
        return fail(part, QStringLiteral("the store %1 is outside %2").arg(store->fileName(), config));
    settings::ProxySettings proxy;
    proxy.enabled = true;
    proxy.host = QStringLiteral("127.0.0.1");
    // The port comes from the line the portal printed, so startPortal() has to come first.
    proxy.port = quint16(m_portalLine.value(QLatin1String("proxy")).toInt());
    proxy.directFallback = false;
    proxy.directFallbackTimeout = settings::ProxySettings::DEFAULT_FALLBACK_TIMEOUT;
    proxy.useSystem = false;
    proxy.write(*store);
    // QSettings writes lazily; without sync() the status below would not yet show a failed write.
    store->sync();
    if (store->status() != QSettings::NoError)
        return fail(part, QStringLiteral("cannot write %1").arg(store->fileName()));
    return true;
}

// Starts from this process's environment and replaces what would lead the console to the user's
// own files. Call it after a successful start(), as the certificate path comes from the portal's
// line.
QProcessEnvironment DemoService::consoleEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Remembered before it is replaced below, since the Wayland display may depend on it.
    const QString oldRuntime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("console/config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("console/data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("console/cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("console/runtime")));
    // The system scope of the settings stays out too.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), path(QStringLiteral("console/etc-xdg")));
    // A Wayland display named relative to the old runtime folder stays found.
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    // With wayland-0 and /run/user/1000 the console gets /run/user/1000/wayland-0. An absolute
    // name does not depend on the runtime folder and stays as it is.
    if (!wayland.isEmpty() && !wayland.startsWith(QLatin1Char('/')) && !oldRuntime.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QDir(oldRuntime).filePath(wayland));
    environment.insert(QStringLiteral("ENVIRONMENTNAME"), QStringLiteral("TEST"));
    // Removed so that a value from the user's session does not reach the console.
    environment.remove(QStringLiteral("LOCATIONNAME"));
    environment.insert(QLatin1String(transport::CERT_FILE_VARIABLE), m_portalLine.value(QLatin1String("ca")).toString());
    environment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
    return environment;
}

} // namespace testsupport::demo
