#pragma once

#include <QString>

namespace remote::shell {

// How to start a shell on the peer.
struct RemoteShellStartParams
{
    QString host;
    QString name;
    QString workingDir;
    qint32 columns = 0;
    qint32 rows = 0;
    // Handed to the provider; nothing on the way applies it to the output.
    bool encodeBase64 = false;
    // Run as the logged-in user; the serving side decides it from the
    // session's impersonation, not from the asking side's wish.
    bool asUser = false;

    bool operator==(const RemoteShellStartParams& other) const
    {
        return host == other.host && name == other.name && workingDir == other.workingDir
            && columns == other.columns && rows == other.rows && encodeBase64 == other.encodeBase64
            && asUser == other.asUser;
    }
};

// The started shell: the token every later command names, and its host.
struct RemoteShellStartResponse
{
    QString token;
    QString host;
};

} // namespace remote::shell
