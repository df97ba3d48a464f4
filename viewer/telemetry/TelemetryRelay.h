#pragma once

#include "foundation/telemetry/IpcLogSender.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace remote::ipc {
class IpcClientBase;
}

namespace telemetry {

// Relays a provider's events to `sender` under cmdName (queued, so events of
// any thread reach the sender on its own thread in emission order).
void registerProvider(IpcLogSender& sender, internal::LogProvider& provider, const QString& cmdName);
void unregisterProvider(IpcLogSender& sender, internal::LogProvider& provider);

} // namespace telemetry

// The viewer's telemetry goes to the console over IPC: every event of the
// three loggers becomes one "LOG_…:<compact JSON>" message.
class TelemetryRelay : public QObject
{
    Q_OBJECT

public:
    // client may be null (no console); it is not owned.
    explicit TelemetryRelay(remote::ipc::IpcClientBase* client, QObject* parent = nullptr);
    ~TelemetryRelay() override;

    // Registers the loggers and initialises them.
    void init();
    // Shuts the loggers down and unregisters them; later events go nowhere.
    void finish();

    bool isActive() const { return m_sender != nullptr; }

private:
    void onCommandData(const QString& name, const QByteArray& data);

    QPointer<remote::ipc::IpcClientBase> m_client;
    bool m_hadClient = false;
    std::shared_ptr<telemetry::IpcLogSender> m_sender;
};
