#pragma once

#include <QObject>

namespace app::internal {

// What the account tells the rest of the console: a user signed in or out.
// Both signals come after the change, on the GUI thread.
class AccountPublisher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void sig_onUserLogin();
    void sig_onUserLogout();
};

} // namespace app::internal
