#pragma once

#include <QString>

namespace platform {

// Stand-in for the system's security session: the local socket name that a
// console and its viewers in one login session share and that other login
// sessions do not reach. The system form appends "-" and the session id to
// the base name; here the socket lies in the user's runtime folder, which
// only its owner can enter.
class SecuritySession
{
public:
    // The base name alone when there is no runtime folder.
    static QString sessionScopedName(const QString& baseName);
};

} // namespace platform
