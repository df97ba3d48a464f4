/*
 * Answers the requests that reach the two channel ends from fixed settings and the request's own
 * sid. Each request arrives through an end's sigSendToHost signal, is counted, and is answered
 * through answerLater, which sends on the same end from a later turn of the event loop. Answers
 * therefore need a running event loop in this object's thread.
 */
#include "testsupport/hostpeer/HostAuthorisationService.h"

#include "remote/auth/Authenticator.h"
#include "remote/helper/SessionFieldReaders.h"
#include "remote/helper/SessionFields.h"
#include "remote/signaling/TokenFields.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace testsupport::hostpeer {

using remote::signaling::AuthRemoteInterface;
namespace signaling = remote::signaling;

HostAuthorisationService::HostAuthorisationService(Settings settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
    connect(&m_validation, &AuthRemoteInterface::sigSendToHost, this, &HostAuthorisationService::onValidation);
    connect(&m_approval, &AuthRemoteInterface::sigSendToHost, this, &HostAuthorisationService::onApproval);
}

// Compares exactly, case included, and leaves approval untouched when it returns false, so a
// caller's default survives an unknown text.
bool HostAuthorisationService::parseApproval(const QString& text, Approval& approval)
{
    static const std::pair<const char*, Approval> names[] = {
        {"ok", Approval::Ok},
        {"by_user", Approval::ByUser},
        {"by_timeout", Approval::ByTimeout},
        {"deny", Approval::Deny},
        {"deny_by_timeout", Approval::DenyByTimeout},
    };
    for (const auto& [name, value] : names) {
        if (text == QLatin1String(name)) {
            approval = value;
            return true;
        }
    }
    return false;
}

void HostAuthorisationService::answerLater(AuthRemoteInterface* end, const QJsonObject& answer, int delayMs)
{
    // The request handler returns before the answer goes out, even with a delay of 0. With this
    // object as the timer's context, the answer is cancelled if the service is destroyed first;
    // the QPointer covers an end that is gone by then.
    const QPointer<AuthRemoteInterface> target(end);
    QTimer::singleShot(delayMs, this, [target, answer] {
        if (target)
            target->sendToClient(answer);
    });
}

void HostAuthorisationService::onValidation(const QJsonObject& request)
{
    ++m_validationRequests;
    // The token is sent whatever the request holds; nothing is accepted or refused here.
    answerLater(&m_validation, QJsonObject{{remote::helper::SID_FIELD, remote::helper::getSid(request)},
                                           {remote::proto::Authenticator::kAuthKeyTag, m_settings.jobToken}},
                0);
}

void HostAuthorisationService::onApproval(const QJsonObject& request)
{
    ++m_approvalRequests;
    const QString sid = remote::helper::getSid(request);
    // Every answer gets the same delay, counted from the request: with approvingAnswers 2 and
    // delayMs 50, two pending answers and the outcome all fall due after 50 ms, not after 50, 100
    // and 150. The outcome is scheduled last.
    for (int i = 0; i < m_settings.approvingAnswers; ++i)
        answerLater(&m_approval, QJsonObject{{remote::helper::SID_FIELD, sid},
                                             {signaling::kApprovalStatusField, signaling::kApprovalPending}},
                    m_settings.delayMs);
    QJsonObject outcome{{remote::helper::SID_FIELD, sid}};
    switch (m_settings.approval) {
    case Approval::Ok:
        outcome.insert(signaling::kApprovalStatusField, signaling::kApprovalOk);
        break;
    case Approval::ByUser:
        outcome.insert(signaling::kApprovalStatusField, signaling::kApprovalOk);
        outcome.insert(signaling::kApprovalReasonField, signaling::kApprovalByUser);
        break;
    // Shares its reason with DenyByTimeout; only the status tells the two apart.
    case Approval::ByTimeout:
        outcome.insert(signaling::kApprovalStatusField, signaling::kApprovalOk);
        outcome.insert(signaling::kApprovalReasonField, signaling::kApprovalByTimeout);
        break;
    case Approval::Deny:
        outcome.insert(signaling::kApprovalStatusField, signaling::kApprovalDenied);
        break;
    case Approval::DenyByTimeout:
        outcome.insert(signaling::kApprovalStatusField, signaling::kApprovalDenied);
        outcome.insert(signaling::kApprovalReasonField, signaling::kApprovalByTimeout);
        break;
    }
    answerLater(&m_approval, outcome, m_settings.delayMs);
}

} // namespace testsupport::hostpeer
