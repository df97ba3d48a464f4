#pragma once

#include "foundation/common/Initializer.h"
#include "portal/account/AccountPublisher.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace app {

class UserSession;

// The console's account: whether a user is signed in, the stored login and
// the user session. The QML sign-in stores the login record; the account
// reads it when the QML code reports the sign-in. GUI thread.
class UserAccount : public internal::AccountPublisher, public common::Initializer
{
    Q_OBJECT
public:
    explicit UserAccount(QObject* parent);
    ~UserAccount() override;

    // At start: a stored record is kept only when it is a remembered
    // sign-in (logged in with automatic login on).
    void init();
    // Ends the session as a logout does, but keeps the record and then
    // applies init's rule: a remembered sign-in survives quitting and the
    // restart into another language, any other is wiped.
    void shutdown() override;

    bool isLoggedIn() const { return m_session != nullptr; }

    // The stored record's company subdomain; empty without one.
    QString activeCompany() const;
    // The portal domain of the current environment and location.
    QString activeDomain() const;
    // The signed-in user's display name; empty when nobody is signed in.
    QString displayUserName() const;

    // Imports the environment the QML code chose ({"locationName", …,
    // "configuration"}), reads the stored record, starts the user session
    // and emits sig_onUserLogin.
    void logIn(const QJsonObject& environment);
    // Emits sig_onUserLoggingOut, ends the session, drops the stored record
    // and emits sig_onUserLogout.
    void logOut();

private:
    // True when a session was running.
    bool endSession();
    void keepOnlyRememberedRecord();

    std::unique_ptr<UserSession> m_session;
};

} // namespace app
