/*
 * Hands out the version state through a replaceable callback, called anew for each query, with a
 * fixed fallback while none is set.
 */
#include "widgets/about/VersionInfo.h"

#include "foundation/common/Version.h"

namespace app {

namespace {
VersionInfoSource& installedSource()
{
    // Built on first use, so it exists even for a caller running during static initialization.
    static VersionInfoSource source;
    return source;
}
} // namespace

VersionInfo initialVersionInfo()
{
    VersionInfo info;
    info.installedVersion = common::ver::PRODUCT_VERSION;
    return info;
}

void setVersionInfoSource(VersionInfoSource source)
{
    installedSource() = std::move(source);
}

VersionInfo currentVersionInfo()
{
    const VersionInfoSource& source = installedSource();
    return source ? source() : initialVersionInfo();
}

} // namespace app
