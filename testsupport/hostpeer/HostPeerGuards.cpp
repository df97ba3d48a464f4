/*
 * Filters incoming signalling by sender before the base managers act on it. SenderRules takes the
 * allowed domain and the console's JID from the device's own connection point, and each manager
 * keeps its own copy. Session requests need only the right domain; takeover commands and responses
 * must come from the console.
 */
#include "testsupport/hostpeer/HostPeerGuards.h"

#include "foundation/common/BareJid.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QXmppUtils.h>

namespace testsupport::hostpeer {

using namespace remote;

// ---- the rules ----------------------------------------------------------------

SenderRules::SenderRules(const QadXmppClientPointInfo& device)
    : m_domain(device.domain)
    , m_console(QadXmppConnectionInfo::getHUXCompanyObserverBareJid(device))
{
}

bool SenderRules::isOfDomain(const QString& jid) const
{
    // Without the empty check, a device with no domain would match a sender whose JID has none
    // either. The whole domain must match: sub.chat.test is refused for chat.test.
    return !m_domain.isEmpty() && QXmppUtils::jidToDomain(jid).compare(m_domain, Qt::CaseInsensitive) == 0;
}

bool SenderRules::isConsole(const QString& jid) const
{
    return isOfDomain(jid) && common::sameBareJid(jid, m_console);
}

// ---- remote sessions ------------------------------------------------------------

DomainGuardedManager::DomainGuardedManager(const SenderRules& rules)
    : RemoteSessionManager(ROLE_HOST)
    , m_rules(rules)
{
}

void DomainGuardedManager::onIncomingRequest(signaling::IqRequest::_ptr request)
{
    // A null request is left to the base class. A refused one gets a reply only if it carries a
    // message; otherwise the warning is all that happens.
    if (request && !m_rules.isOfDomain(request->from())) {
        qWarning("Session request from %s refused: not of this server", qPrintable(request->from()));
        if (request->message)
            sendReply(request, signaling::XmppIqRequest::REQUEST_WRONG_PEER);
        return;
    }
    RemoteSessionManager::onIncomingRequest(std::move(request));
}

// ---- brokered takeovers -----------------------------------------------------------

ConsoleGuardedQadManager::ConsoleGuardedQadManager(const SenderRules& rules,
                                                   signaling::AuthRemoteInterface* approval)
    : QadSessionManager(ROLE_HOST, approval)
    , m_rules(rules)
{
}

bool ConsoleGuardedQadManager::admits(const QadCommandIq& iq) const
{
    return m_rules.isConsole(iq.from());
}

void ConsoleGuardedQadManager::onQadCommandReceived(QadCommandIq iq)
{
    if (admits(iq)) {
        QadSessionManager::onQadCommandReceived(std::move(iq));
        return;
    }
    // Only start_qad and action_qad are answered, the first as denied and the second as an error;
    // any other command from a stranger is dropped without a log entry or reply.
    const bool start = iq.command() == QadCommandIq::CMD_START_QAD;
    if (!start && iq.command() != QadCommandIq::CMD_ACTION_QAD)
        return;
    qWarning("Takeover command %s from %s refused: not this device's console", qPrintable(iq.command()),
             qPrintable(iq.from()));
    sendQadResponse(start ? QadCommandNames::QAD_STATUS_DENIED : QadCommandNames::QAD_STATUS_ERROR, iq,
                    commandBodyToJson(iq));
}

void ConsoleGuardedQadManager::onQadResponseReceived(QadCommandIq iq)
{
    // A stranger's response is dropped silently, since a response awaits no answer.
    if (admits(iq))
        QadSessionManager::onQadResponseReceived(std::move(iq));
}

} // namespace testsupport::hostpeer
