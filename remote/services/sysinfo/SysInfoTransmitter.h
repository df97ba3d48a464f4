#pragma once

#include "remote/handler/DataTransmitter.h"
#include "remote/services/sysinfo/SysInfoProvider.h"

namespace remote::handler {

// The sending end of the "remote-info" commands of one session: each call
// becomes one query to the peer, and the peer's answer the record and error
// of the callback; a part of the answer that is missing reads as the default
// record, a missing "error" as OK. Without a session to carry it a query is
// dropped and its callback never run. GUI thread only.
class SysInfoTransmitter : public DataTransmitter, public sysinfo::SysInfoProvider
{
public:
    SysInfoTransmitter() : sysinfo::SysInfoProvider(LOCAL) {}

    void fetchSystemInfo(sysinfo::SystemInfoCallback cb) override;
    void fetchSystemMetrics(sysinfo::SystemMetricsCallback cb) override;
};

} // namespace remote::handler
