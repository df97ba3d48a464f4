/*
 * Offers a logger through instance() that accepts an event either as a level with a name and
 * category or as a ready JSON object. initialize() takes the sender's identity together with the
 * options, while setData() and setOptions() take one of them alone. The two sendLevel overloads
 * mirror the two forms of the level methods. Identity, event fields, the enabled flag and the
 * counter live in the instance, so its callers share them.
 */
#pragma once

#include "foundation/common/Initializer.h"
#include "foundation/telemetry/LogProvider.h"

#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>

namespace telemetry::mirvak {

// The logger of the log collector: wraps each event in the collector's
// envelope with the sender's identity and a process-wide sequence number.
class MirvakLogger : public internal::LoggerInterface, public common::Initializer
{
    Q_OBJECT
public:
    // The members are plain strings that start out empty, so a part the caller leaves unset reads
    // as an empty string.
    struct MirvakData
    {
        QString vendor;
        QString productName;
        QString applicationName;
        QString version;
        QString userName;
        QString host;
        QString externalId;
    };

    static MirvakLogger& instance();

    void initialize(const MirvakData& data, const QJsonObject& options);
    void setData(const MirvakData& data);

    void setOptions(const QJsonObject& options) override;
    void sendMessage(const QJsonObject& event) override;
    QJsonValue eventField(const QString& name) override;
    void setEventFields(const QJsonObject& fields) override;
    void resetEventFields(std::initializer_list<QString> names) override;
    void shutdown() override;

    void sendRawMessage(const QJsonObject& object);
    void applyEventFields(QJsonObject& event);
    QJsonObject serializeEvent(const QJsonObject& event);

    void debug(const QString& name, const QString& category);
    void info(const QString& name, const QString& category);
    void warning(const QString& name, const QString& category);
    void error(const QString& name, const QString& category);
    void critical(const QString& name, const QString& category);
    void debug(const QJsonObject& event);
    void info(const QJsonObject& event);
    void warning(const QJsonObject& event);
    void error(const QJsonObject& event);
    void critical(const QJsonObject& event);

    // Reads the atomic flag without taking m_lock, so the answer may be out of date by the time
    // the caller acts on it.
    bool isEnabled() const { return m_enabled.load(); }

protected:
    MirvakLogger() = default;

private:
    void sendLevel(const QString& level, const QString& name, const QString& category);
    void sendLevel(const QString& level, const QJsonObject& event);

    // Starts true, so isEnabled() reports true until something clears the flag.
    std::atomic_bool m_enabled{true};
    MirvakData m_data;
    QMap<QString, QJsonValue> m_fields;
    std::atomic<qint64> m_priority{0};
    QMutex m_lock;
};

} // namespace telemetry::mirvak
