#pragma once

namespace remote::proto {

// The account under which a data service runs its work. One definition for
// the task framework and the session protocol, with the names of both.
enum ImpersonationType : int {
    IMPERSONATION_NONE = 0,
    IMPERSONATION_SYSTEM = 1, // "LocalSystem"
    IMPERSONATION_USER = 2,   // "LoggedInUser"
    NoImpersonation = IMPERSONATION_NONE,
    LocalSystem = IMPERSONATION_SYSTEM,
    LoggedInUser = IMPERSONATION_USER,
};

} // namespace remote::proto
