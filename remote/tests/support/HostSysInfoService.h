#pragma once

#include "remote/handler/SessionDataDispatcher.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/sysinfo/SysInfoHandler.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/FakeHost.h"

#include <memory>

namespace testsupport {

// The device side of "remote-info" for tests: the real command handler over a
// ScriptedSysInfoProvider, whose answers a test sets and changes between
// polls, behind a host-side data dispatcher fed by FakeHost. Commands it does
// not know go on to the hook FakeHost had before (a HostFileService, say), so
// one peer can serve files and system information; that hook is put back when
// this object goes, which must be before the one that set it. GUI thread.
class HostSysInfoService
{
public:
    explicit HostSysInfoService(FakeHost& host, remote::proto::ClientType consoleType = remote::proto::CLIENT_KORVINAL);
    ~HostSysInfoService();

    HostSysInfoService(const HostSysInfoService&) = delete;
    HostSysInfoService& operator=(const HostSysInfoService&) = delete;

    // What the next "system-info" and "sysinfo-metrics" answer.
    void setSystemInfo(const remote::sysinfo::SystemInfo& info, const remote::base::Error& error = {});
    void setMetrics(const remote::sysinfo::SystemMetrics& metrics, const remote::base::Error& error = {});

    ScriptedSysInfoProvider& provider() { return *m_provider; }
    // The commands of "remote-info" served so far.
    int served() const { return m_served; }

private:
    FakeHost& m_host;
    FakeHost::DataHook m_next;
    std::shared_ptr<remote::handler::SessionDataDispatcher> m_dispatcher;
    std::shared_ptr<ScriptedSysInfoProvider> m_provider;
    std::shared_ptr<remote::handler::SysInfoHandler> m_handler;
    int m_served = 0;
};

} // namespace testsupport
