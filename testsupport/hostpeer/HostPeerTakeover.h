#pragma once

#include "remote/host/RemotingHost.h"
#include "signalling/hostprocess/RavuzeHostTransmitter.h"
#include "signalling/qad/QadPrintExtension.h"
#include "signalling/qad/QadSessionManager.h"
#include "testsupport/hostpeer/HostPeerGuards.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>

class QadXmppClientBase;

namespace testsupport::hostpeer {

// The host program's takeovers: brokered sessions (start_qad, action_qad)
// of the device's console on its XMPP client, approved by its authorisation
// service; with a host
// program path a RavuzeHostTransmitter as screen host; with a print folder
// print activation succeeds and each PDF then placed in the folder is
// offered to the console as a print file. GUI thread.
class HostPeerTakeover : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPrintPollMs = 200;

    HostPeerTakeover(const SenderRules& rules, remote::signaling::AuthRemoteInterface* approval,
                     const QString& printFolder, QObject* parent = nullptr);
    ~HostPeerTakeover() override;

    const std::shared_ptr<remote::qad::QadSessionManager>& manager() const { return m_manager; }
    // Joins the manager to the client's commands, results and file offers.
    void attach(QadXmppClientBase* client);
    // Starts the screen host for the connection point and hands it to `host`.
    void startScreenHost(const QString& program, const QadXmppClientPointInfo& point, remote::host::RemotingHost& host);
    // The contents a console may use, with printing when there is a folder.
    void offerPrinting();

private:
    void onPrintActivate(const QString& jid);
    void scanPrintFolder();

    std::shared_ptr<remote::qad::QadSessionManager> m_manager;
    std::shared_ptr<remote::qad::QadPrintExtension> m_print;
    std::shared_ptr<remote::host::RavuzeHostTransmitter> m_screenHost;
    QString m_printFolder;
    QString m_printJid;
    QSet<QString> m_printSeen;
    QTimer m_printPoll;
};

} // namespace testsupport::hostpeer
