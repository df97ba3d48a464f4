#pragma once

#include "remote/host/RemotingHost.h"
#include "signalling/client/QadXmppClientBase.h"
#include "testsupport/hostpeer/HostAuthorisationService.h"
#include "testsupport/hostpeer/HostPeerGuards.h"
#include "testsupport/hostpeer/HostPeerOptions.h"
#include "testsupport/hostpeer/HostPeerScreen.h"
#include "testsupport/hostpeer/HostPeerTakeover.h"

#include <QObject>

#include <memory>

class QadXmppHostCommandReceiverHandler;

namespace testsupport::hostpeer {

// The device side of the host program's XMPP link: it answers check_point
// probes and takes the host's commands.
class HostPeerClient : public QadXmppClientBase
{
    Q_OBJECT

public:
    explicit HostPeerClient(QObject* parent = nullptr);
    ~HostPeerClient() override;

protected:
    void onQadCommand(QadCommandIq iq) override;

private:
    std::shared_ptr<QadXmppHostCommandReceiverHandler> m_hostCommands;
};

// The whole host program: signs in as a device, serves remote sessions with
// the host role over the options' providers and limits, serves brokered
// takeovers of the device's console (and, with a screen-host program,
// takeovers), lets viewers
// reach a VNC server with a screen, and ends every session with END_SESSION
// on stop(). Ready once the device, and its screen if any, are on line.
class HostPeer : public QObject
{
    Q_OBJECT

public:
    explicit HostPeer(HostPeerOptions options, QObject* parent = nullptr);
    ~HostPeer() override;

    // Signs in; sigReady follows once the device is on line.
    bool start(QString& error);
    void stop();

    QString fullJid() const;
    remote::host::RemotingHost& host() { return *m_host; }

signals:
    void sigReady(QString fullJid);
    void sigFailed(QString error);

private:
    HostPeerOptions m_options;
    HostAuthorisationService m_service;
    std::unique_ptr<HostPeerClient> m_client;
    std::shared_ptr<DomainGuardedManager> m_manager;
    std::unique_ptr<HostPeerTakeover> m_takeover;
    std::unique_ptr<remote::host::RemotingHost> m_host;
    std::unique_ptr<HostPeerScreen> m_screen;
    bool m_deviceReady = false;
    bool m_screenReady = false;
    bool m_ready = false;

    void reportIfReady();
};

// The host's providers from the options: the shared folder, the kill
// allow-list and the service backend.
std::shared_ptr<remote::host::HostProviders> providersFrom(const HostPeerOptions& options);

} // namespace testsupport::hostpeer
