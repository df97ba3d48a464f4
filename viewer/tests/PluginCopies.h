#pragma once

// Copies of the built WebRTC plug-in in folders of their own: every copy is
// a separate library with its own instance, so two peers can live in one
// test process.

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testwebrtc {

inline QString builtPluginPath()
{
    return QStringLiteral(KV_BUILD_DIR "/bin/webrtc/webrtc-plugin.so");
}

// A folder holding "webrtc/webrtc-plugin.so"; the driver finds it when the
// folder is the current directory.
class PluginFolder
{
public:
    explicit PluginFolder(const QString& source = builtPluginPath())
    {
        QDir(mDir.path()).mkpath(QStringLiteral("webrtc"));
        QFile::copy(source, pluginPath());
    }
    QString path() const { return mDir.path(); }
    QString pluginPath() const { return mDir.path() + QStringLiteral("/webrtc/webrtc-plugin.so"); }

private:
    QTemporaryDir mDir;
};

} // namespace testwebrtc
