/*
 * Runs a private prosody XMPP server on loopback for tests, with its config, data, certificates
 * and logs in one temporary folder. Starting picks free ports, writes the config from the current
 * members, launches the process and waits until its port listens. Accounts are registered through
 * prosodyctl against the same config, so they can be added before the server starts. Components
 * and mode flags only take effect when the config is next written, so they must be set before
 * start().
 */
#include "testsupport/ProsodyServer.h"

#include "testsupport/FreePort.h"
#include "testsupport/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <unistd.h>

namespace testsupport {

namespace {
// Applied separately to launching the process and to waiting for its port, so one attempt may use
// it twice.
const int kStartTimeoutMs = 15000;
const int kStartAttempts = 3;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString luaString(const QString& text)
{
    QString escaped = text;
    // Backslashes go first; the other way round, the backslash just added before a quote would
    // itself be doubled and the quote would end the Lua string early.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A storage module that keeps each store as live tables: prosody's own
// stores serialise a whole roster on every change, which grows slow as the
// square of its size.
constexpr char kLiveTablesStorage[] = R"lua(
local stores = {};
local function data_of(name)
	local data = stores[name];
	if not data then data = {}; stores[name] = data; end
	return data;
end

local keyval = {};
keyval.__index = keyval;
function keyval:get(user) return self.data[user]; end
function keyval:set(user, value) self.data[user] = value; return true; end
function keyval:users() return next, self.data, nil; end

local map = { remove = {} };
map.__index = map;
function map:get(user, key)
	local entries = self.data[user];
	if entries == nil then return nil; end
	return entries[key];
end
function map:set(user, key, value)
	local entries = self.data[user];
	if not entries then entries = {}; self.data[user] = entries; end
	entries[key] = value;
	return true;
end
function map:set_keys(user, keys)
	local entries = self.data[user];
	if not entries then entries = {}; self.data[user] = entries; end
	for key, value in pairs(keys) do
		if value == map.remove then entries[key] = nil; else entries[key] = value; end
	end
	return true;
end

local driver = {};
function driver:open(name, kind)
	kind = kind or "keyval";
	if kind == "keyval" then return setmetatable({ data = data_of(name) }, keyval); end
	if kind == "map" then return setmetatable({ data = data_of(name) }, map); end
	return nil, "unsupported-store";
end
module:provides("storage", driver);
)lua";
} // namespace

ProsodyServer::ProsodyServer(const QString& domain)
    : m_domain(domain)
    , m_dir(QDir::tempPath() + QStringLiteral("/kvprosody-XXXXXX"))
{
}

ProsodyServer::~ProsodyServer()
{
    stop();
}

bool ProsodyServer::isAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("prosody")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("prosodyctl")).isEmpty();
}

