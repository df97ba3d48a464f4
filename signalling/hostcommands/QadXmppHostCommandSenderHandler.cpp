/*
 * Sends host commands to other JIDs and turns each answer into the result signal of its command.
 * The public request methods all go through send, which builds the IQ and notes the ids of
 * settings gets. Answers come back through handleResponse, which picks the signal by command and
 * lets delegateJsonCommandResponse add the status. The one incoming command consumed here is the
 * log_event set that reports a failed log collection.
 */
#include "signalling/hostcommands/QadXmppHostCommandSenderHandler.h"

#include "signalling/client/QadXmppClientBase.h"
#include "signalling/hostcommands/HostCommandFields.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QJsonDocument>
#include <QtDebug>

// The parent argument is ignored so that no QObject parent deletes the handler;
// QadXmppHuxControlsObserver holds its handler in a shared_ptr, and a second owner would delete it
// twice.
QadXmppHostCommandSenderHandler::QadXmppHostCommandSenderHandler(QadXmppClientBase* client, QObject*)
    : QObject(nullptr)
    , m_client(client)
{
    // Lets the status travel as an argument of queued signals.
    qRegisterMetaType<QadCommandResponseStatus>("QadCommandResponseStatus");
}

QadXmppHostCommandSenderHandler::~QadXmppHostCommandSenderHandler() = default;

void QadXmppHostCommandSenderHandler::send(const QString& jid, const QString& command, QXmppIq::Type type,
                                           const QJsonObject& data, int timeout, const QString& debugLine,
                                           bool withData)
{
    QadCommandIq iq;
    iq.setType(type);
    iq.setTo(jid);
    iq.setCommand(command);
    iq.setData(data);
    QString line = debugLine + jid + QStringLiteral(" id:") + iq.id();
    // The body reaches the log only for callers that ask for it, and then only after redactBody.
    if (withData)
        line += QStringLiteral(" data:") + signalling::redaction::redactBody(command, iq.body());
    qDebug().noquote() << line;
    // Get and set of settings share one command name, so the id is what later tells their answers
    // apart. It is noted before sending because QadXmppCommandExtention answers a request it
    // cannot send from within its own send call.
    if (command == QadCommandIq::CMD_SETTINGS_EVENT && type == QXmppIq::Get)
        m_settingsGetIds.insert(iq.id());
    if (m_client)
        m_client->sendQadCommand(iq, timeout);
}

void QadXmppHostCommandSenderHandler::getRemoteHostInfo(const QString& jid, const QJsonObject& data, int timeout)
{
    send(jid, QadCommandIq::CMD_HOST_INFO, QXmppIq::Get, data, timeout, QStringLiteral("send get CMD_HOST_INFO to: "),
         false);
}

void QadXmppHostCommandSenderHandler::getHostSettings(const QString& jid, const QJsonObject& data, int timeout)
{
    send(jid, QadCommandIq::CMD_SETTINGS_EVENT, QXmppIq::Get, data, timeout,
         QStringLiteral("send get CMD_SETTINGS_EVENT to: "), false);
}

// Its id is not noted in send, and that absence is what leads the answer to
// setHostSettingsResultReceived.
void QadXmppHostCommandSenderHandler::setHostSettings(const QString& jid, const QJsonObject& data, int timeout)
{
    send(jid, QadCommandIq::CMD_SETTINGS_EVENT, QXmppIq::Set, data, timeout,
         QStringLiteral("send set CMD_SETTINGS_EVENT to: "), false);
}

// The answer to this request is only the acknowledgement. The outcome comes later, as a file
// transfer or as a log_event set that handleCommand receives.
void QadXmppHostCommandSenderHandler::getHostLogs(const QString& jid, const QJsonObject& data, int timeout)
{
    send(jid, QadCommandIq::CMD_LOG_EVENT, QXmppIq::Get, data, timeout, QStringLiteral("send set CMD_LOG_EVENT to: "),
         true);
}

void QadXmppHostCommandSenderHandler::checkTurn(const QString& jid, const QJsonObject& data, int timeout)
{
    send(jid, QadCommandIq::CMD_CHECK_TURN, QXmppIq::Get, data, timeout, QStringLiteral("send  checkTurn to: "), true);
}

