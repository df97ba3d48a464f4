#pragma once

#include "foundation/common/Initializer.h"
#include "foundation/telemetry/LogProvider.h"

#include <QMap>
#include <QMutex>

#include <atomic>

namespace telemetry::audit {

// The logger of audit records: stamps each record with a strictly
// increasing creation time and adds the search texts of its details.
class AuditLogger : public internal::LoggerInterface, public common::Initializer
{
    Q_OBJECT
public:
    static AuditLogger& instance();

    void initialize();

    void setOptions(const QJsonObject& options) override;
    void sendMessage(const QJsonObject& record) override;
    QJsonValue eventField(const QString& name) override;
    void setEventFields(const QJsonObject& fields) override;
    void resetEventFields(std::initializer_list<QString> names) override;
    void shutdown() override;

    bool isEnabled() const { return m_enabled.load(); }

    // The search text of an "extraInfo" object, of an "oldValue" or a
    // "newValue" object.
    static QString extraInfoSearchText(const QJsonObject& extraInfo);
    static QString valuesSearchText(const QJsonObject& values);

protected:
    AuditLogger() = default;

private:
    qint64 nextCreatedAt(qint64 now);

    std::atomic_bool m_enabled{true};
    QMap<QString, QJsonValue> m_fields;
    qint64 m_lastCreatedAt = 0;
    QMutex m_lock;
};

} // namespace telemetry::audit
