#pragma once

#include <QtGlobal>

namespace platform {

// Stand-in for the system's security session query: the id of the login
// session the caller runs in, shared by every process of that session.
class SecuritySession
{
public:
    // False when the session cannot be determined.
    static bool currentSessionId(quint32& id);
};

} // namespace platform
