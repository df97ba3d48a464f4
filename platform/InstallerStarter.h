#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Stand-in for the system's "open" command that hands an installer package
// to the system's installer: the desktop opener `xdg-open`, started detached
// and without a shell, with the package path as its one argument. Tests put
// a recorder in place of the start, so no opener ever runs in a test.
class InstallerStarter
{
public:
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    static QString program();
    // Starts the opener for the package; true when the program could be started.
    static bool start(const QString& packagePath);
    // Replaces the start of the program; an empty function restores it.
    static void setStarter(Starter starter);
};

} // namespace platform
