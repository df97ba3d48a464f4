/*
 * Declares a logger that adds no fields of its own: setting or resetting event fields has no
 * effect, and eventField answers null for every name. The enabled flag is the only state declared
 * here.
 */
#pragma once

#include "foundation/common/Initializer.h"
#include "foundation/telemetry/LogProvider.h"

#include <atomic>

namespace telemetry::rmm {

// The logger of session statistics: events go out as given.
class RmmLogger : public internal::LoggerInterface, public common::Initializer
{
    Q_OBJECT
public:
    static RmmLogger& instance();

    void initialize(const QJsonObject& options);

    void setOptions(const QJsonObject& options) override;
    void sendMessage(const QJsonObject& event) override;
    QJsonValue eventField(const QString& name) override;
    void setEventFields(const QJsonObject& fields) override;
    void resetEventFields(std::initializer_list<QString> names) override;
    void shutdown() override;

    bool isEnabled() const { return m_enabled.load(); }

protected:
    RmmLogger() = default;

private:
    // Atomic, so sendMessage can check it while another thread shuts the logger down.
    std::atomic_bool m_enabled{true};
};

} // namespace telemetry::rmm
