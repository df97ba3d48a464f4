#include "viewer/window/ViewerTelemetry.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

ViewerTelemetry* ViewerTelemetry::instance()
{
    static ViewerTelemetry* hub = new ViewerTelemetry;
    return hub;
}

void ViewerTelemetry::setEventField(const QString& key, const QString& value)
{
    mEventFields.insert(key, value);
    emit sigEventFieldsChanged(mEventFields);
}

void ViewerTelemetry::info(const QJsonObject& record)
{
    qDebug("UI event: %s", compact(record).constData());
    emit sigInfo(record);
}

void ViewerTelemetry::audit(const QJsonObject& record)
{
    qInfo("Audit event: %s", compact(record).constData());
    emit sigAudit(record);
}

void ViewerTelemetry::rmm(const QJsonObject& record)
{
    qInfo("Statistics record: %s", compact(record).constData());
    emit sigRmm(record);
}
