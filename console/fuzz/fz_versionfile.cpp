// The version file comes from the download server: any bytes must parse to
// a version (or an unknown protocol) and compare without trouble.
#include "console/updater/CUpdater.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    const QByteArray reply(reinterpret_cast<const char*>(data), int(size));
    const CUpdater::LumoVersion parsed = CUpdater::parseVersionFileData(CUpdater::versionFileText(reply));
    static const CUpdater::LumoVersion installed73(QStringLiteral("7.3.0.5"), 1, 0);
    const int level = installed73.getVersionVerdict(parsed);
    if (level < CUpdater::actual || level > CUpdater::critical)
        __builtin_trap();
    // Its text reads back as the same version.
    const CUpdater::LumoVersion again(parsed.toString(), parsed.protocol, parsed.viewerProtocol);
    if (again.toString() != parsed.toString())
        __builtin_trap();
    (void)(parsed < again);
    return 0;
}
