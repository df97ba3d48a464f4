#pragma once

#include <QString>

#include <functional>

namespace app {

// How far the download server's version is ahead of the installed one;
// na until the first version check has answered.
enum class VersionMajorityLevel : int {
    na = -1,
    actual = 0,
    minor = 1,
    major = 2,
    critical = 3,
};

// The last result of the version check, as the application object keeps it.
struct VersionInfo
{
    QString installedVersion;
    QString newVersion;
    QString downloadUrl;
    VersionMajorityLevel level = VersionMajorityLevel::na;
};

// The installed version and level na: what is known before any check.
VersionInfo initialVersionInfo();

// The application object installs where the About dialog reads the version
// information; until then (and after an empty source) it reads
// initialVersionInfo(). GUI thread only.
using VersionInfoSource = std::function<VersionInfo()>;
void setVersionInfoSource(VersionInfoSource source);
VersionInfo currentVersionInfo();

} // namespace app
