/*
 * Builds a private folder tree for a test and points the process environment at it. The
 * constructor creates each folder and sets its variable in one step; the tree is removed with the
 * QTemporaryDir member.
 */
#include "testsupport/IsolatedEnvironment.h"

#include <QDir>
#include <QFile>

namespace testsupport {

namespace {
void makeDirAndSet(const QString& path, const char* variable)
{
    QDir().mkpath(path);
    // The XDG base directory rules ask that the runtime folder be accessible to its owner alone;
    // the other folders get the same mode.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(variable, QFile::encodeName(path));
}
} // namespace

IsolatedEnvironment::IsolatedEnvironment()
    : m_dir(QDir::tempPath() + QStringLiteral("/kvtest-XXXXXX"))
{
    // m_dir already exists here, so setting TMPDIR below does not move the root itself.
    makeDirAndSet(root() + QStringLiteral("/home"), "HOME");
    makeDirAndSet(configHome(), "XDG_CONFIG_HOME");
    makeDirAndSet(dataHome(), "XDG_DATA_HOME");
    makeDirAndSet(root() + QStringLiteral("/cache"), "XDG_CACHE_HOME");
    makeDirAndSet(runtimeDir(), "XDG_RUNTIME_DIR");
    makeDirAndSet(root() + QStringLiteral("/tmp"), "TMPDIR");
    // The system scope is only read; keep it inside the sandbox too.
    makeDirAndSet(root() + QStringLiteral("/etc-xdg"), "XDG_CONFIG_DIRS");
    qunsetenv("ENVIRONMENTNAME");
    qunsetenv("LOCATIONNAME");
}

QString IsolatedEnvironment::configHome() const { return root() + QStringLiteral("/config"); }
QString IsolatedEnvironment::dataHome() const { return root() + QStringLiteral("/data"); }
QString IsolatedEnvironment::runtimeDir() const { return root() + QStringLiteral("/runtime"); }

// Has to list the same variables as the constructor sets.
QStringList IsolatedEnvironment::variableNames()
{
    return {QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
            QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR"),
            QStringLiteral("XDG_CONFIG_DIRS")};
}

} // namespace testsupport
