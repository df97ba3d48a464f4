/*
 * Carries the events of three singleton loggers to an IPC client. init() connects each logger to
 * one shared sender; the sender raises commandDataReady, and onCommandData() packs the name and
 * data into an IPCCommand and sends its bytes. finish() shuts the loggers down, cuts the
 * connections and drops the sender, whose presence is what marks the relay as active.
 */
#include "viewer/telemetry/TelemetryRelay.h"

#include "foundation/common/SystemEnv.h"
#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcClientBase.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/RmmLogger.h"
#include "jobs/ipc/IPCCommand.h"
#include "jobs/ipc/IPCCommands.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostInfo>
#include <QJsonObject>

namespace telemetry {

void registerProvider(IpcLogSender& sender, internal::LogProvider& provider, const QString& cmdName)
{
    QObject::connect(&provider, &internal::LogProvider::sendOptions, &sender, &IpcLogSender::onSendOptions,
                     Qt::QueuedConnection);
    QObject::connect(&provider, &internal::LogProvider::sendEvent, &sender, &IpcLogSender::onSendEvent,
                     Qt::QueuedConnection);
    // The command name is filed under the provider's id, the same key unregisterProvider() uses to
    // take it out again.
    sender.setCommandName(provider.getId(), cmdName);
}

void unregisterProvider(IpcLogSender& sender, internal::LogProvider& provider)
{
    QObject::disconnect(&provider, &internal::LogProvider::sendOptions, &sender, &IpcLogSender::onSendOptions);
    QObject::disconnect(&provider, &internal::LogProvider::sendEvent, &sender, &IpcLogSender::onSendEvent);
    sender.removeCommandName(provider.getId());
}

} // namespace telemetry

namespace {

// Both members are references, so an entry must not outlive the logger and the command text it
// names.
struct Registration {
    telemetry::internal::LogProvider& provider;
    const QString& command;
};

// init() and finish() both walk this list, so a logger added here is registered and unregistered
// alike. Its initialize() and shutdown() calls are written out separately in those two methods.
QList<Registration> registrations()
{
    namespace cmd = remote::ipc::IPCCommands;
    return {{telemetry::mirvak::MirvakLogger::instance(), cmd::LOG_MIRVAK},
            {telemetry::audit::AuditLogger::instance(), cmd::LOG_AUDIT},
            {telemetry::rmm::RmmLogger::instance(), cmd::LOG_RMM}};
}

} // namespace

// m_hadClient records whether a client was given at all, because the QPointer m_client turns null
// by itself once the client is destroyed.
TelemetryRelay::TelemetryRelay(remote::ipc::IpcClientBase* client, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_hadClient(client != nullptr)
{
}

TelemetryRelay::~TelemetryRelay()
{
    // After an explicit finish() the sender is already gone, and the loggers are not shut down a
    // second time.
    if (m_sender)
        finish();
}

void TelemetryRelay::init()
{
    telemetry::internal::LogProvider::registerMetaTypes();
    m_sender = std::make_shared<telemetry::IpcLogSender>();
    // The loggers are connected before they are initialised below, so an event raised during
    // initialize() already has a receiver.
    for (const Registration& item : registrations())
        telemetry::registerProvider(*m_sender, item.provider, item.command);
    // With a direct connection onCommandData() runs inside the sender's emit, on the emitting
    // thread.
    connect(m_sender.get(), &telemetry::IpcLogSender::commandDataReady, this, &TelemetryRelay::onCommandData,
            Qt::DirectConnection);

    telemetry::mirvak::MirvakLogger::MirvakData identity;
    identity.vendor = common::ver::COMPANY_NAME;
    identity.productName = common::ver::PRODUCT_NAME;
    identity.applicationName = common::ver::PRODUCT_VISTREL;
    identity.version = QCoreApplication::applicationVersion().isEmpty() ? common::ver::PRODUCT_VERSION
                                                                        : QCoreApplication::applicationVersion();
    identity.userName = common::env::getUserName();
    identity.host = QHostInfo::localHostName().toLower();
    telemetry::mirvak::MirvakLogger::instance().initialize(identity, CEnvironment::mirvakOptionsJson());
    telemetry::audit::AuditLogger::instance().initialize();
    telemetry::rmm::RmmLogger::instance().initialize(QJsonObject{{QStringLiteral("enabled"), true}});
}

void TelemetryRelay::finish()
{
    telemetry::mirvak::MirvakLogger::instance().shutdown();
    telemetry::audit::AuditLogger::instance().shutdown();
    telemetry::rmm::RmmLogger::instance().shutdown();
    // Without init(), or on a second finish(), there is no sender and this part is skipped, though
    // the shutdown() calls above still run.
    if (m_sender) {
        for (const Registration& item : registrations())
            telemetry::unregisterProvider(*m_sender, item.provider);
        m_sender->disconnect(this);
    }
    m_sender.reset();
}

void TelemetryRelay::onCommandData(const QString& name, const QByteArray& data)
{
    // Tells a relay that never had a client from one whose client has since been destroyed; the
    // second case gets past this test and is caught by the null check on m_client below.
    if (!m_hadClient) {
        qDebug() << "Tcp client is udefined!";
        return;
    }
    const IPCCommand command(name, data);
    const QByteArray bytes = command.toQByteArray();
    if (!m_client || !m_client->sendData(bytes))
        qDebug() << "Error of data sending!";
}
