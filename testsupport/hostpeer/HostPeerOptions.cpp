/*
 * Turns the command line into a HostPeerOptions in one pass: Qt's parser splits the arguments,
 * then the values are checked, converted or copied straight into the caller's struct. The first
 * problem ends the work with an error text, so a failed parse leaves the fields handled before it
 * changed and the later ones untouched. The helpers convert one value each and report by their
 * result. Secrets are read from their files along the way, so the outcome depends on the file
 * system as well as on the arguments.
 */
#include "testsupport/hostpeer/HostPeerOptions.h"

#include "testsupport/VncPassword.h"
#include "testsupport/hostpeer/HostPeerScreen.h"

#include <QCommandLineParser>
#include <QFile>

namespace testsupport::hostpeer {

namespace {

// The first line of a file, without its line end; false when unreadable.
bool readSecret(const QString& path, QString& secret, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // At most 64 KiB of the first line are used. Trimming drops the line end and also blanks at
    // either end, so a secret cannot begin or end with white space. An empty file gives an empty
    // secret and still counts as read.
    secret = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
    return true;
}

// Writes number only when the whole text is a decimal int of at least minimum; empty text,
// trailing letters and values beyond int leave it as it was. A caller with an upper limit checks
// the stored value itself.
bool readNumber(const QString& text, int minimum, int& number)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum)
        return false;
    number = value;
    return true;
}

QStringList listOf(const QString& text)
{
    QStringList names = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    // Blanks between commas become empty only after trimming, too late for SkipEmptyParts: "a, ,b"
    // splits into "a", " " and "b", and without this line would keep an empty name in the middle.
    names.removeAll(QString());
    return names;
}

} // namespace

