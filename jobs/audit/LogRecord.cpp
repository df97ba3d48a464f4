/*
 * Collects an audit record piece by piece and composes the JSON on request. toJson changes
 * nothing, so it can be called repeatedly, also while the record is still being filled.
 */
#include "jobs/audit/LogRecord.h"

#include "foundation/telemetry/TelemetryKeys.h"

namespace app::audit {

namespace tk = telemetry::keys;

LogRecordData::LogRecordData(ObjectType object, ActionType action)
    : m_objectType(object)
    , m_actionType(action)
{
}

void LogRecordData::setIdentity(int objectId, const QString& objectName, ActionType action)
{
    m_objectId = objectId;
    m_objectName = objectName;
    m_actionType = action;
}

void LogRecordData::setOldValue(const QString& key, const QString& value)
{
    m_oldValue.insert(key, value);
}

void LogRecordData::setNewValue(const QString& key, const QString& value)
{
    m_newValue.insert(key, value);
}

void LogRecordData::setExtra(const keys::Extra& entry, const QJsonValue& value, const QJsonValue& raw)
{
    // An absent key yields an empty object here, so the entry counts as new.
    const QJsonObject earlier = m_extraInfo.value(entry.key).toObject();
    // The size is taken before the insert: the first entry gets 0, the second 1. Entries are not
    // removed, so no number is given twice.
    const int order = earlier.contains(tk::Order) ? earlier.value(tk::Order).toInt() : m_extraInfo.size();
    QJsonObject item{{tk::Label, entry.label}, {tk::Value, value}, {tk::Order, order}};
    // Only undefined means "no raw value"; a JSON null is written. The item is built anew, so
    // rewriting an entry without raw drops its earlier raw.
    if (!raw.isUndefined())
        item.insert(tk::Raw, raw);
    m_extraInfo.insert(entry.key, item);
}

QJsonObject LogRecordData::toJson() const
{
    QJsonObject json{{keys::ObjectType, static_cast<int>(m_objectType)},
                     {keys::ObjectName, m_objectName},
                     {keys::ObjectId, m_objectId},
                     {keys::ActionType, static_cast<int>(m_actionType)},
                     {tk::ExtraInfo, m_extraInfo}};
    if (!m_oldValue.isEmpty())
        json.insert(tk::OldValue, m_oldValue);
    if (!m_newValue.isEmpty())
        json.insert(tk::NewValue, m_newValue);
    return json;
}

} // namespace app::audit
