#pragma once

#include <QNetworkProxy>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace remote::helper {

// The process-wide network settings of session-side work: the relay proxy,
// whether a failing proxy may be bypassed and for how long, and the source of
// the takeover UDP port range. Written on the GUI thread, read from any.
class Configurator : public QObject
{
    Q_OBJECT

public:
    using PortRange = std::pair<int, int>;
    using PortRangeSource = std::function<PortRange()>;

    static constexpr int kDefaultFallbackTimeoutMs = 300000;

    static Configurator* instance();

    void setNetworkProxy(const QNetworkProxy& proxy);
    QNetworkProxy getNetworkProxy() const;
    bool networkProxyFallback() const { return m_proxyFallback.load(); }
    void setNetworkProxyFallback(bool fallback) { m_proxyFallback.store(fallback); }
    int networkProxyFallbackTimeout() const { return m_proxyFallbackTimeout.load(); }
    void setNetworkProxyFallbackTimeout(int ms) { m_proxyFallbackTimeout.store(ms); }
    // (0, 0) while no source is set.
    PortRange takeoverUdpPortRange() const;
    void setTakeoverUdpPortRange(PortRangeSource source);

    Configurator();

private:
    std::shared_ptr<const QNetworkProxy> m_networkProxy;
    std::atomic_bool m_proxyFallback{false};
    std::atomic_int m_proxyFallbackTimeout{kDefaultFallbackTimeoutMs};
    PortRangeSource m_portRange;
    mutable std::mutex m_portRangeMutex;
};

} // namespace remote::helper
