/*
 * Records the requested account type and reports success from construction on, without switching
 * accounts.
 */
#include "foundation/tasks/ImpersonationWrapper.h"

namespace remote::helper {

ImpersonationWrapper::ImpersonationWrapper(remote::proto::ImpersonationType type)
    : m_success(true)
    , m_type(type)
{
}

QString ImpersonationWrapper::userName() const
{
    return QString();
}

} // namespace remote::helper
