#pragma once

namespace common::utility {

// Whether the application may monitor keyboard input (the system's Input
// Monitoring permission). On this platform input monitoring needs no
// permission, as on systems before it existed: every answer is true unless a
// test says otherwise.
class AccessibilityChecker
{
public:
    // Asks for the permission; the answer is whether it is granted.
    static bool requestInputMonitoringAccess();
    static bool appHasAccessToMonitorInput();
    static bool appHasInputMonitorAccesibilityRecord();
    // Tests pretend that access is missing or was never asked for.
    static void overrideAnswers(bool access, bool record);
    static void clearOverride();
};

} // namespace common::utility
