#pragma once

#include "signalling/jid/QadXmppClientPointInfo.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QXmppClient.h>

#include <memory>

class WebRtcExtention;
class WebRtcHelper;

namespace testsupport::hostpeer {

class ScreenRelay;

// The host program's screen: the agent role of the viewer's rtc code on a
// second connection of the device's account, at the resource a viewer link
// names ("windows"). Every data channel a viewer opens is bridged to one VNC
// server on this machine, whatever server the viewer's "star" names; to a
// server with a password through a relay that answers it (ScreenRelay). A
// viewer is let in only when its JID carries the device's job token
// ("lumoviewer-<token>.<company>" of this server). GUI thread; the driver
// runs on a thread of its own.
class HostPeerScreen : public QObject
{
    Q_OBJECT

public:
    // `target`: "address:port" of the VNC server, on loopback.
    HostPeerScreen(const QString& target, const QString& jobToken, QObject* parent = nullptr);
    ~HostPeerScreen() override;

    // The resource viewer links name for the device's agent.
    static QString resource();
    // Checks `target`: a loopback address and a port.
    static bool isTarget(const QString& target);

    // Peer connections gather relayed candidates alone, from the TURN
    // servers the viewer's "cred" names: every session goes through the
    // relay. Call before start().
    void setRelayOnly(bool relayOnly) { m_relayOnly = relayOnly; }
    // The VNC server's password; none by default. Call before start().
    void setServerPassword(const QByteArray& password) { m_serverPassword = password; }

    // Signs in as `point`'s account at resource(); sigReady once on line.
    bool start(QadXmppClientPointInfo point, QString& error);
    void stop();

signals:
    void sigReady();
    void sigFailed(QString error);

private:
    bool restrictToRelay(QString& error);
    bool admitsViewer(const QString& from) const;
    void letIn(const QString& from);

    class Gate;
    QString m_target;
    QByteArray m_serverPassword;
    std::unique_ptr<ScreenRelay> m_relay;
    QString m_jobToken;
    QString m_domain;
    QXmppClient m_client;
    WebRtcHelper* m_driver = nullptr;
    WebRtcExtention* m_extension = nullptr;
    QSet<QString> m_viewers;
    bool m_ready = false;
    bool m_relayOnly = false;
};

} // namespace testsupport::hostpeer
