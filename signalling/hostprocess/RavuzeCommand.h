#pragma once

#include <QString>
#include <QStringList>

namespace remote::host {

// One line of the text protocol between the supervisor and the screen-host
// program: "COMMAND:value", where the value splits at "|" into arguments.
// Only the first colon separates, so values may hold colons themselves.
struct RavuzeCommand
{
    static inline const QString kCmdVersion = QStringLiteral("VERSION");
    static inline const QString kCmdConfig = QStringLiteral("CONFIG");
    static inline const QString kCmdConnected = QStringLiteral("CONNECTED");
    static inline const QString kCmdDisconnected = QStringLiteral("DISCONNECTED");
    static inline const QString kCmdClientInfo = QStringLiteral("CLIENT_INFO");
    static inline const QString kCmdStop = QStringLiteral("STOP");
    static inline const QString kCmdSignalling = QStringLiteral("SIGNALING");
    static inline const QString kCmdTokenList = QStringLiteral("TOKEN_LIST");
    static inline const QString kArgSeparator = QStringLiteral("|");

    // A command to send; an empty value gives one empty argument.
    RavuzeCommand(const QString& name, const QString& value);
    // A received line; without a colon it is all command, no value, no args.
    explicit RavuzeCommand(const QString& line);

    QString encode() const;
    // The text for the log: token lists cut to 8-character prefixes, the
    // passwords of a profile left out.
    QString toDebugString() const;

    QString command;
    QString value;
    QStringList args;
};

} // namespace remote::host
