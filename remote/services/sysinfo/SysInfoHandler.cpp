/*
 * Ties one session's system information content to a provider. Over a local provider, a peer's
 * command reaches onSystemInfo or onSystemMetrics, which starts a fetch whose callback builds the
 * reply. Over a remote one, the constructor links a transmitter, which the destructor unlinks
 * again.
 */
#include "remote/services/sysinfo/SysInfoHandler.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/sysinfo/SysInfoCommands.h"
#include "remote/services/sysinfo/SysInfoJson.h"
#include "remote/services/sysinfo/SysInfoTransmitter.h"

namespace remote::handler {

using namespace remote::sysinfo;

namespace {

// The reply {<name>: record}.
template <typename Record>
auto writeUnder(const QString& name)
{
    // The name is captured by value because the lambda runs after writeUnder has returned. The
    // writer's success flag is dropped, so the record is sent whatever it says.
    return [name](const Record& record) { return QJsonObject{{name, base::serialize<QJsonObject>(record).first}}; };
}

} // namespace

SysInfoHandler::SysInfoHandler(const std::shared_ptr<SysInfoProvider>& provider, proto::ClientType clientType)
    : ProviderDataHandler<SysInfoProvider>(provider, proto::REMOTE_INFO, clientType)
{
    if (m_provider->providerType() == SysInfoProvider::REMOTE) {
        m_transmitter = linkTransmitter<SysInfoTransmitter>();
    }
    using namespace std::placeholders;
    addServed(CMD_SYSINFO, proto::DESCRIPTION_LIST, std::bind(&SysInfoHandler::onSystemInfo, this, _1, _2));
    addServed(CMD_SYSINFO_METRICS, proto::DESCRIPTION_LIST, std::bind(&SysInfoHandler::onSystemMetrics, this, _1, _2));
}

SysInfoHandler::~SysInfoHandler()
{
    // Over a local provider m_transmitter was never set, so this passes null.
    unlinkTransmitter(m_transmitter.get());
}

void SysInfoHandler::onSystemInfo(const QJsonObject&, ReplyFunction reply)
{
    m_provider->fetchSystemInfo(answering<SystemInfoResult>(std::move(reply), writeUnder<SystemInfo>(CMD_SYSINFO)));
}

void SysInfoHandler::onSystemMetrics(const QJsonObject&, ReplyFunction reply)
{
    m_provider->fetchSystemMetrics(
        answering<SystemMetricsResult>(std::move(reply), writeUnder<SystemMetrics>(CMD_SYSINFO_METRICS)));
}

} // namespace remote::handler
