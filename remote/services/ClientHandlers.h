#pragma once

namespace remote::services {

// Enters the console's handlers of "remote-info" (a SysInfoHandler over a
// RemoteSysInfoProvider), "remote-process" (a ProcessInfoHandler over a
// RemoteProcessInfoProvider), "remote-service" (a ServiceInfoHandler over a
// RemoteServiceInfoProvider) and "remote-syslog" (a SysLogHandler over a
// RemoteSysLogProvider) in the data connections' content table. Rows
// registered earlier keep precedence; calling it again changes nothing.
void registerClientHandlers();

} // namespace remote::services
