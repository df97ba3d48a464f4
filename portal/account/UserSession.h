#pragma once

#include "portal/account/LoginRecord.h"

#include <QString>

namespace app {

// One sign-in of the user. While it runs, the audit posts carry the portal
// headers of the signed-in company and user, and every audit record the
// user's ids and a session id made for this sign-in (never the portal
// token). GUI thread.
class UserSession
{
public:
    explicit UserSession(const LoginRecord& record);

    // Sets the audit headers and fields; the first session after the
    // program was installed also announces the activation.
    void start();
    // Sends what the audit logger holds under this session's headers, then
    // resets the headers and fields and empties the audit address.
    void end();

    const QString& sessionId() const { return m_sessionId; }
    // The portal user's display name, else the account name.
    QString displayName() const;

private:
    LoginRecord m_record;
    QString m_sessionId;
};

} // namespace app
