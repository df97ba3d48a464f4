#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtGlobal>

namespace telemetry::internal {

// Base of everything that emits telemetry. Its id is its own address: unique
// among live providers and stable for the provider's life.
class LogProvider : public QObject
{
    Q_OBJECT
public:
    using _id = quint64;

    explicit LogProvider(QObject* parent = nullptr);

    static void registerMetaTypes();

    virtual _id getId() const;
    virtual void setOptions(const QJsonObject& options) = 0;

signals:
    void sendEvent(telemetry::internal::LogProvider::_id id, QJsonObject event);
    void sendOptions(telemetry::internal::LogProvider::_id id, QJsonObject options);
    void flushQueues();
};

// The operations every logger offers its callers.
class LoggerInterface : public LogProvider
{
    Q_OBJECT
public:
    using LogProvider::LogProvider;

    virtual void sendMessage(const QJsonObject& event) = 0;
    virtual QJsonValue eventField(const QString& name) = 0;
    virtual void setEventFields(const QJsonObject& fields) = 0;
    virtual void resetEventFields(std::initializer_list<QString> names) = 0;
};

} // namespace telemetry::internal
