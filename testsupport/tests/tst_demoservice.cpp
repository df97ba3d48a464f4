// The local demonstration service as its program runs it: every part answers
// on loopback and on loopback only, the portal, prosody and the relay agree
// with one another, the demo device comes on line for the company's console
// account and serves its shared folder with the portal's link token, its
// screen answers as a VNC server, the console's settings live in the demo's
// own folder,
// and every way out (a signal, the program's end, a part that fails to
// start) leaves no process, no listening port and no folder behind. The
// shipped programs hold nothing of it.

#include "foundation/common/Version.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/filesys/FileSysProvider.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "remote/tests/support/ResultRecorder.h"
#include "jobs/link/LumovLink.h"
#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ProcessSockets.h"
#include "testsupport/TestMain.h"
#include "testsupport/VncPassword.h"
#include "testsupport/XwdDump.h"
#include "testsupport/demo/DemoFixture.h"
#include "testsupport/demo/ProcessGroup.h"
#include "testsupport/demo/ServiceProcess.h"
#include "testsupport/fakeportal/PortalData.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QXmppRosterManager.h>
#include <QXmppUtils.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::InetSocket;
using testsupport::demo::answersOnLoopback;
using testsupport::demo::membersOfGroup;

namespace {

constexpr int WAIT_MS = 60000;

QString programPath(const QString& name)
{
    return qEnvironmentVariable("KV_BIN_DIR") + QLatin1Char('/') + name;
}

// The demo service as a child.
class Service : public testsupport::demo::ServiceProcess
{
public:
    explicit Service(const QStringList& arguments)
        : ServiceProcess(programPath("kv_demoservice"), arguments)
    {
    }
};

// The ports the group's processes listen on; every socket not on loopback
// is added to `outside`.
QSet<quint16> listeningPorts(pid_t group, QStringList& outside)
{
    const QHash<QByteArray, InetSocket> sockets = testsupport::inetSockets();
    QSet<quint16> ports;
    for (pid_t pid : membersOfGroup(group)) {
        for (const QByteArray& inode : testsupport::socketInodes(pid)) {
            const auto found = sockets.constFind(inode);
            if (found == sockets.constEnd() || !found->listening)
                continue;
            if (!testsupport::isLoopback(*found))
                outside.append(QStringLiteral("pid %1 %2 %3:%4").arg(pid).arg(found->table,
                    QString::fromLatin1(found->localAddress)).arg(found->port));
            ports.insert(found->port);
        }
    }
    return ports;
}

// The members of a group with their command lines, for failure messages.
QString describeGroup(pid_t group)
{
    QStringList lines;
    for (pid_t pid : membersOfGroup(group)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        cmdline.open(QIODevice::ReadOnly);
        lines.append(QString::number(pid) + ": " + QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' ')));
    }
    return lines.join('\n');
}

QString settingsFileUnder(const QString& configHome)
{
    return configHome + "/" + common::ver::COMPANY_NAME + "/" + common::ver::PRODUCT_NAME_SHORT + ".conf";
}

// A portal client that reaches the fake only through its proxy and trusts
// only the CA the service wrote.
struct PortalClient
{
    QNetworkAccessManager network;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();

    PortalClient(quint16 proxyPort, const QString& caFile)
    {
        network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxyPort));
        QFile ca(caFile);
        if (ca.open(QIODevice::ReadOnly))
            tls.setCaCertificates(QSslCertificate::fromData(ca.readAll()));
    }

    QPair<int, QJsonObject> send(const QByteArray& method, const QString& url, const QJsonObject& body = {},
                                 const QList<QPair<QByteArray, QByteArray>>& headers = {})
    {
        QNetworkRequest request{QUrl(url)};
        request.setSslConfiguration(tls);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        for (const auto& header : headers)
            request.setRawHeader(header.first, header.second);
        QNetworkReply* reply = network.sendCustomRequest(request, method,
                                                         body.isEmpty() ? QByteArray()
                                                                        : QJsonDocument(body).toJson());
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(WAIT_MS);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return {status, answer};
    }
};

// ---- another local user ----

constexpr uid_t NOBODY = 65534;

// What a probe as another user found.
enum Probe { GOT_THE_SCREEN = 0, REFUSED = 1, NO_SERVER = 2, NOT_NOBODY = 3 };

