#pragma once

#include <QObject>

namespace app::internal {

// What the account tells the rest of the console: a user signed in or out.
// sig_onUserLogin and sig_onUserLogout come after the change;
// sig_onUserLoggingOut comes before the session ends, while audit records
// still go out under its headers and user ids. GUI thread.
class AccountPublisher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void sig_onUserLogin();
    void sig_onUserLoggingOut();
    void sig_onUserLogout();
};

} // namespace app::internal
