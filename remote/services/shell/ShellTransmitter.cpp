/*
 * Packs shell calls into JSON commands and sends them to the peer of the session. Requests go
 * through query with a function that unpacks the reply, so the caller's callback gets a typed
 * result. Output pushes use the same path but drop the reply. Keys and encodings have to match
 * what ShellHandler reads.
 */
#include "remote/services/shell/ShellTransmitter.h"

#include "remote/handler/DataMessages.h"
#include "remote/handler/HandlerNames.h"
#include "remote/services/shell/ShellCommands.h"

namespace remote::handler {

using namespace remote::shell;

namespace {

// A reply without the key gives an empty token, not an error.
QString tokenOf(const QJsonObject& reply)
{
    return reply.value(CMD_OPT_TOKEN).toString();
}

} // namespace

void ShellTransmitter::startShell(const RemoteShellStartParams& params, ShellStartCallback cb)
{
    const QJsonObject arguments{
        {CMD_OPT_SHELL_HOST, params.host},
        {CMD_OPT_SHELL_NAME, params.name},
        {CMD_OPT_SHELL_WORKING_DIR, params.workingDir},
        {CMD_OPT_SHELL_COLUMNS, params.columns},
        {CMD_OPT_SHELL_ROWS, params.rows},
        {CMD_OPT_SHELL_ENCODE_BASE64, params.encodeBase64},
        {CMD_OPT_SHELL_AS_USER, params.asUser},
    };
    // The host is taken from the reply, so it may differ from the one asked for.
    query(command(CMD_SHELL_START, arguments), answerTo(std::move(cb), [](const QJsonObject& reply) {
              return RemoteShellStartResponse{tokenOf(reply), reply.value(CMD_OPT_SHELL_HOST).toString()};
          }));
}

void ShellTransmitter::stopShell(const QString& token, ShellTokenCallback cb)
{
    query(command(CMD_SHELL_STOP, QJsonObject{{CMD_OPT_TOKEN, token}}), answerTo(std::move(cb), tokenOf));
}

void ShellTransmitter::sendInputSequence(const QString& token, const QByteArray& input, ShellTokenCallback cb)
{
    // Base64 lets any byte, zero included, pass through a JSON string unchanged; its alphabet is
    // ASCII, so Latin-1 is exact.
    const QJsonObject arguments{{CMD_OPT_TOKEN, token}, {CMD_OPT_SEQUENCE, QString::fromLatin1(input.toBase64())}};
    query(command(CMD_SHELL_INPUT, arguments), answerTo(std::move(cb), tokenOf));
}

void ShellTransmitter::sendOutputSequence(const QString& token, const ShellOutput& output)
{
    const QByteArray& bytes = output.first;
    // The search ends at the first zero byte or at the size, whichever comes first: five bytes
    // "ab", zero, "cd" give length 2 and send "ab".
    const int length = int(qstrnlen(bytes.constData(), uint(bytes.size())));
    QJsonObject message = command(
        CMD_SHELL_OUTPUT, QJsonObject{{CMD_OPT_TOKEN, token}, {CMD_OPT_SEQUENCE, QString::fromUtf8(bytes.constData(), length)}});
    // Added to the message itself, not to its arguments, because ShellHandler looks for the error
    // there.
    message.insert(DATA_ERROR_INFO, writeError(output.second));
    query(message, [](const QJsonObject&) {});
}

// The callback is dropped without being run; arriving output goes from ShellHandler to its own
// provider instead.
void ShellTransmitter::subscribeOnOutputSequence(const QString&, ShellOutputCallback)
{
}

} // namespace remote::handler
