#pragma once

// The takeover variant a takeover job starts; numbered like the takeover
// actions of the QML portal client, 0 being the default variant.
enum class TakeoverType : int {
    Default = 0,
    QadOnProtoQad = 1,
    VncOnProtoQad = 2,
    QadOnProtoRemote = 3,
    VncOnProtoRemote = 4,
};
