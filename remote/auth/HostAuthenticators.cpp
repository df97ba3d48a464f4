/*
 * Decides on the host whether a peer is let in: an inner authenticator checks the peer's message,
 * then the approval channel is asked about the session. ProcessMessage() stores the completion and
 * picks the step from the inner state. The outcome returns through updateState() or
 * onValidateComplete(), which set m_state and release the completion on a later event loop turn.
 * GetNextMessage() then yields a waiting notice or, once approved, the final reply, and handing
 * that out moves the state to ACCEPTED.
 */
#include "remote/auth/HostAuthenticators.h"

#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/helper/SessionFieldReaders.h"
#include "remote/proto/Session.h"
#include "remote/signaling/TokenFields.h"

#include <QtDebug>

namespace remote::proto {

using namespace remote::signaling;

// ---- the two steps ------------------------------------------------------------

ApprovingAuthenticator::ApprovingAuthenticator(std::unique_ptr<Authenticator> inner, AuthRemoteInterface* approval,
                                               const QJsonObject& data, bool reasonOnApproval)
    : AuthenticatorBase(approval, data)
    , m_hostData(data)
    , m_inner(std::move(inner))
    , m_reasonOnApproval(reasonOnApproval)
{
    // The host listens first, unlike the MESSAGE_READY default of the base class.
    m_state = WAITING_MESSAGE;
    // Both steps match their answers by the same session.
    if (m_inner)
        m_inner->setData(data);
}

ApprovingAuthenticator::~ApprovingAuthenticator() = default;

bool ApprovingAuthenticator::started() const
{
    return m_inner ? m_inner->state() == ACCEPTED : AuthenticatorBase::started();
}

QString ApprovingAuthenticator::authKey() const
{
    return m_inner ? m_inner->authKey() : AuthenticatorBase::authKey();
}

void ApprovingAuthenticator::setData(const QJsonObject& data)
{
    // This m_hostData is the JSON session data, not the QString of the same name in
    // AuthenticatorBase.
    m_hostData = data;
    if (m_inner)
        m_inner->setData(data);
}

void ApprovingAuthenticator::updateState()
{
    // The inner outcome is not final. A ready reply is fetched now but held in m_nextMessage until
    // approval, and an inner ACCEPTED becomes PROCESSING_MESSAGE because the approval is still to
    // come.
    m_state = m_inner->state();
    if (m_state == REJECTED)
        m_rejectionReason = m_inner->rejection_reason();
    else if (m_state == MESSAGE_READY)
        m_nextMessage = m_inner->GetNextMessage();
    else if (m_state == ACCEPTED)
        m_state = PROCESSING_MESSAGE;
    completeLater();
}

void ApprovingAuthenticator::requestApproval()
{
    // Listens before sending, so that a quick answer is not missed. Without a channel both calls
    // do nothing and the state stays as it is.
    registerObserver([this](const QJsonObject& answer) { onValidateComplete(answer); });
    sendToHost(m_hostData);
}

void ApprovingAuthenticator::onValidateComplete(const QJsonObject& answer)
{
    const QString sid = helper::getSid(answer);
    // The channel may carry answers for other sessions. One without an id is ignored even if this
    // session has none either.
    if (sid.isEmpty() || sid != helper::getSid(m_hostData))
        return;
    const QString status = answer.value(kApprovalStatusField).toString();
    const QString reason = answer.value(kApprovalReasonField).toString();
    // Still undecided, so the observer and the completion stay in place for the next answer.
    if (status == kApprovalPending)
        return;
    if (status == kApprovalOk) {
        m_state = MESSAGE_READY;
        m_approved = true;
        if (m_reasonOnApproval) {
            // An unknown or missing reason counts as ByRule.
            m_acceptingReason = reason == kApprovalByUser      ? Session::ByUser
                                : reason == kApprovalByTimeout ? Session::ByTimeout
                                                               : Session::ByRule;
        }
    } else {
        // Any status other than pending or ok refuses the peer, with 5 after a timeout and 4
        // otherwise.
        m_rejectionReason = reason == kApprovalByTimeout ? 5 : 4;
        m_state = REJECTED;
    }
    unregisterObserver();
    completeLater();
}

void ApprovingAuthenticator::reject(int reason)
{
    m_state = REJECTED;
    m_rejectionReason = reason;
    completeLater();
}

void ApprovingAuthenticator::completeLater()
{
    // Deferred so that the completion runs after ProcessMessage() has returned, even for an
    // immediate reject(). A moved-from std::function has unspecified content, so m_done is cleared
    // explicitly to keep the completion from running twice.
    if (m_done)
        runDelayed(std::move(m_done));
    m_done = nullptr;
}

QJsonObject ApprovingAuthenticator::takeNextMessage()
{
    QJsonObject message;
    // The swap empties m_nextMessage, so the held reply is handed out once.
    std::swap(message, m_nextMessage);
    return message;
}

// ---- the console's host -------------------------------------------------------

const QString VeskHostAuthenticator::kOneStepMethod = QStringLiteral("onestep_secret_dummy");

VeskHostAuthenticator::VeskHostAuthenticator(std::unique_ptr<Authenticator> inner, AuthRemoteInterface* approval,
                                             const QJsonObject& data, bool oneStepAllowed)
    : ApprovingAuthenticator(std::move(inner), approval, data, true)
    , m_oneStepAllowed(oneStepAllowed)
{
}

void VeskHostAuthenticator::ProcessMessage(const QJsonObject& message, Completion completion)
{
    qDebug().noquote() << "VeskHostAuthenticator: in=" + toLogString(message);
    m_state = PROCESSING_MESSAGE;
    m_done = std::move(completion);
    // Any other method name, or none at all, means one-step.
    const Method method = getField(message, kAuthMethodTag) == VeskClientAuthenticator::kAuthMethod ? METHOD_TWO_STEP : METHOD_ONE_STEP;
    // The chosen method sticks: after a two-step start, a message without auth-method counts as
    // one-step and is rejected with 3.
    if (m_method != METHOD_NONE && m_method != method) {
        reject(3);
        return;
    }
    if (method == METHOD_ONE_STEP) {
        if (!m_oneStepAllowed) {
            qDebug("VeskHostAuthenticator: one-step authentication is not allowed");
            reject(3);
            return;
        }
        m_method = METHOD_ONE_STEP;
        requestApproval();
        return;
    }
    if (!m_inner) {
        reject(3);
        return;
    }
    m_method = METHOD_TWO_STEP;
    // While the inner step waits, the message goes to it; after that, the peer's next message
    // triggers the approval request.
    if (m_inner->state() == WAITING_MESSAGE)
        m_inner->ProcessMessage(message, [this] { updateState(); });
    else
        requestApproval();
}

const QString& VeskHostAuthenticator::methodName() const
{
    return m_method == METHOD_TWO_STEP ? VeskClientAuthenticator::kAuthMethod : kOneStepMethod;
}

QJsonObject VeskHostAuthenticator::GetNextMessage()
{
    QJsonObject message;
    if (m_approved) {
        // Empty on the one-step path, where the inner step has prepared no reply.
        message = takeNextMessage();
        setField(message, kAuthMethodTag, methodName());
        message.insert(kAcceptingReason, m_acceptingReason);
        m_state = ACCEPTED;
    } else {
        setField(message, kUserInfoTag, VeskClientAuthenticator::kAwaitingApproval);
        setField(message, kAuthMethodTag, methodName());
        m_state = WAITING_MESSAGE;
    }
    qDebug().noquote() << "VeskHostAuthenticator: out=" + toLogString(message);
    return message;
}

void VeskHostAuthenticator::resetAuthenticator()
{
    AuthenticatorBase::resetAuthenticator();
    m_approved = false;
    m_state = WAITING_MESSAGE;
    // Lets the peer choose its method afresh.
    m_method = METHOD_NONE;
    m_nextMessage = QJsonObject();
    unregisterObserver();
    if (m_inner)
        m_inner->resetAuthenticator();
}

// ---- the password client's host -----------------------------------------------

const QString AccessHostAuthenticator::kWaitApproving = QStringLiteral("wait approving");

// The false keeps the accepting reason at 0, as this exchange does not report one.
AccessHostAuthenticator::AccessHostAuthenticator(std::unique_ptr<Authenticator> inner, AuthRemoteInterface* approval,
                                                 const QJsonObject& data)
    : ApprovingAuthenticator(std::move(inner), approval, data, false)
{
}

void AccessHostAuthenticator::ProcessMessage(const QJsonObject& message, Completion completion)
{
    qDebug().noquote() << "AccessHostAuthenticator: in=" + toLogString(message);
    m_state = PROCESSING_MESSAGE;
    m_done = std::move(completion);
    // There is no method to choose here, and without an inner step the peer is refused.
    if (!m_inner)
        reject(3);
    else if (m_inner->state() == WAITING_MESSAGE)
        m_inner->ProcessMessage(message, [this] { updateState(); });
    else
        requestApproval();
}

QJsonObject AccessHostAuthenticator::GetNextMessage()
{
    QJsonObject message;
    if (m_approved) {
        // Sent just as the inner step prepared it, with no method or reason added.
        message = takeNextMessage();
        m_state = ACCEPTED;
    } else {
        setField(message, kUserInfoTag, kWaitApproving);
        m_state = WAITING_MESSAGE;
    }
    qDebug().noquote() << "AccessHostAuthenticator: out=" + toLogString(message);
    return message;
}

} // namespace remote::proto
