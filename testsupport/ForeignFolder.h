#pragma once

#include <QString>

namespace testsupport {

// A folder that looks planted by another user, for the checks that must
// refuse one. As root a forked child switched to "nobody" creates it (mode
// 0755), so its parent must let that user in (see sharedFolder); otherwise,
// where the test cannot switch users, it is a folder of ours with mode 0755,
// which the checks refuse alike. True when the folder now exists.
bool plantForeignFolder(const QString& path);

// A new world-writable sticky folder in the system's /tmp (outside the test's
// private tree, which other users cannot enter), in which another user can
// create names, as in a shared temporary folder. Removed with the object.
class SharedFolder
{
public:
    SharedFolder();
    ~SharedFolder();
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;

    // Empty when it could not be made.
    QString path() const { return m_path; }

private:
    QString m_path;
};

// Whether plantForeignFolder really uses another user.
bool canSwitchUsers();

} // namespace testsupport
