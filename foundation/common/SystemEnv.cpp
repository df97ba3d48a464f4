#include "foundation/common/SystemEnv.h"

#include <QSysInfo>

namespace common::env {

namespace {

QString variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return QString();
    QByteArray bytes = qgetenv(name);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A set but empty variable is an empty, not a null, text.
    QString text = QString::fromLocal8Bit(bytes);
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

QString getUserName()
{
    return variable("USER");
}

OsInfo getOSInfo()
{
    OsInfo info;
    info.productType = QSysInfo::productType();
    info.productVersion = QSysInfo::productVersion();
    info.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    info.description = QStringLiteral("%1 (%2, %3)")
                           .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
    info.portalOsType = 4;
    return info;
}

QString getEnvName()
{
    return variable("ENVIRONMENTNAME");
}

QString getLocationName()
{
    return variable("LOCATIONNAME");
}

} // namespace common::env
