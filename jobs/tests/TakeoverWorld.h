#pragma once

#include "RecordingJobHost.h"
#include "TestPortal.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/executor/JobExecutor.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"

#include <QString>

#include <memory>

namespace app {
class UserAccount;
}

namespace jobstest {

inline const QString kWorldPassword = QStringLiteral("pw-dev");
inline const QString kPc7 = QStringLiteral("tok-pc7");
inline const QString kPc8 = QStringLiteral("tok-pc8");
inline const QString kUserName = QStringLiteral("Anna Tech");
constexpr int kWorldWaitMs = 20000;

// What the viewer processes of this test wrote to their log files.
QString vistrelLog();

// The console observes company `company` on `server` as "observer.<company>"
// with resource "console", watching `devices`; true once it is connected.
bool observeCompany(XmppClientManager& xmpp, const testsupport::ProsodyServer& server, const QString& company,
                    const QList<XmppClientManager::DeviceAddress>& devices);

// The takeovers' world on a real XMPP server: the console observes company
// "acme"; its device "PC-7" (id 42, "dev1.acme") is a scripted signalling
// peer and its device "PC-8" (id 43, "dev2.acme") a fake agent with the
// host side of sessions, both on line as "windows"; "dev9.acme" is a
// stranger of the same company; a user "Anna Tech" is signed in. Each test gets a new recording host, portal and coordinator
// whose viewer program is the real vistrel, its own traffic on loopback.
class TakeoverWorld
{
public:
    TakeoverWorld();
    ~TakeoverWorld();

    // Once per test program; the text says what failed.
    bool start(QString* error);
    void stop();
    // Around every test function.
    void setUp();
    void tearDown();

    QString consoleJid() const;
    QString deviceBareJid() const { return server.jid(QStringLiteral("dev1.acme")); }
    QString agentBareJid() const { return server.jid(QStringLiteral("dev2.acme")); }
    // The running job of a device's takeover, of class Job.
    template <typename Job>
    std::shared_ptr<Job> takeoverJob(const QString& token = kPc7) const
    {
        for (const auto& job : assistant->executor()->jobsOf(token)) {
            if (const auto found = std::dynamic_pointer_cast<Job>(job))
                return found;
        }
        return nullptr;
    }

    // Scripts the device's answer to start_qad: "qad_status" `status`,
    // echoing the session key.
    void answerStartWith(const QString& status);
    // The device sends a command to the console; `from` defaults to it.
    void sendFromDevice(const QString& command, const QJsonObject& body, testsupport::ScriptedDevicePeer* from = nullptr);
    // The last start_qad the device received, as JSON; empty when none.
    QJsonObject lastStart() const;

    testsupport::ProsodyServer server;
    std::shared_ptr<XmppClientManager> xmpp;
    std::unique_ptr<testsupport::ScriptedDevicePeer> device;
    std::unique_ptr<testsupport::FakeAgent> agent;
    std::unique_ptr<testsupport::FakeHost> agentHost;
    std::unique_ptr<testsupport::ScriptedDevicePeer> stranger;
    std::unique_ptr<app::UserAccount> account;

    std::shared_ptr<TestPortal> portal;
    std::unique_ptr<RecordingJobHost> host;
    std::unique_ptr<AssistantVesk> assistant;
};

} // namespace jobstest
