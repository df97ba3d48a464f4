#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Stand-in for the system key chain: small secrets kept per service and
// account, apart from the program's settings, readable only by the user.
class SecretStore
{
public:
    // The secret, or an empty array when there is none.
    static QByteArray read(const QString& service, const QString& account);
    static bool write(const QString& service, const QString& account, const QByteArray& secret);
    static bool remove(const QString& service, const QString& account);
};

} // namespace platform
