#pragma once

#include <QMutex>
#include <QNetworkProxy>

#include <atomic>

namespace deviceinfo {

// The proxy and direct-fallback switch shared by a network factory and the
// managers it made, which read them from other threads. The generation
// counts proxy changes, so that a manager re-reads the proxy only after one.
struct NetworkRoute
{
    QNetworkProxy proxy() const
    {
        QMutexLocker lock(&mutex);
        return storedProxy;
    }
    void setProxy(const QNetworkProxy& value)
    {
        QMutexLocker lock(&mutex);
        storedProxy = value;
        generation.fetch_add(1);
    }

    // Switch in bit 32, timeout in the low 32 bits.
    static quint64 packFallback(bool enabled, int timeout)
    {
        return (quint64(enabled ? 1 : 0) << 32) | quint32(timeout);
    }

    mutable QMutex mutex;
    QNetworkProxy storedProxy{QNetworkProxy::NoProxy};
    std::atomic<quint64> generation{0};
    std::atomic<quint64> fallback{0};
};

} // namespace deviceinfo
