#pragma once

#include "testsupport/demo/DemoFixture.h"
#include "testsupport/demo/DemoScreen.h"

#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

namespace testsupport {
class ProsodyServer;
class TurnServer;
} // namespace testsupport

namespace testsupport::demo {

// The local demonstration service: prosody with the demo's accounts, coturn,
// the loopback relay, the fake portal with the demo fixture, and the demo
// device: the host program signed in as the fixture's host device, serving
// this machine's information and processes, a shared folder of sample
// files and a screen (DemoScreen). Every one is a real program on loopback
// ports, all kept in one private folder that nothing else uses, with a
// console configuration of its own whose stored proxy is the fake portal's.
// GUI thread only.
//
// The folder is the service's alone: a folder that exists must be empty or a
// folder of an earlier demo, and a lock keeps a second service out; stop()
// removes it.
class DemoService
{
public:
    struct Options
    {
        QString folder;
        QString fixturePath = DemoFixture::builtInPath();
        // Where kv_fakeportal and kv_demorelay are; kv_hostpeer is there or
        // in the build's tests folder beside it.
        QString programDir;
        // Asked between the steps of start(): true ends the start early.
        std::function<bool()> cancelled = [] { return false; };
    };

    explicit DemoService(Options options);
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Starts the parts in order; false with error() naming the part that did
    // not start, after what had started was stopped again.
    bool start();
    void stop();
    QString error() const { return m_error; }

    // The part that is no longer running, empty while all run (the XMPP
    // server and the demo device aside).
    QString endedPart() const;
    // The XMPP server may be stopped (to see the console go off line and
    // come back) and started again from the program and arguments the
    // description names: the same accounts on the same port, the rosters
    // empty. The rest serves on meanwhile.
    bool xmppServerEnded() const;
    // The demo device may be stopped (to see it go off line) and started
    // again from the program and arguments the description names; the
    // rest serves on without it.
    bool deviceEnded() const;

    // Ports, folders and the demo account, as one JSON object.
    QJsonObject description() const { return m_description; }
    // The environment the console runs in against this service.
    QProcessEnvironment consoleEnvironment() const;

    // The default folder: "korvinal-demo" in the user's cache folder.
    static QString defaultFolder();

private:
    bool fail(const QString& part, const QString& why);
    bool prepareFolder();
    bool startProsody();
    bool startTurn();
    // Starts a program and waits for its first line; its messages go to
    // `logFile` when one is named.
    bool startProgram(const QString& part, QProcess& process, const QString& program, const QStringList& arguments,
                      QByteArray& line, const QString& logFile = QString());
    bool startJsonProgram(const QString& part, QProcess& process, const QString& program,
                          const QStringList& arguments, QJsonObject& line);
    bool startRelay();
    bool startPortal();
    bool startScreen();
    bool startDevice();
    bool writeSharedFolder();
    bool writeConsoleSettings();
    QString path(const QString& name) const;

    Options m_options;
    DemoFixture m_fixture;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<ProsodyServer> m_prosody;
    std::unique_ptr<TurnServer> m_turn;
    QProcess m_relay;
    QProcess m_portal;
    DemoScreen m_screen;
    QProcess m_device;
    QStringList m_deviceArguments;
    QString m_xmppPassword;
    QString m_hostLinkToken;
    QString m_deviceJid;
    QJsonObject m_relayLine;
    QJsonObject m_portalLine;
    QJsonObject m_description;
    bool m_folderOurs = false;
    QString m_error;
};

} // namespace testsupport::demo
