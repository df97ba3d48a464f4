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
    // A folder that only this user can enter: XDG_RUNTIME_DIR when it is set
    // and is ours with mode 0700; otherwise a 0700 folder of our own under the
    // temporary folder, named with the user id. Empty when neither can be had
    // (for instance when another user already holds that name).
    static QString userRuntimeFolder();

    // The base name inside the user's runtime folder; the base name alone
    // when there is no runtime folder.
    static QString sessionScopedName(const QString& baseName);
};

} // namespace platform
