/*
 * Builds, parses and masks the protocol lines exchanged with the screen-host program. The raw
 * value is kept beside its split form, so a value that holds "|" itself, such as JSON, stays whole
 * for encode().
 */
#include "signalling/hostprocess/RavuzeCommand.h"

#include "signalling/hostprocess/RavuzeProfile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace remote::host {

namespace {
constexpr int kLoggedTokenPrefix = 8;
} // namespace

RavuzeCommand::RavuzeCommand(const QString& name, const QString& text)
    : command(name)
    , value(text)
    , args(text.split(kArgSeparator, Qt::KeepEmptyParts))
{
}

// "DISCONNECTED:a|6" gives the value "a|6" and the args "a" and "6".
RavuzeCommand::RavuzeCommand(const QString& line)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        command = line;
        return;
    }
    command = line.left(colon);
    value = line.mid(colon + 1);
    args = value.split(kArgSeparator, Qt::KeepEmptyParts);
}

// The colon is written even for an empty value, so a stop goes out as "STOP:".
QString RavuzeCommand::encode() const
{
    return command + QLatin1Char(':') + value;
}

QString RavuzeCommand::toDebugString() const
{
    // "0123456789ab|fedcba9876" is logged as "01234567|fedcba98".
    if (command == kCmdTokenList) {
        QStringList prefixes;
        if (!value.isEmpty()) {
            for (const QString& token : args)
                prefixes.append(token.left(kLoggedTokenPrefix));
        }
        return command + QLatin1Char(':') + prefixes.join(kArgSeparator);
    }
    if (command == kCmdConfig) {
        const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
        if (document.isObject())
            return command + QLatin1Char(':') + profile::profileTextForLog(document.object(), QJsonDocument::Compact);
    }
    return encode();
}

} // namespace remote::host
