#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/services/shell/ShellProvider.h"

namespace remote::handler {

class ShellTransmitter;

// The data handler of the "remote-shell" content of one session. It always
// makes the session's transmitter and gives it to the provider as its
// delegate: the side running a shell pushes its output through it. Starting,
// stopping and feeding a shell need the right control; "shell-output" needs
// none and is answered at once with an empty object. A started shell runs as
// the logged-in user exactly when the session's impersonation says so. The
// handler keeps no table of shells and checks no token. GUI thread only.
class ShellHandler : public ProviderDataHandler<shell::ShellProvider>
{
public:
    ShellHandler(std::shared_ptr<shell::ShellProvider> provider, proto::ClientType clientType);
    ~ShellHandler() override;

    // Kept here and in the provider.
    void setImpersonation(proto::ImpersonationType type) override;

    const std::shared_ptr<ShellTransmitter>& transmitter() const { return m_transmitter; }

private:
    void onStartShell(const QJsonObject& data, ReplyFunction reply);
    void onStopShell(const QJsonObject& data, ReplyFunction reply);
    void onInputSequence(const QJsonObject& data, ReplyFunction reply);
    void onOutputSequence(const QJsonObject& data, ReplyFunction reply);

    std::shared_ptr<ShellTransmitter> m_transmitter;
};

} // namespace remote::handler
