/*
 * Builds telemetry events from three layers, wraps them in an envelope and emits them through
 * sendEvent. The level methods go through sendLevel() to sendMessage(), which has
 * applyEventFields() complete the event and serializeEvent() wrap it; sendRawMessage() bypasses
 * both. Product data, shared fields and the running priority number are used under m_lock, while
 * the enabled switch is atomic. Options travel separately through sendOptions, with the request
 * header added.
 */
#include "foundation/telemetry/MirvakLogger.h"

#include "foundation/telemetry/LoggerOptions.h"
#include "foundation/telemetry/TelemetryKeys.h"

#include <QDateTime>
#include <QSysInfo>

namespace telemetry::mirvak {

namespace {

// Read from the system's release file: once, not for every event.
QString osName()
{
    static const QString name = QSysInfo::prettyProductName();
    return name;
}

} // namespace

MirvakLogger& MirvakLogger::instance()
{
    static MirvakLogger logger;
    return logger;
}

void MirvakLogger::initialize(const MirvakData& data, const QJsonObject& options)
{
    // Data is stored first, so it is in place when setOptions() signals the receivers.
    setData(data);
    setOptions(options);
    setInitialized(true);
}

void MirvakLogger::setData(const MirvakData& data)
{
    QMutexLocker lock(&m_lock);
    m_data = data;
}

void MirvakLogger::setOptions(const QJsonObject& options)
{
    internal::applyEnabled(options, m_enabled);
    QJsonObject translated = options;
    // The token header is present even without a token in the options, whereas the user agent is
    // added only when it is a string.
    QJsonObject header{{keys::TokenParamHeader, options.value(keys::Token).toString()}};
    const QJsonValue userAgent = options.value(keys::UserAgent);
    if (userAgent.isString())
        header.insert(keys::UserAgentHeader, userAgent);
    // Replaces a request header the options may already hold; their other members go on unchanged.
    translated.insert(keys::RequestHeader, header);
    emit sendOptions(getId(), translated);
}

void MirvakLogger::sendMessage(const QJsonObject& event)
{
    if (!m_enabled.load())
        return;
    QJsonObject copy = event;
    applyEventFields(copy);
    const QJsonObject envelope = serializeEvent(copy);
    // Checked again because another thread may have switched the logger off while the event was
    // being built.
    if (m_enabled.load())
        emit sendEvent(getId(), envelope);
}

// Sends the object as it is: no shared fields, no envelope, and no priority number used up.
void MirvakLogger::sendRawMessage(const QJsonObject& object)
{
    if (m_enabled.load())
        emit sendEvent(getId(), object);
}

// Later layers win: built-in values, then shared fields, then the event's own members. An event
// sent by warning() thus carries the type "warning" instead of the built-in one.
void MirvakLogger::applyEventFields(QJsonObject& event)
{
    QMutexLocker lock(&m_lock);
    // The priority rises by one per event built here, under the lock, so concurrent events get
    // different numbers. An event dropped by the first check in sendMessage() uses none.
    QJsonObject built{
        {keys::Type, keys::EventType},
        {keys::SrcHost, m_data.host},
        {keys::ProdName, m_data.productName},
        {keys::ProdVersion, m_data.version},
        {keys::AppName, m_data.applicationName},
        {keys::AgentTime, QDateTime::currentMSecsSinceEpoch()},
        {keys::ExternalId, m_data.externalId},
        {keys::Priority, qint64(++m_priority)},
        {keys::OsLabelKey, keys::OsLabel},
        {keys::Os, osName()},
    };
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        built.insert(it.key(), it.value());
    for (auto it = event.constBegin(); it != event.constEnd(); ++it)
        built.insert(it.key(), it.value());
    event = built;
}

// Expects an event completed by applyEventFields(): the envelope's time is copied from it, so a
// caller's own agent time shows in both places.
QJsonObject MirvakLogger::serializeEvent(const QJsonObject& event)
{
    QMutexLocker lock(&m_lock);
    return QJsonObject{
        {keys::Time, event.value(keys::AgentTime)},
        {keys::Host, m_data.host},
        {keys::Vendor, m_data.vendor},
        {keys::Source, keys::DefaultSource},
        {keys::Version, m_data.version},
        {keys::KeyValue, event},
        {keys::Log, QString()},
    };
}

QJsonValue MirvakLogger::eventField(const QString& name)
{
    QMutexLocker lock(&m_lock);
    // An unset name yields a JSON string, not null as in the audit logger.
    return m_fields.value(name, QJsonValue(QString()));
}

// Fields with new names are added and known ones replaced; they serve as defaults that a single
// event can override.
void MirvakLogger::setEventFields(const QJsonObject& fields)
{
    QMutexLocker lock(&m_lock);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        m_fields.insert(it.key(), it.value());
}

void MirvakLogger::resetEventFields(std::initializer_list<QString> names)
{
    QMutexLocker lock(&m_lock);
    // Only the listed names go, so an empty list removes nothing, unlike in the audit logger.
    for (const QString& name : names)
        m_fields.remove(name);
}

void MirvakLogger::shutdown()
{
    // Receivers are told to flush before the switch goes off; the shared fields and product data
    // are kept.
    emit flushQueues();
    m_enabled.store(false);
    setInitialized(false);
}

void MirvakLogger::sendLevel(const QString& level, const QString& name, const QString& category)
{
    sendMessage(QJsonObject{{keys::Name, name}, {keys::Category, category}, {keys::Type, level}});
}

void MirvakLogger::sendLevel(const QString& level, const QJsonObject& event)
{
    QJsonObject copy = event;
    // The level replaces a type the event came with; the caller's object stays unchanged.
    copy.insert(keys::Type, level);
    sendMessage(copy);
}

// The level methods differ only in the type they set, in one form taking name and category and one
// taking a ready event.
void MirvakLogger::debug(const QString& name, const QString& category) { sendLevel(QStringLiteral("debug"), name, category); }
void MirvakLogger::info(const QString& name, const QString& category) { sendLevel(QStringLiteral("info"), name, category); }
void MirvakLogger::warning(const QString& name, const QString& category) { sendLevel(QStringLiteral("warning"), name, category); }
void MirvakLogger::error(const QString& name, const QString& category) { sendLevel(QStringLiteral("error"), name, category); }
void MirvakLogger::critical(const QString& name, const QString& category) { sendLevel(QStringLiteral("critical"), name, category); }
void MirvakLogger::debug(const QJsonObject& event) { sendLevel(QStringLiteral("debug"), event); }
void MirvakLogger::info(const QJsonObject& event) { sendLevel(QStringLiteral("info"), event); }
void MirvakLogger::warning(const QJsonObject& event) { sendLevel(QStringLiteral("warning"), event); }
void MirvakLogger::error(const QJsonObject& event) { sendLevel(QStringLiteral("error"), event); }
void MirvakLogger::critical(const QJsonObject& event) { sendLevel(QStringLiteral("critical"), event); }

} // namespace telemetry::mirvak
