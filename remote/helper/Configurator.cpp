/*
 * Lets other threads read the settings while they are being replaced: the proxy is an immutable
 * object swapped atomically, the port range source a function copied under a mutex.
 */
#include "remote/helper/Configurator.h"

#include "foundation/common/Singleton.h"

namespace remote::helper {

Configurator::Configurator()
    : m_networkProxy(std::make_shared<const QNetworkProxy>())
{
}

Configurator* Configurator::instance()
{
    return RMM::Singleton<Configurator>::instance();
}

void Configurator::setNetworkProxy(const QNetworkProxy& proxy)
{
    std::atomic_store(&m_networkProxy, std::shared_ptr<const QNetworkProxy>(std::make_shared<const QNetworkProxy>(proxy)));
}

QNetworkProxy Configurator::getNetworkProxy() const
{
    // The loaded pointer keeps the old proxy alive until it is copied, even if a new one is stored
    // meanwhile.
    return *std::atomic_load(&m_networkProxy);
}

Configurator::PortRange Configurator::takeoverUdpPortRange() const
{
    PortRangeSource source;
    {
        std::lock_guard<std::mutex> lock(m_portRangeMutex);
        source = m_portRange;
    }
    // Called outside the lock, so a source that is slow or sets a new source does not block on the
    // mutex.
    return source ? source() : PortRange(0, 0);
}

void Configurator::setTakeoverUdpPortRange(PortRangeSource source)
{
    std::lock_guard<std::mutex> lock(m_portRangeMutex);
    m_portRange = std::move(source);
}

} // namespace remote::helper
