#pragma once

#include <QtGlobal>

// Where the viewer stands in its conversation with the console.
enum class IpcState : qint32 {
    Idle = 0,
    Authenticating = 1,
    Authenticated = 2,
    Started = 3,
    CloseRequested = 4,
    Disconnected = 5,
};
