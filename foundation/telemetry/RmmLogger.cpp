/*
 * Passes session events to the sender unchanged and turns the logger's options into the address,
 * method and request headers the worker uses. setOptions and sendMessage only emit signals tagged
 * with getId(), so the logger must be registered with a sender for anything to be delivered.
 */
#include "foundation/telemetry/RmmLogger.h"

#include "foundation/telemetry/LoggerOptions.h"
#include "foundation/telemetry/TelemetryKeys.h"

namespace telemetry::rmm {

RmmLogger& RmmLogger::instance()
{
    static RmmLogger logger;
    return logger;
}

void RmmLogger::initialize(const QJsonObject& options)
{
    setInitialized(true);
    setOptions(options);
}

void RmmLogger::setOptions(const QJsonObject& options)
{
    internal::applyEnabled(options, m_enabled);
    QJsonObject header{{keys::ApiKeyHeader, options.value(keys::Token).toString()},
                       {keys::ContentTypeHeader, keys::JsonContentType}};
    const QJsonValue userAgent = options.value(keys::UserAgent);
    if (userAgent.isString())
        header.insert(keys::UserAgentHeader, userAgent);
    // Just these three options are forwarded, so other keys given here, such as resend_errors, do
    // not reach the worker.
    emit sendOptions(getId(), QJsonObject{{keys::Url, options.value(keys::Url).toString()},
                                          {keys::Method, options.value(keys::Method).toString()},
                                          {keys::RequestHeader, header}});
}

void RmmLogger::sendMessage(const QJsonObject& event)
{
    if (m_enabled.load())
        emit sendEvent(getId(), event);
}

QJsonValue RmmLogger::eventField(const QString&)
{
    return QJsonValue(QJsonValue::Null);
}

void RmmLogger::setEventFields(const QJsonObject&)
{
}

void RmmLogger::resetEventFields(std::initializer_list<QString>)
{
}

void RmmLogger::shutdown()
{
    // Flush first, then disable: events already handed over get a sending pass, and later
    // sendMessage calls are ignored.
    emit flushQueues();
    m_enabled.store(false);
    setInitialized(false);
}

} // namespace telemetry::rmm
