/*
 * Serves the remote shell commands of a session by unpacking their JSON and calling the provider.
 * The constructor registers one method for each command, together with the right it needs. Start,
 * stop and input hand the provider a callback that later sends the reply, while output is passed
 * on and answered at once. Shells are known here only by the token in each message, which goes to
 * the provider unchanged.
 */
#include "remote/services/shell/ShellHandler.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/JsonNumbers.h"
#include "remote/services/shell/ShellCommands.h"
#include "remote/services/shell/ShellTransmitter.h"

#include <QtDebug>

namespace remote::handler {

using namespace remote::shell;

namespace {

// Answers {"reply": {"token": token}, "error"} with the token it is given.
ShellTokenCallback answeringToken(DataHandler::ReplyFunction reply)
{
    return answering<ShellTokenResult>(std::move(reply),
                                       [](const QString& token) { return QJsonObject{{CMD_OPT_TOKEN, token}}; });
}

} // namespace

// The provider is moved into the base class first, and linkTransmitter runs after that, as the
// base is built before the members.
ShellHandler::ShellHandler(std::shared_ptr<ShellProvider> provider, proto::ClientType clientType)
    : ProviderDataHandler<ShellProvider>(std::move(provider), proto::REMOTE_SHELL, clientType)
    , m_transmitter(linkTransmitter<ShellTransmitter>())
{
    using namespace std::placeholders;
    // Starting and stopping a shell take control of the peer, like feeding it.
    addServed(CMD_SHELL_START, proto::DESCRIPTION_CONTROL, std::bind(&ShellHandler::onStartShell, this, _1, _2));
    // These bindings hold a bare this pointer, so they may be called only while the handler lives.
    addServed(CMD_SHELL_STOP, proto::DESCRIPTION_CONTROL, std::bind(&ShellHandler::onStopShell, this, _1, _2));
    addServed(CMD_SHELL_INPUT, proto::DESCRIPTION_CONTROL, std::bind(&ShellHandler::onInputSequence, this, _1, _2));
    // Output comes back from the side that runs the shell and takes no control of this one, hence
    // no right is required.
    addServed(CMD_SHELL_OUTPUT, proto::DESCRIPTION_NONE, std::bind(&ShellHandler::onOutputSequence, this, _1, _2));
}

ShellHandler::~ShellHandler()
{
    // Must happen in the destructor's body, while m_transmitter still holds the object. Others may
    // have a share of it through transmitter(), so it can outlive the handler.
    unlinkTransmitter(m_transmitter.get());
}

void ShellHandler::setImpersonation(proto::ImpersonationType type)
{
    // onStartShell reads this copy when a command arrives, so the type has to be set before the
    // shell is started.
    m_impersonation = type;
    m_provider->setImpersonation(type);
}

void ShellHandler::onStartShell(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    RemoteShellStartParams params;
    // A text option that is missing or not a string becomes an empty string, and a missing flag
    // becomes false. No error is raised here; the provider receives the values as they are.
    params.host = query.value(CMD_OPT_SHELL_HOST).toString();
    params.name = query.value(CMD_OPT_SHELL_NAME).toString();
    params.workingDir = query.value(CMD_OPT_SHELL_WORKING_DIR).toString();
    params.columns = services::json::readInt32(query.value(CMD_OPT_SHELL_COLUMNS));
    params.rows = services::json::readInt32(query.value(CMD_OPT_SHELL_ROWS));
    params.encodeBase64 = query.value(CMD_OPT_SHELL_ENCODE_BASE64).toBool();
    // The session decides, not the peer's "shell-as-user".
    params.asUser = m_impersonation == proto::IMPERSONATION_USER;
    qDebug("startShell asUser:%s impersonation: %d", params.asUser ? "true" : "false", int(m_impersonation));
    // The reply is moved into the callback, so it is sent when the provider answers, which may be
    // after this method has returned. Token and host both come from the provider's response, not
    // from the request.
    m_provider->startShell(params, answering<ShellStartResult>(std::move(reply), [](const RemoteShellStartResponse& r) {
                               return QJsonObject{{CMD_OPT_TOKEN, r.token}, {CMD_OPT_SHELL_HOST, r.host}};
                           }));
}

void ShellHandler::onStopShell(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->stopShell(queryOf(data).value(CMD_OPT_TOKEN).toString(), answeringToken(std::move(reply)));
}

void ShellHandler::onInputSequence(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    // Characters outside the Base64 alphabet are skipped.
    const QByteArray input = QByteArray::fromBase64(query.value(CMD_OPT_SEQUENCE).toString().toUtf8());
    // The input reaches the provider as raw bytes: "bHMK" arrives as "ls" and a newline.
    m_provider->sendInputSequence(query.value(CMD_OPT_TOKEN).toString(), input, answeringToken(std::move(reply)));
}

void ShellHandler::onOutputSequence(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    const QString token = query.value(CMD_OPT_TOKEN).toString();
    const QByteArray output = query.value(CMD_OPT_SEQUENCE).toString().toUtf8();
    // The error is read from the whole message, not from query, because the sender puts it beside
    // the query. A piece of output and its error reach the provider together.
    m_provider->sendOutputSequence(token, ShellOutput(output, readNotificationError(data)));
    // sendOutputSequence takes no callback, so there is no result to wait for and the empty object
    // only confirms receipt.
    reply(QJsonObject());
}

} // namespace remote::handler
