#pragma once

#include "foundation/common/Callback.h"
#include "foundation/common/DeclarePtr.h"
#include "foundation/tasks/ImpersonationType.h"
#include "remote/base/Provider.h"
#include "remote/base/Result.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/shell/ShellRecords.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

namespace remote::shell {

using ShellStartResult = std::pair<RemoteShellStartResponse, base::Error>;
// The token a command named, with its error.
using ShellTokenResult = std::pair<QString, base::Error>;
// One piece of a shell's output, with the error that came with it.
using ShellOutput = std::pair<QByteArray, base::Error>;

using ShellStartCallback = std::shared_ptr<common::Callback<ShellStartResult>>;
using ShellTokenCallback = std::shared_ptr<common::Callback<ShellTokenResult>>;
using ShellOutputCallback = std::shared_ptr<common::Callback<ShellOutput>>;

// The remote shell contract. This program has no provider of its own; one
// used with the handler and transmitter must:
// - start the described shell and answer once with a token naming it;
// - for stop and input act on the shell of the token and answer once with
//   that token, an unknown token getting an error and changing nothing;
// - on the side running the shell, push each piece of output through its
//   delegate (the transmitter) with sendOutputSequence;
// - on the asking side, keep each subscription's callback per token and hand
//   it every piece that arrives through sendOutputSequence.
class ShellProvider : public base::Provider<ShellProvider>,
                      public common::DeclarePtr<ShellProvider>,
                      public std::enable_shared_from_this<ShellProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_REMOTE_SHELL;

    explicit ShellProvider(ProviderType type) : base::Provider<ShellProvider>(type) {}

    virtual void startShell(const RemoteShellStartParams& params, ShellStartCallback cb) = 0;
    virtual void stopShell(const QString& token, ShellTokenCallback cb) = 0;
    virtual void sendInputSequence(const QString& token, const QByteArray& input, ShellTokenCallback cb) = 0;
    virtual void sendOutputSequence(const QString& token, const ShellOutput& output) = 0;
    virtual void subscribeOnOutputSequence(const QString& token, ShellOutputCallback cb) = 0;

    // Set by the command handler from the session's payload.
    proto::ImpersonationType impersonation() const { return m_impersonation; }
    void setImpersonation(proto::ImpersonationType type) { m_impersonation = type; }

protected:
    proto::ImpersonationType m_impersonation = proto::IMPERSONATION_NONE;
};

} // namespace remote::shell
