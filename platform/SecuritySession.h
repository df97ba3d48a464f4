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
    // A folder that only this user can enter, the same for every process of
    // the user: XDG_RUNTIME_DIR when it is set and is ours with mode 0700;
    // otherwise a 0700 folder of our own under the temporary folder, named
    // with the user id; when another user holds that name, a 0700 folder in
    // the user's own cache folder, which no other user can create. Empty when
    // none can be had.
    static QString userRuntimeFolder();
    // Why userRuntimeFolder() came back empty, for the log.
    static QString runtimeFolderProblem();

    // The base name inside the user's runtime folder; empty (and a warning)
    // when there is none, never a name in a folder other users share.
    static QString sessionScopedName(const QString& baseName);
};

} // namespace platform
