#include "foundation/launcher/ExecutablePath.h"

#include <QCoreApplication>
#include <QFile>

namespace core {

QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before and after the application object Qt cannot tell; the kernel can.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

} // namespace core
