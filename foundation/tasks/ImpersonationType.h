#pragma once

namespace remote::proto {

// The account under which a data service runs its work.
enum ImpersonationType : int {
    NoImpersonation = 0,
    LocalSystem = 1,  // "LocalSystem"
    LoggedInUser = 2, // "LoggedInUser"
};

} // namespace remote::proto
