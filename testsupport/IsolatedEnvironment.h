#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Points HOME, the XDG folders and the runtime folder at a fresh temporary
// tree, so a test never reads or writes the user's settings, data or sockets.
// Must be set up before the application object and the first QSettings.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();

    QString root() const { return m_dir.path(); }
    QString configHome() const;
    QString dataHome() const;
    QString runtimeDir() const;

    // The environment a child process of ours needs to share this isolation.
    static QStringList variableNames();

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
