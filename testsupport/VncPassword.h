#pragma once

#include <QByteArray>
#include <QString>

// The password of a VNC server with "VNC authentication": its file, as
// TigerVNC's -PasswordFile reads it and `vncpasswd -f` writes it, and the
// answer to the server's challenge. Both are DES with the password's
// first 8 bytes (padded with zero bytes), each byte's bits in reverse order
// as the protocol has it; the file holds the password obfuscated with the
// protocol's fixed key, not hidden from anyone who can read it.
namespace testsupport::vnc {

constexpr int PASSWORD_SIZE = 8;
constexpr int CHALLENGE_SIZE = 16;

// The file's 8 bytes for `password`; a longer password counts up to its 8th byte.
QByteArray passwordFileBytes(const QByteArray& password);
// The password back from a file's bytes (zero padding removed); empty when
// they are not a password file.
QByteArray passwordFromFileBytes(const QByteArray& bytes);
// The password of the file at `path`; false with `error` when it cannot be
// read or is no password file.
bool readPasswordFile(const QString& path, QByteArray& password, QString& error);
// The 16 bytes that answer `challenge`; empty when it is not 16 bytes.
QByteArray challengeResponse(const QByteArray& password, const QByteArray& challenge);

} // namespace testsupport::vnc
