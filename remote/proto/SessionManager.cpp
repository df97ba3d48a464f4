/*
 * Keeps the content sets in a map by client type, where storing a set replaces the type's earlier
 * one.
 */
#include "remote/proto/SessionManager.h"

#include "remote/proto/RemoteConfig.h"

namespace remote::proto {

std::shared_ptr<RemoteConfig> SessionManager::config(ClientType clientType)
{
    return m_configs[clientType];
}

void SessionManager::setConfig(ClientType clientType, std::shared_ptr<RemoteConfig> config)
{
    m_configs.insert(clientType, std::move(config));
}

} // namespace remote::proto
