#pragma once

#include <QString>

// What the program learns about the machine and the user from the operating
// system and the process environment.
namespace common::env {

struct OsInfo
{
    QString productType;
    QString productVersion;
    QString cpuArchitecture;
    QString description;   // "pretty name (kernel type, kernel version)"
    int portalOsType = 4;  // the portal's number for this machine's system
};

// The variable USER, or a null text when it is not set.
QString getUserName();

OsInfo getOSInfo();

// The variables ENVIRONMENTNAME and LOCATIONNAME (up to a first NUL byte),
// or a null text when they are not set.
QString getEnvName();
QString getLocationName();

} // namespace common::env
