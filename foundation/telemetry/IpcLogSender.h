#pragma once

#include "foundation/telemetry/LogProvider.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

namespace telemetry {

// Hands the events of bound providers on as IPC command data, for a
// program that posts its telemetry through another process.
class IpcLogSender : public QObject
{
    Q_OBJECT
public:
    explicit IpcLogSender(QObject* parent = nullptr);

    // Events of `id` go out under `commandName`.
    void setCommandName(internal::LogProvider::_id id, const QString& commandName);
    void removeCommandName(internal::LogProvider::_id id);

public slots:
    void onSendEvent(telemetry::internal::LogProvider::_id id, QJsonObject event);
    void onSendOptions(telemetry::internal::LogProvider::_id id, QJsonObject options);

signals:
    void commandDataReady(QString cmdName, QByteArray data);

private:
    QMap<internal::LogProvider::_id, QString> m_commands;
};

} // namespace telemetry
