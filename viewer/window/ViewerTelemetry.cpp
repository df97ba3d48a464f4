/*
 * Passes window events on three ways: a line in Qt's log, the matching process-wide logger, then a
 * signal for listeners. Event fields skip the log line and are also collected in the hub.
 */
#include "viewer/window/ViewerTelemetry.h"

#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/RmmLogger.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// Created on first use and not deleted, so it stays usable during shutdown.
ViewerTelemetry* ViewerTelemetry::instance()
{
    static ViewerTelemetry* hub = new ViewerTelemetry;
    return hub;
}

void ViewerTelemetry::setEventField(const QString& key, const QString& value)
{
    mEventFields.insert(key, value);
    // The logger gets just the changed pair, while the signal carries the whole collected set.
    // Setting a key again replaces its value.
    telemetry::mirvak::MirvakLogger::instance().setEventFields(QJsonObject {{key, value}});
    emit sigEventFieldsChanged(mEventFields);
}

void ViewerTelemetry::info(const QJsonObject& record)
{
    // The temporary byte array lives until the statement ends, so the pointer stays valid for the
    // call. UI records log at debug level, audit and statistics records at info level.
    qDebug("UI event: %s", compact(record).constData());
    telemetry::mirvak::MirvakLogger::instance().info(record);
    emit sigInfo(record);
}

void ViewerTelemetry::audit(const QJsonObject& record)
{
    qInfo("Audit event: %s", compact(record).constData());
    telemetry::audit::AuditLogger::instance().sendMessage(record);
    emit sigAudit(record);
}

void ViewerTelemetry::rmm(const QJsonObject& record)
{
    qInfo("Statistics record: %s", compact(record).constData());
    telemetry::rmm::RmmLogger::instance().sendMessage(record);
    emit sigRmm(record);
}