// Writes the whole config anew from the members, so m_port and m_componentPort must be chosen
// before the call. On failure m_error says which part could not be written.
bool ProsodyServer::writeConfig()
{
    const QString root = m_dir.path();
    QDir().mkpath(root + QStringLiteral("/data"));
    QDir().mkpath(root + QStringLiteral("/certs"));
    // Prosody finds a storage driver by its file name: mod_storage_livetables.lua in plugin_paths
    // answers to the name "livetables" in the storage setting below. Its tables live in the server
    // process, so rosters kept this way are gone after a restart, while accounts stay in the data
    // folder.
    if (m_rostersInMemory
        && !(QDir().mkpath(root + QStringLiteral("/modules"))
             && writeFile(root + QStringLiteral("/modules/mod_storage_livetables.lua"), kLiveTablesStorage))) {
        m_error = QStringLiteral("cannot write prosody's storage module");
        return false;
    }
    QFile file(root + QStringLiteral("/prosody.cfg.lua"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("cannot write prosody config");
        return false;
    }
    // The stream is declared after the file and so destroyed first, which flushes its buffer while
    // the file is still open, on the early return as well.
    QTextStream out(&file);
    // Prosody refuses to run as root unless the config allows it, which matters in containers.
    if (::geteuid() == 0)
        out << "run_as_root = true\n";
    // Only m_port is opened for clients, plus m_componentPort once there is a component; the other
    // port lists are left empty so that prosody's default ports are not bound. The "tls" module
    // moves between the enabled and disabled lists with m_requireTls, so it is named in exactly
    // one of them.
    out << "pidfile = " << luaString(root + QStringLiteral("/prosody.pid")) << "\n"
        << "data_path = " << luaString(root + QStringLiteral("/data")) << "\n"
        << "certificates = " << luaString(root + QStringLiteral("/certs")) << "\n"
        << "modules_enabled = { \"roster\", \"saslauth\", \"disco\", \"ping\", \"presence\", \"iq\", \"message\""
        << (m_requireTls ? ", \"tls\"" : "") << " }\n"
        << "modules_disabled = { \"s2s\", \"offline\", \"c2s_limits\"" << (m_requireTls ? "" : ", \"tls\"") << " }\n"
        << "c2s_ports = { " << m_port << " }\n"
        << "c2s_interfaces = { \"127.0.0.1\" }\n"
        << "c2s_direct_tls_ports = {}\n"
        << "s2s_ports = {}\nhttp_ports = {}\nhttps_ports = {}\n"
        << "component_ports = { " << (m_components.isEmpty() ? QString() : QString::number(m_componentPort)) << " }\n"
        << "component_interface = \"127.0.0.1\"\n"
        // Each stanza leaves at once, as servers tuned for chat do: with
        // Nagle a second stanza to a client waits ~40 ms for its
        // acknowledgement.
        << "network_settings = { nagle = false }\n"
        << "limits = {}\n"
        << "c2s_stanza_size_limit = 64*1024*1024\n"
        << "c2s_require_encryption = " << (m_requireTls ? "true" : "false") << "\n"
        << "allow_unencrypted_plain_auth = true\n"
        << "authentication = \"internal_plain\"\n"
        << (m_rostersInMemory ? "default_storage = \"internal\"\nstorage = { roster = \"livetables\" }\n"
                                    "plugin_paths = { " + luaString(root + QStringLiteral("/modules")) + " }\n"
                              : QStringLiteral("storage = \"internal\"\n"))
        << (m_plainOnly ? "disable_sasl_mechanisms = { \"SCRAM-SHA-1\", \"SCRAM-SHA-256\", \"DIGEST-MD5\" }\n" : "")
        << "log = { info = " << luaString(root + QStringLiteral("/prosody.log"))
        << "; error = " << luaString(root + QStringLiteral("/prosody.err")) << " }\n"
        << "VirtualHost " << luaString(m_domain) << "\n";
    // Settings after a VirtualHost line belong to that host, so the ssl entry has to come here,
    // before the first Component line opens a section of its own.
    if (m_requireTls) {
        const TestCertificates& certificates = TestCertificates::instance();
        const QString certificate = root + QStringLiteral("/certs/server.crt");
        const QString key = root + QStringLiteral("/certs/server.key");
        if (!certificates.valid() || !writeFile(certificate, certificates.serverCertificate.toPem())
            || !writeFile(key, certificates.serverKey.toPem())) {
            m_error = QStringLiteral("no test certificate: ") + certificates.error;
            return false;
        }
        out << "    ssl = { certificate = " << luaString(certificate) << "; key = " << luaString(key) << " }\n";
    }
    for (const Component& component : qAsConst(m_components)) {
        out << "Component " << luaString(component.name) << "\n"
            << "    component_secret = " << luaString(component.secret) << "\n";
        // By default prosody accepts from a component only stanzas sent from its own domain; this
        // lifts that check.
        if (component.anySender)
            out << "    validate_from_addresses = false\n";
    }
    return true;
}

bool ProsodyServer::runCtl(const QStringList& arguments)
{
    QProcess ctl;
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral("prosodyctl"),
              QStringList{QStringLiteral("--config"), m_dir.path() + QStringLiteral("/prosody.cfg.lua")} + arguments);
    // waitForFinished also returns false when prosodyctl could not be launched. Otherwise m_error
    // gets its output and error text together, as the channels are merged.
    if (!ctl.waitForFinished(15000) || ctl.exitCode() != 0) {
        m_error = QString::fromUtf8(ctl.readAll());
        return false;
    }
    return true;
}

