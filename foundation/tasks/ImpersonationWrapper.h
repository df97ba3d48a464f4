#pragma once

#include "foundation/tasks/ImpersonationType.h"

#include <QString>

namespace remote::helper {

// The scope under which work runs for a requested account. This platform
// runs everything under the program's own account, so the scope always
// holds and names no other user.
class ImpersonationWrapper
{
public:
    explicit ImpersonationWrapper(remote::proto::ImpersonationType type);

    bool isSuccess() const { return m_success; }
    remote::proto::ImpersonationType type() const { return m_type; }
    QString userName() const;

    // The error code of work that could not run under its account.
    static constexpr int ImpersonationFailedCode = 10;

private:
    bool m_success = false;
    remote::proto::ImpersonationType m_type;
};

} // namespace remote::helper