bool HostPeerOptions::parse(const QStringList& arguments, HostPeerOptions& options, QString& error)
{
    QCommandLineParser parser;
    const QCommandLineOption jid("jid", "Full JID to sign in as.", "jid");
    const QCommandLineOption server("server", "XMPP server host[:port].", "address");
    const QCommandLineOption tls("tls", "Stream security: 0 enabled, 1 disabled, 2 required.", "mode", "2");
    const QCommandLineOption resource("resource", "Resource replacing the JID's.", "resource");
    const QCommandLineOption passwordFile("password-file", "File holding the XMPP password.", "file");
    const QCommandLineOption tokenFile("token-file", "File holding the job token a console must prove.", "file");
    const QCommandLineOption approval("approval", "ok, by_user, by_timeout, deny or deny_by_timeout.", "outcome", "ok");
    const QCommandLineOption approving("approving", "\"approving\" answers before the outcome.", "count", "0");
    const QCommandLineOption delay("approval-delay", "Milliseconds before each approval answer.", "ms", "0");
    const QCommandLineOption limits("limits", "Remote and takeover session limits.", "remote,takeover", "1,1");
    const QCommandLineOption filesRoot("files-root", "The shared folder; no file sessions without it.", "folder");
    const QCommandLineOption relay("relay", "The relay service address file transfers go to.", "url");
    const QCommandLineOption killAllow("kill-allow", "Process names a console may end, comma-separated.", "names");
    const QCommandLineOption services("services", "Service backend: none or systemd.", "backend", "none");
    const QCommandLineOption serviceAllow("service-allow", "Units a console may control, comma-separated.", "units");
    const QCommandLineOption systemctl("systemctl", "The systemctl program.", "path", "systemctl");
    const QCommandLineOption pellor("pellor", "The screen-host program serving takeovers.", "path");
    const QCommandLineOption printFolder("print-folder", "PDFs placed here are offered as print files.", "folder");
    const QCommandLineOption screen("screen", "A VNC server on loopback that viewers reach.", "address:port");
    const QCommandLineOption screenPassword("screen-password-file",
                                            "The VNC password file of the --screen server (vncpasswd -f's form).",
                                            "file");
    const QCommandLineOption screenRelay("screen-relay-only",
                                         "The screen reaches viewers through the session's TURN servers alone.");
    parser.addOptions({jid, server, tls, resource, passwordFile, tokenFile, approval, approving, delay, limits,
                       filesRoot, relay, killAllow, services, serviceAllow, systemctl, pellor, printFolder, screen,
                       screenPassword, screenRelay});
    // The parser takes the first entry for the program name, which the arguments lack; without one
    // in front the first real option would be skipped. parse() hands failures back here, where
    // process() would end the program.
    if (!parser.parse(QStringList{QStringLiteral("kv_hostpeer")} + arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    options.jid = parser.value(jid);
    if (!options.jid.contains(QLatin1Char('@'))) {
        error = QStringLiteral("--jid needs a JID such as device.acme@example.test/host");
        return false;
    }
    options.server = parser.value(server);
    options.resource = parser.value(resource);
    // readNumber has already stored the value when the upper bound is tested: 3 lands in tlsMode
    // and is then refused.
    if (!readNumber(parser.value(tls), 0, options.tlsMode) || options.tlsMode > 2) {
        error = QStringLiteral("--tls is 0, 1 or 2");
        return false;
    }
    // A missing option never reaches readSecret, which fills error itself when a file cannot be
    // read. An error still empty therefore means the option was missing, which holds as long as
    // the caller passes error in empty.
    if (!parser.isSet(passwordFile) || !readSecret(parser.value(passwordFile), options.password, error)) {
        if (error.isEmpty())
            error = QStringLiteral("--password-file is required");
        return false;
    }
    if (!parser.isSet(tokenFile) || !readSecret(parser.value(tokenFile), options.authorisation.jobToken, error)) {
        if (error.isEmpty())
            error = QStringLiteral("--token-file is required");
        return false;
    }
    if (!HostAuthorisationService::parseApproval(parser.value(approval), options.authorisation.approval)) {
        error = QStringLiteral("--approval is ok, by_user, by_timeout, deny or deny_by_timeout");
        return false;
    }
    if (!readNumber(parser.value(approving), 0, options.authorisation.approvingAnswers)
        || !readNumber(parser.value(delay), 0, options.authorisation.delayMs)) {
        error = QStringLiteral("--approving and --approval-delay are numbers of 0 or more");
        return false;
    }
    // Empty parts are kept, so the size check counts commas: "2,1" gives remoteLimit 2 and
    // takeoverLimit 1, "2" and "2,1,1" fail on the size, and "2," fails when its empty second part
    // is read as a number.
    const QStringList limitParts = parser.value(limits).split(QLatin1Char(','));
    if (limitParts.size() != 2 || !readNumber(limitParts.at(0), 0, options.limits.remoteLimit)
        || !readNumber(limitParts.at(1), 0, options.limits.takeoverLimit)) {
        error = QStringLiteral("--limits is two numbers, remote,takeover");
        return false;
    }
    options.filesRoot = parser.value(filesRoot);
    options.relay = parser.value(relay);
    options.killAllow = listOf(parser.value(killAllow));
    const QString backend = parser.value(services);
    if (backend != QLatin1String("none") && backend != QLatin1String("systemd")) {
        error = QStringLiteral("--services is none or systemd");
        return false;
    }
    options.systemdServices = backend == QLatin1String("systemd");
    options.serviceAllow = listOf(parser.value(serviceAllow));
    options.systemctl = parser.value(systemctl);
    options.pellor = parser.value(pellor);
    options.printFolder = parser.value(printFolder);
    options.screen = parser.value(screen);
    // Asking isSet rather than for a non-empty value lets the option be left out, while an empty
    // --screen given on purpose is refused.
    if (parser.isSet(screen) && !HostPeerScreen::isTarget(options.screen)) {
        error = QStringLiteral("--screen is a loopback address and a port, such as 127.0.0.1:5900");
        return false;
    }
    options.screenRelayOnly = parser.isSet(screenRelay);
    if ((options.screenRelayOnly || parser.isSet(screenPassword)) && options.screen.isEmpty()) {
        error = QStringLiteral("--screen-relay-only and --screen-password-file need --screen");
        return false;
    }
    // Read last, once --screen is known to be there; without the option screenPassword keeps what
    // it held.
    if (parser.isSet(screenPassword) && !vnc::readPasswordFile(parser.value(screenPassword), options.screenPassword, error))
        return false;
    return true;
}

} // namespace testsupport::hostpeer