bool ProsodyServer::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // A port that was free when picked can be taken before prosody binds it, so each attempt picks
    // new ports and rewrites the config. The folder stays the same, so accounts registered before
    // the start are kept although the port changes.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        m_port = freeLoopbackPort();
        m_componentPort = 0;
        // Picks again, up to five times, while the component port is unset or equal to the client
        // port, since both listeners share 127.0.0.1.
        if (!m_components.isEmpty())
            for (int pick = 0; pick < 5 && (m_componentPort == 0 || m_componentPort == m_port); ++pick)
                m_componentPort = freeLoopbackPort();
        if (m_port == 0 || !writeConfig())
            continue;
        if (runServer())
            return true;
    }
    return false;
}

// Restarts on the same port with the config already on disk, so clients can reconnect to the
// address they know. Components added since that config was written are not picked up.
bool ProsodyServer::startAgain()
{
    if (isRunning())
        return true;
    if (m_port == 0) {
        m_error = QStringLiteral("the server never started");
        return false;
    }
    return runServer();
}

QStringList ProsodyServer::arguments() const
{
    // -F keeps prosody in the foreground, so it remains the child process that runServer() watches
    // and stop() ends.
    return {QStringLiteral("--config"), m_dir.path() + QStringLiteral("/prosody.cfg.lua"), QStringLiteral("-F")};
}

bool ProsodyServer::runServer()
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program(), arguments());
    // The state is checked last because a listening port alone proves little: another program may
    // hold it while prosody has already exited.
    if (m_process->waitForStarted(kStartTimeoutMs) && waitForListening(m_port, kStartTimeoutMs)
        && m_process->state() == QProcess::Running)
        return true;
    // The output must be read before stop(), which destroys the process object and any unread
    // output with it.
    m_error = QString::fromUtf8(m_process->readAll()) + logText();
    stop();
    return false;
}

void ProsodyServer::stop()
{
    if (!m_process)
        return;
    // Prosody gets five seconds to end on the polite request and is then killed. The port and
    // folder are left alone, which is what lets startAgain() work afterwards.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

bool ProsodyServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool ProsodyServer::addAccount(const QString& user, const QString& password)
{
    if (m_port == 0) {
        // Registration only needs the config; write one for a server not started yet.
        m_port = freeLoopbackPort();
        if (!writeConfig())
            return false;
    }
    // The account is created under m_domain, the same name the config gives its VirtualHost. A
    // port picked above is provisional, as start() chooses a new one.
    return runCtl({QStringLiteral("register"), user, m_domain, password});
}

void ProsodyServer::addComponent(const QString& name, const QString& secret, bool anySender)
{
    m_components.append({name, secret, anySender});
}

QString ProsodyServer::logText() const
{
    QString text;
    // The info log comes first, then the error log; a file that does not exist yet adds nothing.
    for (const char* name : {"/prosody.log", "/prosody.err"}) {
        QFile file(m_dir.path() + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QXmppConfiguration ProsodyServer::clientConfiguration(const QString& user, const QString& password,
                                                     const QString& resource) const
{
    QXmppConfiguration config;
    config.setJid(jid(user));
    config.setPassword(password);
    config.setHost(host());
    config.setPort(port());
    // This suits the default config, which accepts plain logins without encryption. With
    // m_requireTls set the server demands encryption, so the caller has to choose another mode.
    config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    config.setResource(resource);
    return config;
}

} // namespace testsupport
