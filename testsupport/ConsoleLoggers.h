#pragma once

// The console's audit and log-collector loggers with their sender thread,
// as the console starts them, posting to a loopback server: the audit
// logger takes its address from a sign-in's configuration, the collector
// posts to "/eventlogcollector/insert". Header only: it is built into the
// tests that link the foundation.

#include "foundation/environment/RemoteControlConfigurator.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/NetworkLogSender.h"
#include "testsupport/HttpTestServer.h"

#include <QJsonObject>

#include <memory>

namespace testsupport {

class ConsoleLoggers
{
public:
    static inline const QString AuditPath = QStringLiteral("/v1/add");
    static inline const QString CollectorPath = QStringLiteral("/eventlogcollector/insert");

    explicit ConsoleLoggers(const HttpTestServer& server)
        : m_sender(std::make_unique<telemetry::NetworkLogSender>())
    {
        using telemetry::audit::AuditLogger;
        using telemetry::mirvak::MirvakLogger;
        m_sender->registerProvider(AuditLogger::instance());
        m_sender->registerProvider(MirvakLogger::instance());
        AuditLogger::instance().initialize();
        MirvakLogger::instance().initialize(
            {"ORVANE", "Orvane Remote Control", "ZevoruRareziz", "1.0.0.1", "user", "host-1", ""},
            {{"enabled", true}, {"url", server.url(CollectorPath).toString()}, {"token", "collector-token"}});
        RemoteControlConfigurator::instance()->setOptionsReceiver(
            RemoteControlConfigurator::AUDIT_LOGGER,
            [](const QJsonObject& options) { AuditLogger::instance().setOptions(options); });
    }

    ~ConsoleLoggers()
    {
        RemoteControlConfigurator::instance()->setOptionsReceiver(RemoteControlConfigurator::AUDIT_LOGGER, {});
        telemetry::audit::AuditLogger::instance().shutdown();
        telemetry::mirvak::MirvakLogger::instance().shutdown();
        m_sender->shutdownAndWait();
    }

    ConsoleLoggers(const ConsoleLoggers&) = delete;
    ConsoleLoggers& operator=(const ConsoleLoggers&) = delete;

private:
    std::unique_ptr<telemetry::NetworkLogSender> m_sender;
};

} // namespace testsupport
