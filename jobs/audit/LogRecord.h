#pragma once

#include "jobs/audit/AuditKeys.h"
#include "jobs/audit/AuditTypes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app::audit {

// One audit record as the audit logger takes it:
// {"objectType", "objectName", "objectId", "actionType", "oldValue": {key:
// value}, "newValue": {key: value}, "extraInfo": {key: {"label", "raw",
// "value", "order"}}}. "order" is the number of extra entries written
// before the entry; an entry written again keeps its first order. Empty
// "oldValue" and "newValue" are left out, as is "raw" when none was given.
class LogRecordData
{
public:
    QJsonObject toJson() const;
    operator QJsonObject() const { return toJson(); }

    void setOldValue(const QString& key, const QString& value);
    void setNewValue(const QString& key, const QString& value);
    void setExtra(const keys::Extra& entry, const QJsonValue& value,
                  const QJsonValue& raw = QJsonValue(QJsonValue::Undefined));

protected:
    LogRecordData(ObjectType object, ActionType action);
    void setIdentity(int objectId, const QString& objectName, ActionType action);

private:
    ObjectType m_objectType;
    ActionType m_actionType;
    int m_objectId = -1;
    QString m_objectName;
    QJsonObject m_oldValue;
    QJsonObject m_newValue;
    QJsonObject m_extraInfo;
};

// A record about one kind of object; `Action` is the action type until
// init names another.
template <ObjectType Object, ActionType Action>
class LogRecord : public LogRecordData
{
public:
    LogRecord() : LogRecordData(Object, Action) {}

    void init(int objectId, const QString& objectName, ActionType action = Action)
    {
        setIdentity(objectId, objectName, action);
    }
};

} // namespace app::audit
