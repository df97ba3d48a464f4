/*
 * Runs a small desktop for the demonstration: an X server that is also a VNC server, with a
 * terminal and a clock as its clients. start goes in a fixed order because each step feeds the
 * next: the server's command line names the password and authority files, and the clients need the
 * display number that the server prints. A failed step leaves its reason in m_error and ends what
 * was running. The clients present the cookie from the same authority file that the server was
 * given.
 */
#include "testsupport/demo/DemoScreen.h"

#include "testsupport/FreePort.h"
#include "testsupport/VncPassword.h"
#include "testsupport/demo/EndProcess.h"
#include "testsupport/demo/PrivateFiles.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtEndian>

namespace testsupport::demo {

namespace {

const QString SERVER = QStringLiteral("Xvnc");
const QString TERMINAL = QStringLiteral("xterm");
const QString CLOCK = QStringLiteral("xclock");
// Bounds each single wait, not the whole start, which can take several times as long.
constexpr int START_MS = 30000;
// A port taken by someone else between the check and the start.
constexpr int PORT_ATTEMPTS = 3;
const QString PASSWORD_FILE = QStringLiteral("screen.passwd");
const QString AUTHORITY_FILE = QStringLiteral("screen.xauth");
const QByteArray COOKIE_KIND = QByteArrayLiteral("MIT-MAGIC-COOKIE-1");
constexpr int COOKIE_SIZE = 16;
// An authority entry of any address and any display number: the number
// is known only once the server runs.
constexpr quint16 FAMILY_WILD = 0xFFFF;

// Appends a field as the authority format has it: a 16-bit big-endian length, then the bytes. The
// 18 characters of COOKIE_KIND are preceded by the bytes 0 and 18; an empty field is just two zero
// bytes.
void appendCounted(QByteArray& entry, const QByteArray& field)
{
    char size[2];
    qToBigEndian<quint16>(quint16(field.size()), size);
    entry.append(size, 2).append(field);
}

// One entry of an X authority file, as libXau reads it.
QByteArray authorityEntry(const QByteArray& cookie)
{
    // The family comes first and has no length before it. The order of the fields is fixed, and
    // with a 16-byte cookie the entry has 2 + 2 + 2 + 20 + 18 = 44 bytes.
    QByteArray entry(2, '\0');
    qToBigEndian<quint16>(FAMILY_WILD, entry.data());
    appendCounted(entry, QByteArray()); // address
    appendCounted(entry, QByteArray()); // display number
    appendCounted(entry, COOKIE_KIND);
    appendCounted(entry, cookie);
    return entry;
}

} // namespace

DemoScreen::~DemoScreen()
{
    stop();
}

QStringList DemoScreen::missingPrograms()
{
    QStringList missing;
    // Goes through all the programs and does not stop at the first gap, so one message can name
    // everything to install.
    for (const QString& program : {SERVER, TERMINAL, CLOCK}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing.append(program);
    }
    return missing;
}

// Ends every process of the screen, so a failed start leaves no half of it behind. It returns
// false so that callers can fail and return in one statement.
bool DemoScreen::fail(const QString& why)
{
    m_error = why;
    stop();
    return false;
}

bool DemoScreen::start(const QString& typedFile, const QString& logFile, const QString& secretsFolder)
{
    const QStringList missing = missingPrograms();
    if (!missing.isEmpty())
        return fail(QStringLiteral("%1 is not installed (scripts/packages.txt names its package)")
                        .arg(missing.join(QStringLiteral(", "))));
    // Set before anything is started, since the server and the clients append their error output
    // to this file.
    m_logFile = logFile;
    if (!writeSecrets(secretsFolder))
        return false;
    bool started = false;
    // Each attempt picks a new port. When all of them fail, m_error holds the reason of the last
    // one.
    for (int attempt = 0; attempt < PORT_ATTEMPTS && !started; ++attempt)
        started = startServer();
    if (!started)
        return false;
    // The terminal covers the middle of the screen, where the pointer starts:
    // without a window manager, keys go to the window under the pointer.
    const QString shell = QStringLiteral("echo 'Every line typed here is written to %1'; exec cat >> \"$0\"")
                              .arg(typedFile);
    // `sh -c` takes the argument after the script as $0, so the redirect gets the file's path as
    // one word even with spaces in it. `exec` puts cat in the shell's place, and the terminal
    // closes when cat reaches the end of its input.
    if (!startClient(m_terminal, TERMINAL,
                     {QStringLiteral("-geometry"), QStringLiteral("100x40+0+0"), QStringLiteral("-title"),
                      QStringLiteral("Demo terminal"), QStringLiteral("-e"), QStringLiteral("/bin/sh"),
                      QStringLiteral("-c"), shell, typedFile}))
        return false;
    // The offset -10+10 places the clock 10 pixels from the right edge and 10 from the top.
    return startClient(m_clock, CLOCK, {QStringLiteral("-geometry"), QStringLiteral("200x200-10+10")});
}

bool DemoScreen::writeSecrets(const QString& secretsFolder)
{
    // Checked before the files are made, so no secret is written into a folder that others can
    // enter.
    if (!isPrivateFolder(secretsFolder))
        return fail(QStringLiteral("%1 is not a folder that only its owner can enter").arg(secretsFolder));
    const QDir folder(secretsFolder);
    m_passwordFile = folder.filePath(PASSWORD_FILE);
    m_authorityFile = folder.filePath(AUTHORITY_FILE);
    // A VNC password counts up to its 8th byte: 48 random bits.
    const QByteArray password = freshBytes(6).toBase64(QByteArray::Base64UrlEncoding);
    // Six bytes make exactly eight Base64 characters, so the password has no "=" padding and loses
    // nothing to the 8-byte limit. The cookie goes into the file as raw bytes.
    if (!writePrivateFile(m_passwordFile, vnc::passwordFileBytes(password))
        || !writePrivateFile(m_authorityFile, authorityEntry(freshBytes(COOKIE_SIZE))))
        return fail(QStringLiteral("cannot write the screen's secrets into %1").arg(secretsFolder));
    return true;
}

bool DemoScreen::startServer()
{
    // Chosen anew at each call, because a retry on a port that is taken would fail again.
    m_port = freeLoopbackPort();
    // Appending keeps the messages of earlier attempts in the log.
    m_server.setStandardErrorFile(m_logFile, QIODevice::Append);
    // "-displayfd 1": the server takes a free display and prints its number.
    m_server.start(QStandardPaths::findExecutable(SERVER),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-geometry"),
                    QStringLiteral("%1x%2").arg(WIDTH).arg(HEIGHT), QStringLiteral("-depth"), QStringLiteral("24"),
                    QStringLiteral("-rfbport"), QString::number(m_port), QStringLiteral("-localhost"),
                    QStringLiteral("-interface"), QStringLiteral("127.0.0.1"), QStringLiteral("-SecurityTypes"),
                    QStringLiteral("VncAuth"), QStringLiteral("-PasswordFile"), m_passwordFile,
                    QStringLiteral("-auth"), m_authorityFile, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-AlwaysShared"), QStringLiteral("-desktop"), QStringLiteral("Demo desktop")});
    if (!m_server.waitForStarted(START_MS))
        return fail(QStringLiteral("%1 did not start: %2").arg(SERVER, m_server.errorString()));
    QElapsedTimer waited;
    waited.start();
    // Waits for a whole line, as a part of one could be read as a wrong number, "1" for "12". The
    // short waits let the loop notice a server that ended or the time running out.
    while (!m_server.canReadLine() && m_server.state() == QProcess::Running && waited.elapsed() < START_MS)
        m_server.waitForReadyRead(200);
    // When the server ended or stayed silent the line is empty, which is no number either.
    const QByteArray line = m_server.readLine().trimmed();
    bool isNumber = false;
    line.toUInt(&isNumber);
    if (!isNumber) {
        m_error = QStringLiteral("%1 gave no display (its log: %2)").arg(SERVER, m_logFile);
        // The server has to be ended before the next attempt, as a QProcess cannot be started
        // while it runs. No client exists yet, so the server is all there is to end.
        endProcess(m_server);
        return false;
    }
    // The number 5 becomes the display name ":5", which startClient passes on.
    m_display = QLatin1Char(':') + QString::fromLatin1(line);
    // The display is there; the VNC port follows at once, unless it was taken.
    if (!waitForListening(m_port, START_MS) || m_server.state() != QProcess::Running) {
        // Also reached when the port answers but the server has ended: another program is then the
        // one listening.
        m_error = QStringLiteral("%1 does not listen on port %2 (its log: %3)").arg(SERVER).arg(m_port).arg(m_logFile);
        endProcess(m_server);
        return false;
    }
    // Drops the message of an earlier attempt, so that a success leaves no error text.
    m_error.clear();
    return true;
}

bool DemoScreen::startClient(QProcess& process, const QString& program, const QStringList& arguments)
{
    // The clients keep the inherited environment; only the display and the authority file are
    // replaced. It needs m_display, so the server must have started.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XAUTHORITY"), m_authorityFile);
    process.setProcessEnvironment(environment);
    // Nobody reads the clients' output, and QProcess would otherwise collect it in memory.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(m_logFile, QIODevice::Append);
    process.start(QStandardPaths::findExecutable(program), arguments);
    // Tells only that the program runs; its window may appear later.
    if (!process.waitForStarted(START_MS))
        return fail(QStringLiteral("%1 did not start: %2").arg(program, process.errorString()));
    return true;
}

void DemoScreen::stop()
{
    // The clients end before the server, whose end would cut their connections.
    endProcess(m_clock);
    endProcess(m_terminal);
    endProcess(m_server);
}

bool DemoScreen::isRunning() const
{
    // A terminal closed by its user (Ctrl+D) leaves the screen serving.
    return m_server.state() == QProcess::Running;
}

} // namespace testsupport::demo
