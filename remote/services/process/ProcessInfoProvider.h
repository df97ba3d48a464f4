#pragma once

#include "foundation/common/Callback.h"
#include "foundation/common/DeclarePtr.h"
#include "foundation/tasks/ImpersonationType.h"
#include "remote/base/Provider.h"
#include "remote/base/Result.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/process/ProcessRecords.h"

#include <QString>

#include <memory>
#include <utility>

namespace remote::process {

using ProcessListResult = std::pair<ProcessList, base::Error>;
using ProcessListCallback = std::shared_ptr<common::Callback<ProcessListResult>>;
using KillCallback = std::shared_ptr<common::Callback<base::Error>>;

// The process contract, for this machine (LocalProcessInfoProvider), a
// device (RemoteProcessInfoProvider) and the session's sending end
// (handler::ProcessInfoTransmitter). Every operation returns at once and
// runs its callback at most once, later, on the calling thread; a call that
// can no longer be answered releases the callback unrun. Always owned by a
// shared pointer.
class ProcessInfoProvider : public base::Provider<ProcessInfoProvider>,
                            public common::DeclarePtr<ProcessInfoProvider>,
                            public std::enable_shared_from_this<ProcessInfoProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_PROCESS_VIEW;

    explicit ProcessInfoProvider(ProviderType type) : base::Provider<ProcessInfoProvider>(type) {}

    virtual void fetchProcessList(ProcessListCallback cb) = 0;
    // Ends the process `pid` if it still has the command name `name`.
    virtual void killProcess(quint32 pid, const QString& name, KillCallback cb) = 0;

    // Set by the command handler from the session's payload.
    proto::ImpersonationType impersonation() const { return m_impersonation; }
    void setImpersonation(proto::ImpersonationType type) { m_impersonation = type; }

protected:
    proto::ImpersonationType m_impersonation = proto::IMPERSONATION_NONE;
};

} // namespace remote::process
