#pragma once

namespace common::utility {

// Whether the application may monitor keyboard input (the system's Input
// Monitoring permission). On this platform input monitoring needs no
// permission: both answers are true unless a test says otherwise.
class AccessibilityChecker
{
public:
    static bool appHasAccessToMonitorInput();
    static bool appHasInputMonitorAccesibilityRecord();
    // Tests pretend that access is missing or was never asked for.
    static void overrideAnswers(bool access, bool record);
    static void clearOverride();
};

} // namespace common::utility
