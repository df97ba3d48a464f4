#pragma once

#include <QEventLoop>

namespace qml {

// Event processing of the blocking waits: user input and socket notifications
// are held back, timers go on. X11ExcludeTimers is left out on Linux, where
// the event dispatchers honour it and a wait would never see a timer.
inline QEventLoop::ProcessEventsFlags pendingEventFlags()
{
    QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
#if !defined(Q_OS_LINUX)
    flags |= QEventLoop::X11ExcludeTimers;
#endif
    return flags;
}

inline QEventLoop::ProcessEventsFlags waitingEventFlags()
{
    return pendingEventFlags() | QEventLoop::WaitForMoreEvents;
}

// Waiting for a child process: its end and its output arrive through socket
// notifiers, so only user input is held back.
inline QEventLoop::ProcessEventsFlags processWaitingEventFlags()
{
    return QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents;
}

} // namespace qml
