/*
 * Turns events of providers bound to a command name into compact JSON bytes and emits them under
 * that name.
 */
#include "foundation/telemetry/IpcLogSender.h"

#include <QDebug>
#include <QJsonDocument>

namespace telemetry {

IpcLogSender::IpcLogSender(QObject* parent)
    : QObject(parent)
{
    internal::LogProvider::registerMetaTypes();
}

// Binding an id again replaces its earlier name.
void IpcLogSender::setCommandName(internal::LogProvider::_id id, const QString& commandName)
{
    m_commands.insert(id, commandName);
}

void IpcLogSender::removeCommandName(internal::LogProvider::_id id)
{
    m_commands.remove(id);
}

void IpcLogSender::onSendEvent(internal::LogProvider::_id id, QJsonObject event)
{
    // Events of an unbound id are dropped.
    const auto it = m_commands.constFind(id);
    if (it == m_commands.constEnd())
        return;
    const QByteArray json = QJsonDocument(event).toJson(QJsonDocument::Compact);
    qDebug().noquote() << QString::fromUtf8(json);
    emit commandDataReady(it.value(), json);
}

// Options are deliberately not passed on; only events lead to commandDataReady.
void IpcLogSender::onSendOptions(internal::LogProvider::_id, QJsonObject)
{
}

} // namespace telemetry
