#pragma once

#include <QtGlobal>

// Told of a download's progress; can cancel it.
class InetProgress
{
public:
    // Kind of transfer in onProgress.
    static constexpr int KIND_DOWNLOAD = 1;

    virtual ~InetProgress() = default;
    // Bytes received so far and the total the network layer expects (-1 when
    // unknown); false cancels the transfer.
    virtual bool onProgress(qint64 received, qint64 total, int kind) = 0;
};