// Logs every command but consumes only the log_event set; a log_event get returns false, as it is
// a request for the receiving side.
bool QadXmppHostCommandSenderHandler::handleCommand(const QadCommandIq& iq)
{
    qDebug().noquote() << QStringLiteral("QadCommand received: ") + iq.command() + QStringLiteral(" iq: ") + iq.id() +
                              QStringLiteral(" data: ") + signalling::redaction::redactBody(iq.command(), iq.body());
    if (iq.command() == QadCommandIq::CMD_LOG_EVENT && iq.type() == QXmppIq::Set) {
        emit errorFileOfferReceived(iq, commandBodyToJson(iq));
        return true;
    }
    return false;
}

// Maps an answer to a status and a JSON object and emits the given signal on the handler. Returns
// false when there is no handler or the IQ is neither a local answer, a result nor an error.
bool QadXmppHostCommandSenderHandler::delegateJsonCommandResponse(const QadCommandIq& iq,
                                                                  QadXmppHostCommandSenderHandler* handler,
                                                                  const ResultSignal& signal)
{
    if (!handler)
        return false;
    // Checked before the type, so a locally made answer counts as Timeout whatever type it has.
    // Both codes end up here: 1 for no answer in time and 2 for not connected.
    if (iq.internalError != 0) {
        signal(*handler, iq.from(), commandBodyToJson(iq), QadCommandResponseStatus::Timeout);
        return true;
    }
    if (iq.type() == QXmppIq::Result) {
        signal(*handler, iq.from(), commandBodyToJson(iq), QadCommandResponseStatus::Ok);
        return true;
    }
    if (iq.type() == QXmppIq::Error) {
        // For an error the receiver of the signal gets the stanza's error details, and the body is
        // not used.
        const QJsonObject error{{hostcommands::ID_FIELD, iq.id()},
                                {hostcommands::ERROR_FIELD, iq.error().text()},
                                {hostcommands::ERROR_CONDITION_FIELD, int(iq.error().condition())}};
        signal(*handler, iq.from(), error, QadCommandResponseStatus::Error);
        return true;
    }
    return false;
}

// Claims every response to the four host commands, whatever delegateJsonCommandResponse returns,
// and leaves other commands to other handlers.
bool QadXmppHostCommandSenderHandler::handleResponse(const QadCommandIq& iq)
{
    if (iq.type() == QXmppIq::Error)
        qDebug().noquote() << QStringLiteral("catch error: ") + iq.error().text();
    using Self = QadXmppHostCommandSenderHandler;
    ResultSignal signal;
    const QString& command = iq.command();
    if (command == QadCommandIq::CMD_SETTINGS_EVENT) {
        // Tests and forgets the id in one step. A settings get with id "a1" was noted by send, so
        // its answer goes to the get signal; an id that is not in the set belongs to a settings
        // set.
        if (m_settingsGetIds.remove(iq.id()))
            signal = &Self::getHostSettingsResultReceived;
        else
            signal = &Self::setHostSettingsResultReceived;
    } else if (command == QadCommandIq::CMD_LOG_EVENT) {
        signal = &Self::getHostLogsResultReceived;
    } else if (command == QadCommandIq::CMD_HOST_INFO) {
        signal = &Self::getRemoteHostInfoResultReceived;
    } else if (command == QadCommandIq::CMD_CHECK_TURN) {
        signal = &Self::checkTurnResultReceived;
    } else {
        return false;
    }
    delegateJsonCommandResponse(iq, this, signal);
    return true;
}

// Changes only which client later requests go through; ids noted for earlier settings gets are
// kept.
void QadXmppHostCommandSenderHandler::connectCommandHandler(QadXmppClientBase* client)
{
    if (client != m_client)
        m_client = client;
}

void QadXmppHostCommandSenderHandler::disconnectCommandHandler()
{
    if (m_client)
        disconnect(m_client);
}

// Nothing is connected, as responses come in through handleResponse.
void QadXmppHostCommandSenderHandler::connectResponseHandler(QadXmppClientBase*) {}

void QadXmppHostCommandSenderHandler::disconnectResponseHandler()
{
    if (m_client)
        disconnect(m_client);
}
