/*
 * Answers whether input may be monitored: yes, unless overrideAnswers() has stored other answers
 * in the atomics shared by the whole process.
 */
#include "platform/AccessibilityChecker.h"

#include <atomic>

namespace common::utility {

namespace {
std::atomic_bool gOverridden {false};
std::atomic_bool gAccess {true};
std::atomic_bool gRecord {true};
} // namespace

bool AccessibilityChecker::requestInputMonitoringAccess()
{
    return appHasAccessToMonitorInput();
}

bool AccessibilityChecker::appHasAccessToMonitorInput()
{
    return gOverridden ? gAccess.load() : true;
}

bool AccessibilityChecker::appHasInputMonitorAccesibilityRecord()
{
    return gOverridden ? gRecord.load() : true;
}

// The flag is set last, so a thread that sees it set also sees the new answers.
void AccessibilityChecker::overrideAnswers(bool access, bool record)
{
    gAccess = access;
    gRecord = record;
    gOverridden = true;
}

void AccessibilityChecker::clearOverride()
{
    gOverridden = false;
}

} // namespace common::utility
