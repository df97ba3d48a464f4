/*
 * Defines the command names and option keys that ShellTransmitter writes and ShellHandler reads,
 * so both ends of a session must agree on these strings.
 */
#pragma once

#include "remote/handler/HandlerNames.h" // CMD_OPT_TOKEN

#include <QString>

// The vocabulary of the "remote-shell" content. Input travels as standard
// Base64, output as plain text.
namespace remote::handler {

inline const QString CMD_SHELL_START = QStringLiteral("shell-start");
inline const QString CMD_SHELL_STOP = QStringLiteral("shell-stop");
inline const QString CMD_SHELL_INPUT = QStringLiteral("shell-input");
inline const QString CMD_SHELL_OUTPUT = QStringLiteral("shell-output");
// Used both ways: the asking side names a host in the start request, and the reply carries the
// host of the started shell.
inline const QString CMD_OPT_SHELL_HOST = QStringLiteral("shell-host");
inline const QString CMD_OPT_SHELL_NAME = QStringLiteral("shell-name");
inline const QString CMD_OPT_SHELL_WORKING_DIR = QStringLiteral("shell-working-dir");
inline const QString CMD_OPT_SHELL_COLUMNS = QStringLiteral("shell-columns");
inline const QString CMD_OPT_SHELL_ROWS = QStringLiteral("shell-rows");
inline const QString CMD_OPT_SHELL_ENCODE_BASE64 = QStringLiteral("shell-encode-base64");
// Sent with each start request, but ShellHandler takes the user from the session's impersonation
// instead.
inline const QString CMD_OPT_SHELL_AS_USER = QStringLiteral("shell-as-user");
// Carries Base64 in "shell-input" and plain text in "shell-output", so the command decides how to
// decode it.
inline const QString CMD_OPT_SEQUENCE = QStringLiteral("shell-sequence");

} // namespace remote::handler
