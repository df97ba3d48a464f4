#pragma once

#include "remote/handler/DataTransmitter.h"
#include "remote/services/shell/ShellProvider.h"

namespace remote::handler {

// The sending end of the "remote-shell" commands of one session: the asking
// side's requests, and the serving side's output pushes. Input goes out as
// standard Base64; output as the text of its bytes up to the first zero
// byte, with its error beside "cmd" and "query", and the peer's answer to it
// is ignored. Answers without "reply" give empty tokens, without "error" OK.
// Without a session to carry it a query is dropped and its callback never
// run. GUI thread only.
class ShellTransmitter : public DataTransmitter, public shell::ShellProvider
{
public:
    ShellTransmitter() : shell::ShellProvider(LOCAL) {}

    void startShell(const shell::RemoteShellStartParams& params, shell::ShellStartCallback cb) override;
    void stopShell(const QString& token, shell::ShellTokenCallback cb) override;
    void sendInputSequence(const QString& token, const QByteArray& input, shell::ShellTokenCallback cb) override;
    void sendOutputSequence(const QString& token, const shell::ShellOutput& output) override;
    // Subscriptions belong to the asking side's provider: nothing to do here.
    void subscribeOnOutputSequence(const QString& token, shell::ShellOutputCallback cb) override;
};

} // namespace remote::handler
