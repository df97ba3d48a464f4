#pragma once

#include <QString>

namespace remote::qad {

// "user / PC7" from a user and a host "pc7.corp.local": the first label of
// the host in upper case.
inline QString sessionUserText(const QString& user, const QString& host)
{
    return QStringLiteral("%1 / %2").arg(user, host.section(QLatin1Char('.'), 0, 0).toUpper());
}

} // namespace remote::qad