// Probes run in a forked child: system calls only.
bool readFully(int fd, unsigned char* buffer, size_t size)
{
    size_t got = 0;
    while (got < size) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

int connectToLoopback(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

// A VNC client without the password: the screen when the server offers no
// security or takes a wrong answer.
int probeVnc(quint16 port)
{
    const int fd = connectToLoopback(port);
    unsigned char buffer[256];
    if (fd < 0 || !readFully(fd, buffer, 12) || std::memcmp(buffer, "RFB 003.", 8) != 0
        || ::write(fd, "RFB 003.008\n", 12) != 12 || !readFully(fd, buffer, 1))
        return NO_SERVER;
    const size_t count = buffer[0];
    if (count == 0 || !readFully(fd, buffer, count))
        return REFUSED;
    bool none = false;
    bool password = false;
    for (size_t i = 0; i < count; ++i) {
        none = none || buffer[i] == 1;
        password = password || buffer[i] == 2;
    }
    if (none)
        return GOT_THE_SCREEN;
    const unsigned char type = 2;
    const unsigned char guess[16] = {};
    if (!password || ::write(fd, &type, 1) != 1 || !readFully(fd, buffer, 16)
        || ::write(fd, guess, sizeof guess) != ssize_t(sizeof guess) || !readFully(fd, buffer, 4))
        return REFUSED;
    return buffer[0] == 0 && buffer[1] == 0 && buffer[2] == 0 && buffer[3] == 0 ? GOT_THE_SCREEN : REFUSED;
}

// The first bytes of whatever listens on `port`: an RFB greeting is the screen.
int probeGreeting(quint16 port)
{
    const int fd = connectToLoopback(port);
    unsigned char buffer[3];
    return fd >= 0 && readFully(fd, buffer, 3) && std::memcmp(buffer, "RFB", 3) == 0 ? GOT_THE_SCREEN : REFUSED;
}

// `probe` run by a child process as the user nobody: its result, or -1.
int asNobody(int (*probe)(quint16), quint16 port)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0 || ::getuid() != NOBODY)
            ::_exit(NOT_NOBODY);
        ::_exit(probe(port));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A program run as nobody, with no X authority but `authority`: its exit code, or -1.
int runAsNobody(const QStringList& command, const QString& authority = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XAUTHORITY");
    environment.insert("HOME", "/nonexistent");
    if (!authority.isEmpty())
        environment.insert("XAUTHORITY", authority);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command);
    if (!process.waitForFinished(WAIT_MS) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// The TCP ports process `pid` listens on.
QList<quint16> tcpPortsOf(pid_t pid)
{
    const QHash<QByteArray, InetSocket> sockets = testsupport::inetSockets();
    QList<quint16> ports;
    for (const QByteArray& inode : testsupport::socketInodes(pid)) {
        const auto found = sockets.constFind(inode);
        if (found != sockets.constEnd() && found->listening && found->table.startsWith("tcp"))
            ports.append(found->port);
    }
    return ports;
}

int runCurl(const QStringList& arguments, QByteArray* out = nullptr)
{
    QProcess curl;
    curl.start("curl", QStringList{"-s", "--noproxy", "*", "-o", "-", "-w", "\n%{http_code}"} + arguments);
    if (!curl.waitForFinished(WAIT_MS))
        return 0;
    QByteArray text = curl.readAllStandardOutput();
    const int newline = text.lastIndexOf('\n');
    if (out)
        *out = text.left(newline);
    return text.mid(newline + 1).toInt();
}

} // namespace

class TestDemoService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Nothing of the group runs, none of the ports listens, the folder is gone.
    void verifyNothingLeft(pid_t group, const QList<quint16>& ports, const QString& folder)
    {
        QVERIFY(group > 0);
        QTRY_VERIFY2_WITH_TIMEOUT(membersOfGroup(group).isEmpty(), qPrintable(describeGroup(group)), 20000);
        for (quint16 port : ports)
            QVERIFY2(!answersOnLoopback(port), qPrintable(QString::number(port)));
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("prosody").isEmpty()
            || QStandardPaths::findExecutable("turnserver", {"/usr/bin", "/usr/sbin"}).isEmpty()
            || QStandardPaths::findExecutable("curl").isEmpty())
            QSKIP("needs prosody, coturn and curl");
        QVERIFY(m_dir.isValid());
    }

    void everyPartAnswersOnLoopbackOnlyAndASignalEndsThemAll()
    {
        // The default folder: in the (isolated) user's cache folder.
        Service service({});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        const QString folder = demo.value("folder").toString();
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/korvinal-demo");
        const QJsonObject portal = demo.value("portal").toObject();
        const QJsonObject screen = demo.value("screen").toObject();
        const QList<quint16> ports{quint16(demo.value("xmpp").toObject().value("port").toInt()),
                                   quint16(demo.value("turn").toObject().value("port").toInt()),
                                   quint16(demo.value("relay").toObject().value("port").toInt()),
                                   quint16(portal.value("https").toInt()), quint16(portal.value("proxy").toInt()),
                                   quint16(screen.value("port").toInt())};

        // Every socket of every demo process is on loopback, and the
        // announced ports are theirs: prosody, coturn, the relay, the portal,
        // the X server, its terminal and clock, and the host program.
        QVERIFY2(membersOfGroup(service.group()).size() >= 9, qPrintable(describeGroup(service.group())));
        QStringList outside;
        const QSet<quint16> listening = listeningPorts(service.group(), outside);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
        for (quint16 port : ports) {
            QVERIFY2(listening.contains(port), qPrintable(QString::number(port)));
            QVERIFY(answersOnLoopback(port));
        }

        // The portal through its proxy, TLS checked against the written CA:
        // the demo account needs its verification code, then signs in.
        PortalClient client(ports.at(4), portal.value("ca").toString());
        const QJsonObject account = demo.value("account").toObject();
        const QString company = account.value("company").toString();
        const QString origin = "https://" + company + "." + portal.value("portal").toString();
        QJsonObject credentials{{"username", account.value("username")}, {"password", account.value("password")}};
        QCOMPARE(client.send("POST", origin + "/api/rest/v1/auth/authenticate", credentials).first, 403);
        credentials.insert("otpCode", account.value("otpCode"));
        const auto signedIn = client.send("POST", origin + "/api/rest/v1/auth/authenticate", credentials);
        QCOMPARE(signedIn.first, 200);
        const QByteArray token = signedIn.second.value("data").toObject().value("sessionId").toString().toLatin1();
        QVERIFY(!token.isEmpty());

        // Its configuration names the prosody of the demo, where the company's
        // console account signs in with the password it gives.
        const auto configuration = client.send("GET", origin + "/api/rest/v1/configuration/remote-control", {},
                                               {{"X-AUTH-TOKEN", token}, {"X-AUTH-TYPE", "1"},
                                                {"X-SCOPE", company.toLatin1()}});
        QCOMPARE(configuration.first, 200);
        const QJsonObject xmpp = configuration.second.value("model").toObject().value("xmpp").toObject();
        QCOMPARE(xmpp.value("port").toInt(), int(ports.at(0)));
        QXmppConfiguration login;
        login.setHost(xmpp.value("host").toString());
        login.setPort(quint16(xmpp.value("port").toInt()));
        login.setDomain(xmpp.value("domain").toString());
        login.setUser(QString(XMPP_COMPANY_OBSERVER_USER) + "." + company);
        login.setPassword(xmpp.value("password").toString());
        login.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        login.setAutoReconnectionEnabled(false);
        QXmppClient observer;
        auto* remoting = new remote::signaling::XmppRemotingExtension;
        observer.addExtension(remoting);
        QSignalSpy connected(&observer, &QXmppClient::connected);
        observer.connectToServer(login);
        QVERIFY(connected.wait(WAIT_MS));

        // The demo device comes on line for it, at its agent resource.
        const QJsonObject device = demo.value("hostDevice").toObject();
        const QString deviceJid = device.value("jid").toString();
        QVERIFY2(deviceJid.contains("/osx-client"), qPrintable(deviceJid));
        QSet<QString> online;
        connect(&observer, &QXmppClient::presenceReceived, this, [&online](const QXmppPresence& presence) {
            if (presence.type() == QXmppPresence::Available)
                online.insert(presence.from().toLower());
        });
        observer.findExtension<QXmppRosterManager>()->subscribe(QXmppUtils::jidToBareJid(deviceJid));
        QTRY_VERIFY_WITH_TIMEOUT(online.contains(deviceJid.toLower()), WAIT_MS);

        // Its shared folder is served to a session opened with the token of
        // the portal's link for the device.
        const QString deviceToken = device.value("token").toString();
        const auto linked = client.send("POST", origin + "/api/rest/v1/web-rtc/korvinal",
                                        {{"mdmToken", deviceToken}},
                                        {{"X-AUTH-TOKEN", token}, {"X-AUTH-TYPE", "1"}, {"X-SCOPE", company.toLatin1()}});
        const LumovLink link(linked.second.value("link").toString());
        QVERIFY2(link.isValid(), qPrintable(QJsonDocument(linked.second).toJson()));
        auto sessions = std::make_shared<remote::proto::RemoteSessionManager>(remote::proto::SessionManager::ROLE_CLIENT);
        sessions->setAuthenticatorFactory(std::make_unique<remote::proto::VeskClientAuthFactory>());
        sessions->registerSignaller(remoting);
        auto remotes = std::make_shared<remote::client::RemotingClient>(sessions);
        remotes->initialize(remote::proto::CLIENT_KORVINAL, "demo");
        remotes->setRemoteConfig(remote::proto::CLIENT_NONE, testsupport::hostpeer::consoleContents());
        const auto files = std::dynamic_pointer_cast<remote::client::RemoteConnectionToHost>(
            remotes->startRemoteFileConnection(deviceJid, nullptr, {{"token", link.token()}}, {}));
        QVERIFY(files);
        QTRY_VERIFY_WITH_TIMEOUT(files->state() == remote::client::ConnectionToHost::CONNECTED, WAIT_MS);
        auto listed = testsupport::ResultRecorder<remote::filesys::FileListResult>::make();
        files->getProvider<remote::filesys::FileSysProvider>()->fetchFiles(device.value("sharedFolder").toString(),
                                                                            listed->callback());
        QTRY_COMPARE_WITH_TIMEOUT(listed->count(), 1, WAIT_MS);
        QCOMPARE(listed->last().second.errorCode(), remote::base::OK);
        QStringList names;
        for (const auto& file : listed->last().first.list)
            names << file.name;
        names.sort();
        QCOMPARE(names, (QStringList{"Photos", "Reports", "Welcome.txt"}));
        remotes->shutdown();
        observer.disconnectFromServer();

        // Its screen answers as a VNC server, on the display the service names.
        QVERIFY(screen.value("display").toString().startsWith(':'));
        QTcpSocket vnc;
        vnc.connectToHost(QHostAddress::LocalHost, ports.at(5));
        QVERIFY(vnc.waitForConnected(WAIT_MS));
        while (vnc.bytesAvailable() < 12 && vnc.waitForReadyRead(WAIT_MS)) {
        }
        QCOMPARE(vnc.read(12), QByteArray("RFB 003.008\n"));
        vnc.close();

        // The device may be stopped (it goes off line) while the demo serves
        // on, and started again from what the description names.
        const QString hostProgram = device.value("program").toString();
        pid_t devicePid = 0;
        for (pid_t pid : membersOfGroup(service.group())) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == hostProgram)
                devicePid = pid;
        }
        QVERIFY2(devicePid > 0, qPrintable(hostProgram + "\n" + describeGroup(service.group())));
        ::kill(devicePid, SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(service.errors().contains("the demo device ended"), WAIT_MS);
        QCOMPARE(service.process().state(), QProcess::Running);
        QProcess again;
        QStringList arguments;
        for (const QJsonValue& argument : device.value("arguments").toArray())
            arguments << argument.toString();
        again.setStandardErrorFile(QProcess::nullDevice());
        again.start(hostProgram, arguments);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += again.readAllStandardOutput()).startsWith("HOSTPEER READY "), WAIT_MS);
        again.terminate();
        QVERIFY(again.waitForFinished(WAIT_MS));

        // The relay keeps an upload for its download.
        const QString relay = demo.value("relay").toObject().value("url").toString();
        QFile upload(m_dir.filePath("upload.bin"));
        QVERIFY(upload.open(QIODevice::WriteOnly));
        const QByteArray bytes = QByteArray("demo relay bytes ").repeated(1000);
        upload.write(bytes);
        upload.close();
        QCOMPARE(runCurl({"-H", QString("X-FILE-SIZE: %1").arg(bytes.size()), "-F",
                          "transfer_binary=@" + upload.fileName() + ";type=application/octet-stream",
                          relay + "/upload?token=t1&file=ZmlsZQ%3D%3D&no-push=1"}),
                 200);
        QByteArray fetched;
        QCOMPARE(runCurl({relay + "/download?token=t1"}, &fetched), 200);
        QCOMPARE(fetched, bytes);

        // The console's stored proxy is the portal's, in the demo's own
        // configuration folder; the user's own settings were not touched.
        QSettings stored(settingsFileUnder(demo.value("console").toObject().value("config").toString()),
                         QSettings::IniFormat);
        QCOMPARE(stored.value("Network/Proxy/Enabled").toString(), QString("true"));
        QCOMPARE(stored.value("Network/Proxy/Host").toString(), QString("127.0.0.1"));
        QCOMPARE(stored.value("Network/Proxy/Port").toInt(), int(ports.at(4)));
        QVERIFY(!QFileInfo::exists(settingsFileUnder(qEnvironmentVariable("XDG_CONFIG_HOME"))));
        // The host device's password and job token are files of the user
        // alone, and neither is on its command line.
        for (const QString name : {"passwordFile", "tokenFile"}) {
            const QFileInfo secret(device.value(name).toString());
            QVERIFY2(secret.size() > 0, qPrintable(name));
            QCOMPARE(secret.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
            QFile file(secret.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray secretText = file.readAll().trimmed();
            QVERIFY(!describeGroup(service.group()).toUtf8().contains(secretText));
        }

        // A second service keeps off the folder in use.
        Service second({});
        QVERIFY(second.waitForEnd());
        QCOMPARE(second.process().exitCode(), 1);
        QVERIFY2(second.errors().contains("another demo service"), qPrintable(second.errors()));
        QVERIFY(QFileInfo::exists(folder + "/portal/fixture.json"));

        // Ctrl+C.
        service.signal(SIGINT);
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process().exitCode(), 0);
        verifyNothingLeft(service.group(), ports, folder);
    }

    // The XMPP server may go away under the demo: the rest serves on, and
    // the program and arguments the description names start it again on its
    // port, where the host device's account signs in as before.
    void theXmppServerMayStopAndStartAgain()
    {
        const QString folder = m_dir.filePath("xmpp-demo");
        Service service({"--folder", folder});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        const QJsonObject xmpp = demo.value("xmpp").toObject();
        const quint16 port = quint16(xmpp.value("port").toInt());
        QStringList arguments;
        for (const QJsonValue& argument : xmpp.value("arguments").toArray())
            arguments << argument.toString();
        QVERIFY(!arguments.isEmpty());
        const auto serverPid = [&]() -> pid_t {
            for (pid_t pid : membersOfGroup(service.group())) {
                QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
                if (commandLine.open(QIODevice::ReadOnly)
                    && commandLine.readAll().contains(arguments.join(QChar('\0')).toLocal8Bit()))
                    return pid;
            }
            return 0;
        };
        QVERIFY(serverPid() > 0);
        QVERIFY(::kill(serverPid(), SIGTERM) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(!answersOnLoopback(port), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(service.errors().contains("the XMPP server ended; the demo serves on"), WAIT_MS);
        QCOMPARE(service.process().state(), QProcess::Running);
        QVERIFY(answersOnLoopback(quint16(demo.value("portal").toObject().value("proxy").toInt())));

        QProcess again;
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start(xmpp.value("program").toString(), arguments);
        QVERIFY(again.waitForStarted(WAIT_MS));
        QTRY_VERIFY_WITH_TIMEOUT(answersOnLoopback(port), WAIT_MS);
        const QJsonObject device = demo.value("hostDevice").toObject();
        QFile password(device.value("passwordFile").toString());
        QVERIFY(password.open(QIODevice::ReadOnly));
        QXmppClient client;
        QXmppConfiguration login;
        login.setJid(QXmppUtils::jidToBareJid(device.value("jid").toString()));
        login.setHost("127.0.0.1");
        login.setPort(port);
        login.setPassword(QString::fromUtf8(password.readAll().trimmed()));
        login.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        login.setAutoReconnectionEnabled(false);
        QSignalSpy connected(&client, &QXmppClient::connected);
        client.connectToServer(login);
        QVERIFY(connected.wait(WAIT_MS));
        client.disconnectFromServer();
        again.terminate();
        QVERIFY(again.waitForFinished(WAIT_MS));

        service.signal(SIGTERM);
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), 0);
        verifyNothingLeft(service.group(), {port}, folder);
    }

    // The demo device's screen is its user's alone: another local user
    // meets a VNC server that wants a password it cannot read, and an X
    // display that wants a cookie it cannot read; and no port of the host
    // program, which knows the password, hands it the screen.
    void anotherUserCannotReachTheScreen()
    {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        if (QStandardPaths::findExecutable("setpriv").isEmpty() || QStandardPaths::findExecutable("xwd").isEmpty())
            QSKIP("needs setpriv and xwd");
        const QString folder = m_dir.filePath("screen-demo");
        Service service({"--folder", folder});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        const QJsonObject screen = demo.value("screen").toObject();
        const quint16 port = quint16(screen.value("port").toInt());
        const QString display = screen.value("display").toString();
        const QString authority = screen.value("authority").toString();
        const QString passwordFile = screen.value("passwordFile").toString();

        // The demo's own user sees the display with the cookie, and not without.
        QVERIFY(!testsupport::dumpDisplay(display, WAIT_MS, authority).isNull());
        QVERIFY(testsupport::dumpDisplay(display, WAIT_MS, m_dir.filePath("no-such-authority")).isNull());

        QCOMPARE(asNobody(probeVnc, port), int(REFUSED));
        QVERIFY(runAsNobody({"xwd", "-display", display, "-root", "-silent"}) > 0);
        QVERIFY(runAsNobody({"xwd", "-display", display, "-root", "-silent"}, authority) > 0);
        QVERIFY(runAsNobody({"cat", passwordFile}) > 0);
        pid_t host = 0;
        for (pid_t pid : membersOfGroup(service.group())) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()
                == demo.value("hostDevice").toObject().value("program").toString())
                host = pid;
        }
        QVERIFY(host > 0);
        const QList<quint16> hostPorts = tcpPortsOf(host);
        QVERIFY2(!hostPorts.isEmpty(), "the host program relays the screen on a port of its own");
        for (quint16 hostPort : hostPorts)
            QVERIFY2(asNobody(probeGreeting, hostPort) == REFUSED, qPrintable(QString::number(hostPort)));

        // The password is in its file alone, on no command line.
        QFile file(passwordFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray password = testsupport::vnc::passwordFromFileBytes(file.readAll());
        QCOMPARE(password.size(), 8);
        QVERIFY(!describeGroup(service.group()).toUtf8().contains(password));

        service.signal(SIGTERM);
        QVERIFY(service.waitForEnd());
        verifyNothingLeft(service.group(), {port}, folder);
    }

    // The program runs in the demo's environment; when it ends, so does the
    // demo, with its exit code, and what it left running goes too.
    void theProgramsEndEndsTheDemo()
    {
        const QString folder = m_dir.filePath("program-demo");
        const QString seen = m_dir.filePath("environment.txt");
        Service service({"--folder", folder, "--", "/bin/sh", "-c",
                         "sleep 600 & env > \"$0\"; exit 7", seen});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), 7);
        verifyNothingLeft(service.group(), {quint16(demo.value("portal").toObject().value("proxy").toInt())}, folder);

        QFile file(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        const QStringList expected{"ENVIRONMENTNAME=TEST",
                                   "SSL_CERT_FILE=" + folder + "/portal/ca.pem",
                                   "XDG_CONFIG_HOME=" + folder + "/console/config",
                                   "XDG_DATA_HOME=" + folder + "/console/data",
                                   "XDG_CACHE_HOME=" + folder + "/console/cache",
                                   "XDG_RUNTIME_DIR=" + folder + "/console/runtime"};
        for (const QString& line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line));
    }

    // A console that restarts itself (after a language change) starts
    // again detached and ends: the demo serves the new process, and ends
    // with it and its exit code, or ends it on a signal.
    void aConsoleThatRestartsItselfKeepsTheDemo_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("the restarted console ends") << false;
        QTest::newRow("a signal ends the demo") << true;
    }

    void aConsoleThatRestartsItselfKeepsTheDemo()
    {
        QFETCH(bool, bySignal);
        const QString name = QStringLiteral("restart-%1").arg(bySignal);
        const QString folder = m_dir.filePath(name);
        const QString runs = m_dir.filePath(name + ".runs");
        const QString hold = m_dir.filePath(name + ".hold");
        // The launcher of our programs asks for its restart with 100.
        qputenv("KV_PROBE_MARKER", QFile::encodeName(runs));
        qputenv("KV_PROBE_EXIT", "100");
        qputenv("KV_PROBE_HOLD", QFile::encodeName(hold));
        Service service({"--folder", folder, "--", testsupport::testProgramPath("kv_launcher_probe")});
        qunsetenv("KV_PROBE_MARKER");
        qunsetenv("KV_PROBE_EXIT");
        qunsetenv("KV_PROBE_HOLD");
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        const quint16 proxy = quint16(demo.value("portal").toObject().value("proxy").toInt());

        // "run pid=<pid> ...", one line a run.
        const auto pidsOfRuns = [&runs] {
            QFile file(runs);
            QList<pid_t> pids;
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : file.readAll().split('\n')) {
                    if (line.startsWith("run pid="))
                        pids.append(pid_t(line.mid(8, line.indexOf(' ', 8) - 8).toInt()));
                }
            }
            return pids;
        };
        QTRY_COMPARE_WITH_TIMEOUT(pidsOfRuns().size(), 2, WAIT_MS);
        const pid_t first = pidsOfRuns().at(0);
        const pid_t restarted = pidsOfRuns().at(1);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(first, 0) != 0, WAIT_MS);
        QCOMPARE(service.process().state(), QProcess::Running);
        QVERIFY(answersOnLoopback(proxy));
        QCOMPARE(::kill(restarted, 0), 0);

        if (bySignal) {
            service.signal(SIGTERM);
        } else {
            QFile release(hold + ".new");
            QVERIFY(release.open(QIODevice::WriteOnly));
            release.write("7");
            release.close();
            QVERIFY(QFile::rename(release.fileName(), hold));
        }
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), bySignal ? 0 : 7);
        verifyNothingLeft(service.group(), {proxy}, folder);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(restarted, 0) != 0, 20000);
    }

    // A folder that a demo left behind when it ended on the way (killed, or
    // before its last step) is taken over by the next one: its lock, no
    // longer held, shows it for the demo's, even without the marker.
    void aFolderLeftByADemoThatEndedIsTakenOver()
    {
        const QString folder = m_dir.filePath("left-behind");
        {
            Service killed({"--folder", folder});
            QVERIFY2(!killed.waitForDescription().isEmpty(), qPrintable(killed.errors()));
            ::kill(-killed.group(), SIGKILL);
            QVERIFY(killed.waitForEnd());
            QTRY_VERIFY_WITH_TIMEOUT(membersOfGroup(killed.group()).isEmpty(), 20000);
        }
        QVERIFY(QFileInfo(folder + "/.lock").isFile());
        QVERIFY(QFile::remove(folder + "/.korvinal-demo"));
        QFile left(folder + "/console/config/left-behind.txt");
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();

        Service service({"--folder", folder});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        QVERIFY(!left.exists());
        service.signal(SIGTERM);
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), 0);
        verifyNothingLeft(service.group(), {}, folder);
    }

    // The console itself runs against the demo and ends with it.
    void theConsoleRunsAgainstTheDemoAndEndsWithIt()
    {
        const QString folder = m_dir.filePath("console-demo");
        Service service({"--folder", folder, "--", programPath("korvinal")});
        const QJsonObject demo = service.waitForDescription();
        QVERIFY2(!demo.isEmpty(), qPrintable(service.errors()));
        const auto consoleRuns = [&] {
            for (pid_t pid : membersOfGroup(service.group())) {
                if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == programPath("korvinal"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(consoleRuns(), WAIT_MS);
        // It keeps its runtime files in the demo's folder.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder + "/console/runtime").isEmpty(), WAIT_MS);
        // Neither it nor any demo part listens beyond loopback.
        QStringList outside;
        listeningPorts(service.group(), outside);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
        service.signal(SIGTERM);
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), 0);
        verifyNothingLeft(service.group(), {quint16(demo.value("portal").toObject().value("proxy").toInt())}, folder);
        QVERIFY(!QFileInfo::exists(settingsFileUnder(qEnvironmentVariable("XDG_CONFIG_HOME"))));
    }

    // A part that cannot start says which and stops what had started; a
    // folder of something else is never used.
    void aFailedStartLeavesNothing_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<bool>("foreignFolder");
        QTest::addColumn<QString>("said");
        QTest::newRow("bad portal data")
            << QByteArray(R"({"accounts":[{"company":"x","username":"u","password":"p"}],
                             "companies":[{"id":1,"subdomain":"x","groups":[{"id":2,"devices":["nowhere"]}]}]})")
            << false << "the fake portal did not start";
        QTest::newRow("foreign folder") << QByteArray() << true << "is not empty";
    }

    void aFailedStartLeavesNothing()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(bool, foreignFolder);
        QFETCH(QString, said);
        const QString folder = m_dir.filePath(QTest::currentDataTag());
        QStringList arguments{"--folder", folder};
        if (!fixture.isEmpty()) {
            QFile file(m_dir.filePath("fixture.json"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(fixture);
            arguments << "--fixture" << file.fileName();
        }
        if (foreignFolder) {
            QVERIFY(QDir().mkpath(folder));
            QFile mine(folder + "/mine.txt");
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("keep me");
        }
        Service service(arguments);
        QVERIFY(service.waitForEnd());
        QCOMPARE(service.process().exitCode(), 1);
        QVERIFY2(service.errors().contains(said), qPrintable(service.errors()));
        QTRY_VERIFY2_WITH_TIMEOUT(membersOfGroup(service.group()).isEmpty(), qPrintable(describeGroup(service.group())),
                                  20000);
        if (foreignFolder) {
            QFile mine(folder + "/mine.txt");
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("keep me"));
        } else {
            QVERIFY(!QFileInfo::exists(folder));
        }
    }

    void theProgramsHoldNoDemoOrTestSymbol()
    {
        if (QStandardPaths::findExecutable("nm").isEmpty() || QStandardPaths::findExecutable("ldd").isEmpty())
            QSKIP("nm or ldd is not installed");
        const QRegularExpression test(QStringLiteral(
            "testsupport|demo::|Demo[A-Z]|kv_demo|FakePortal|LoopbackRelay|ProsodyServer|TurnServer|IsolatedEnvironment|"
            "QTest::"));
        for (const QString name : {"korvinal", "vistrel"}) {
            // The program and, in a build with shared libraries, the tree's
            // libraries it loads.
            QStringList files{programPath(name)};
            QProcess ldd;
            ldd.start("ldd", {programPath(name)});
            QVERIFY(ldd.waitForFinished(WAIT_MS));
            static const QRegularExpression ours(QStringLiteral("=> (\\S*/libkv_\\w+\\.so)"));
            for (auto match = ours.globalMatch(QString::fromLocal8Bit(ldd.readAllStandardOutput())); match.hasNext();)
                files.append(match.next().captured(1));
            QStringList symbols;
            for (const QString& file : files) {
                QProcess nm;
                nm.start("nm", {"-C", file});
                QVERIFY(nm.waitForFinished(WAIT_MS));
                symbols += QString::fromLatin1(nm.readAllStandardOutput()).split('\n');
                QProcess needed;
                needed.start("nm", {"-D", "--undefined-only", file});
                QVERIFY(needed.waitForFinished(WAIT_MS));
                QVERIFY2(!needed.readAllStandardOutput().contains("QTest"), qPrintable(file));
            }
            QVERIFY2(symbols.size() > 1000, qPrintable(name));
            const QStringList found = symbols.filter(test);
            QVERIFY2(found.isEmpty(), qPrintable(name + ": " + found.mid(0, 5).join('\n')));
        }
    }

    // The console's company observer sends a subscription request for every
    // device address of its company that its roster lacks, and on a fresh
    // server that is every address; prosody keeps an account's roster in one
    // file that it writes out whole at each request. So the large offline
    // fleet has no addresses, or the demo's prosody would work through them
    // for many minutes after each sign-in and answer everyone late.
    void onlyTheListedDevicesHaveXmppAddresses()
    {
        testsupport::demo::DemoFixture demo;
        QString error;
        QVERIFY2(demo.read(testsupport::demo::DemoFixture::builtInPath(), &error), qPrintable(error));
        testsupport::fakeportal::PortalData data;
        QVERIFY2(data.readFixture(demo.portalFixture(5222, "https://127.0.0.1:1", QString(), "password", "token"), &error),
                 qPrintable(error));
        QMap<QString, int> devices, addressed;
        for (const auto& device : data.devices()) {
            const QString company = device.record.value("company").toObject().value("subdomain").toString();
            ++devices[company];
            if (!device.record.value("login_on_xmpp").toString().isEmpty())
                ++addressed[company];
        }
        QCOMPARE(devices, (QMap<QString, int>{{"northwind", 4}, {"contoso", 3}, {"fabrikam", 10000}}));
        QCOMPARE(addressed, (QMap<QString, int>{{"northwind", 4}, {"contoso", 3}}));
    }
};

KV_TEST_MAIN_CORE(TestDemoService)
#include "tst_demoservice.moc"
