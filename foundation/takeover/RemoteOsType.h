#pragma once

#include <QtGlobal>

// The kind of operating system a remote device runs.
enum RemoteOsType : qint32 {
    Windows = 3,
    MacOs = 4,
};
