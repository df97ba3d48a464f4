#pragma once

#include "foundation/common/Callback.h"
#include "foundation/common/DeclarePtr.h"
#include "remote/base/Provider.h"
#include "remote/base/Result.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/sysinfo/SysInfoRecords.h"

#include <memory>
#include <utility>

namespace remote::sysinfo {

using SystemInfoResult = std::pair<SystemInfo, base::Error>;
using SystemMetricsResult = std::pair<SystemMetrics, base::Error>;
using SystemInfoCallback = std::shared_ptr<common::Callback<SystemInfoResult>>;
using SystemMetricsCallback = std::shared_ptr<common::Callback<SystemMetricsResult>>;

// The system information contract, for this machine (LocalSysInfoProvider),
// a device (RemoteSysInfoProvider) and the session's sending end
// (handler::SysInfoTransmitter). Every operation returns at once and runs its
// callback at most once, later, on the calling thread; a call that can no
// longer be answered releases the callback unrun. Always owned by a shared
// pointer.
class SysInfoProvider : public base::Provider<SysInfoProvider>,
                        public common::DeclarePtr<SysInfoProvider>,
                        public std::enable_shared_from_this<SysInfoProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_SYSTEM_INFO;

    explicit SysInfoProvider(ProviderType type) : base::Provider<SysInfoProvider>(type) {}

    virtual void fetchSystemInfo(SystemInfoCallback cb) = 0;
    virtual void fetchSystemMetrics(SystemMetricsCallback cb) = 0;
};

} // namespace remote::sysinfo
