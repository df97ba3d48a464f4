#pragma once

#include "remote/signaling/AuthRemoteInterface.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace testsupport::hostpeer {

// The host program's stand-in for the authorisation service behind the two
// channel ends of a host's authenticator factory. Token validation answers
// {"sid", "auth-key": the configured job token}, so a console whose token is
// that job token proves it and any other fails. Approval answers, each
// `delayMs` after the request, `approvingAnswers` times {"status":
// "approving"}, then the configured outcome. GUI thread.
class HostAuthorisationService : public QObject
{
    Q_OBJECT

public:
    enum class Approval { Ok, ByUser, ByTimeout, Deny, DenyByTimeout };

    struct Settings
    {
        QString jobToken;
        Approval approval = Approval::Ok;
        int approvingAnswers = 0;
        int delayMs = 0;
    };

    explicit HostAuthorisationService(Settings settings, QObject* parent = nullptr);

    // The ends the factory's authenticators send on.
    remote::signaling::AuthRemoteInterface* validation() { return &m_validation; }
    remote::signaling::AuthRemoteInterface* approval() { return &m_approval; }

    // "ok", "by_user", "by_timeout", "deny" or "deny_by_timeout".
    static bool parseApproval(const QString& text, Approval& approval);

    int validationRequests() const { return m_validationRequests; }
    int approvalRequests() const { return m_approvalRequests; }

private:
    void onValidation(const QJsonObject& request);
    void onApproval(const QJsonObject& request);
    void answerLater(remote::signaling::AuthRemoteInterface* end, const QJsonObject& answer, int delayMs);

    Settings m_settings;
    remote::signaling::AuthRemoteInterface m_validation;
    remote::signaling::AuthRemoteInterface m_approval;
    int m_validationRequests = 0;
    int m_approvalRequests = 0;
};

} // namespace testsupport::hostpeer
