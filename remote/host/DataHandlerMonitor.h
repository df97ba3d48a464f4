/*
 * Re-emits a session's data callbacks as signals of the same payload, so that code can follow the
 * traffic with connect() instead of implementing the observer interface.
 */
#pragma once

#include "remote/handler/SessionHandler.h"

#include <QJsonObject>
#include <QObject>

namespace remote::host {

// A session's data traffic as Qt signals.
class DataHandlerMonitor : public QObject, public handler::DataHandlerObserver
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Slots connected directly run inside this call, so a slow one holds up the handler that
    // reported the data.
    void onHandleData(const QJsonObject& data) override { emit sigHandleData(data); }
    void onHandleDataReply(const QJsonObject& data) override { emit sigHandleDataReply(data); }
    void onQueryData(const QJsonObject& data) override { emit sigQueryData(data); }
    void onQueryDataReply(const QJsonObject& data) override { emit sigQueryDataReply(data); }

signals:
    void sigHandleData(QJsonObject data);
    void sigHandleDataReply(QJsonObject data);
    void sigQueryData(QJsonObject data);
    void sigQueryDataReply(QJsonObject data);
};

} // namespace remote::host
