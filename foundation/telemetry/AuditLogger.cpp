/*
 * Completes audit records and emits them through sendEvent. sendMessage() lays the shared event
 * fields over the record, stamps it, then derives search texts from the merged result. m_lock
 * guards the shared fields and the last stamp, while the on/off switch is atomic and read without
 * it. Signals are emitted with the lock released, so a directly connected receiver may call back
 * into the logger.
 */
#include "foundation/telemetry/AuditLogger.h"

#include "foundation/telemetry/LoggerOptions.h"
#include "foundation/telemetry/TelemetryKeys.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

namespace telemetry::audit {

namespace {

void appendWord(QString& text, const QString& word)
{
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += word;
}

// Booleans and numbers need their own branches because QJsonValue::toString() gives an empty text
// for whatever is not a string.
QString valueText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QString(keys::Enable) : QString(keys::Disable);
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

} // namespace

AuditLogger& AuditLogger::instance()
{
    static AuditLogger logger;
    return logger;
}

void AuditLogger::initialize()
{
    {
        QMutexLocker lock(&m_lock);
        // Forgets the last stamp, so the next record takes the plain clock time.
        m_lastCreatedAt = 0;
    }
    setInitialized(true);
}

void AuditLogger::setOptions(const QJsonObject& options)
{
    internal::applyEnabled(options, m_enabled);
    emit sendOptions(getId(), options);
}

// The caller holds m_lock. After a last stamp of 1000, clock readings of 1005, 1005 and 990 give
// 1005, 1006 and 1007: equal or backward readings still move the stamp on by one.
qint64 AuditLogger::nextCreatedAt(qint64 now)
{
    m_lastCreatedAt = m_lastCreatedAt < now ? now : m_lastCreatedAt + 1;
    return m_lastCreatedAt;
}

void AuditLogger::sendMessage(const QJsonObject& record)
{
    if (!m_enabled.load())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonObject out = record;
    qint64 createdAt = 0;
    {
        QMutexLocker lock(&m_lock);
        // A shared field replaces a record member of the same name.
        for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
            out.insert(it.key(), it.value());
        createdAt = nextCreatedAt(now);
    }
    // Inserted after the merge, so neither the record nor a shared field can set the creation
    // time.
    out.insert(keys::CreatedAt, createdAt);
    if (out.contains(keys::ExtraInfo)) {
        const QString search = extraInfoSearchText(out.value(keys::ExtraInfo).toObject());
        if (!search.isEmpty())
            out.insert(keys::ExtraInfoSearch, search);
    }
    // The search text goes under the member's own name plus the suffix, and is left out when there
    // is nothing to search.
    for (const QLatin1String& member : {keys::OldValue, keys::NewValue}) {
        if (!out.contains(member))
            continue;
        const QString search = valuesSearchText(out.value(member).toObject());
        if (!search.isEmpty())
            out.insert(member + QString(keys::SearchSuffix), search);
    }
    emit sendEvent(getId(), out);
}

// Entries are joined by their order number, not by key: label "Size" with value 5 at order 1 and
// label "Name" with value "a" at order 0 give "Name a Size 5".
QString AuditLogger::extraInfoSearchText(const QJsonObject& extraInfo)
{
    QVector<QString> parts(extraInfo.size());
    for (auto it = extraInfo.constBegin(); it != extraInfo.constEnd(); ++it) {
        const QJsonObject item = it.value().toObject();
        QString part = item.value(keys::Label).toString() + QLatin1Char(' ') + valueText(item.value(keys::Value));
        const QJsonValue raw = item.value(keys::Raw);
        if (raw.isObject()) {
            const QJsonObject rawObject = raw.toObject();
            for (auto r = rawObject.constBegin(); r != rawObject.constEnd(); ++r)
                part += QLatin1Char(' ') + r.key() + QLatin1Char(' ') + r.value().toString();
        }
        // An entry whose place lies outside the list has none.
        const int order = item.value(keys::Order).toInt(-1);
        // Three entries allow orders 0 to 2; a missing order reads as -1 and is skipped. Of two
        // entries with the same order, the one later in key order stays.
        if (order >= 0 && order < parts.size())
            parts[order] = part;
    }
    // A place no entry filled leaves no blank behind.
    QString joined;
    for (const QString& part : qAsConst(parts)) {
        // A filled part holds at least the blank between label and value, so null marks an
        // unfilled place.
        if (!part.isNull())
            appendWord(joined, part);
    }
    return joined;
}

QString AuditLogger::valuesSearchText(const QJsonObject& values)
{
    QString joined;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        appendWord(joined, it.value().toString());
    return joined;
}

// A name that is not set gives JSON null.
QJsonValue AuditLogger::eventField(const QString& name)
{
    QMutexLocker lock(&m_lock);
    return m_fields.value(name, QJsonValue(QJsonValue::Null));
}

// Merges into the fields already set; they go into later records until replaced or reset.
void AuditLogger::setEventFields(const QJsonObject& fields)
{
    QMutexLocker lock(&m_lock);
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        m_fields.insert(it.key(), it.value());
}

void AuditLogger::resetEventFields(std::initializer_list<QString> names)
{
    QMutexLocker lock(&m_lock);
    // An empty list clears all fields, not none.
    if (names.size() == 0) {
        m_fields.clear();
        return;
    }
    for (const QString& name : names)
        m_fields.remove(name);
}

void AuditLogger::shutdown()
{
    // The flush is signalled before the switch goes off. Afterwards only setOptions() with a true
    // flag turns it on again.
    emit flushQueues();
    m_enabled.store(false);
    setInitialized(false);
}

} // namespace telemetry::audit
