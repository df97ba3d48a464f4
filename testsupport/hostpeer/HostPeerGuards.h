#pragma once

#include "remote/proto/RemoteSessionManager.h"
#include "signalling/jid/QadXmppClientPointInfo.h"
#include "signalling/qad/QadSessionManager.h"

#include <QString>

namespace testsupport::hostpeer {

// Whom the host program listens to. Sessions come only from its own XMPP
// domain; brokered takeovers carry no proof of their own, so they come only
// from the console's account for the device's company, the one account
// through which a console reaches that company's devices.
class SenderRules
{
public:
    explicit SenderRules(const QadXmppClientPointInfo& device);

    bool isOfDomain(const QString& jid) const;
    bool isConsole(const QString& jid) const;
    const QString& console() const { return m_console; }

private:
    QString m_domain;
    QString m_console;
};

// A host-role session manager that turns away sessions from other XMPP
// domains before any authenticator sees them.
class DomainGuardedManager : public remote::proto::RemoteSessionManager
{
    Q_OBJECT

public:
    explicit DomainGuardedManager(const SenderRules& rules);

    void onIncomingRequest(remote::signaling::IqRequest::_ptr request) override;

private:
    SenderRules m_rules;
};

// The brokered-takeover manager behind the same rules: start_qad from
// anyone but the console is denied and its action_qad refused before any
// acceptor or approval sees them; results from anyone else are dropped.
class ConsoleGuardedQadManager : public remote::qad::QadSessionManager
{
    Q_OBJECT

public:
    ConsoleGuardedQadManager(const SenderRules& rules, remote::signaling::AuthRemoteInterface* approval);

    void onQadCommandReceived(QadCommandIq iq) override;
    void onQadResponseReceived(QadCommandIq iq) override;

private:
    bool admits(const QadCommandIq& iq) const;

    SenderRules m_rules;
};

} // namespace testsupport::hostpeer
