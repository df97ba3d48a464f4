#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The window's telemetry calls: event fields and UI records of the
// log-collector, audit records and the session-end record. Each goes to its
// process-wide logger (whose records the relay takes to the console) and is
// announced through the hub's signals.
class ViewerTelemetry : public QObject
{
    Q_OBJECT
public:
    static ViewerTelemetry* instance();

    void setEventField(const QString& key, const QString& value);
    QJsonObject eventFields() const { return mEventFields; }
    void info(const QJsonObject& record);
    void audit(const QJsonObject& record);
    void rmm(const QJsonObject& record);

signals:
    void sigEventFieldsChanged(QJsonObject fields);
    void sigInfo(QJsonObject record);
    void sigAudit(QJsonObject record);
    void sigRmm(QJsonObject record);

private:
    ViewerTelemetry() = default;
    QJsonObject mEventFields;
};
