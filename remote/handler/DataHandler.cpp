/*
 * Keeps a data service's command table and sends its own queries through a function the session
 * supplies. Subclasses fill the table with addCommand, and findCommand hands back an entry with
 * its required right and handler; comparing that right with the stored description is left to the
 * caller. Outgoing queries take their format and encoding from the client type.
 */
#include "remote/handler/DataHandler.h"

#include "remote/handler/HandlerNames.h"

#include <QTimer>
#include <QtDebug>

namespace remote::handler {

// API clients get plain JSON; any other client type gets deflated JSON, carried as base64.
DataHandler::DataHandler(proto::MessageDataType dataType, proto::ContentType content, proto::ClientType clientType)
    : m_dataType(dataType)
    , m_content(content)
    , m_clientType(clientType)
    , m_format(clientType == proto::CLIENT_API ? CMD_FORMAT_JSON : CMD_FORMAT_JSON_DEFLATE)
    , m_encoding(clientType == proto::CLIENT_API ? CMD_ENCODING_PLAIN : CMD_ENCODING_BASE64)
{
}

void DataHandler::sendQuery(QJsonObject query, ReplyFunction reply)
{
    if (!m_send) {
        // Not started: nothing can go out, but the caller still gets its one answer.
        if (reply) {
            QJsonObject failed{{DATA_CMD_NAME, query.value(DATA_CMD_NAME)},
                               {DATA_ERROR_INFO, base::serialize<QJsonObject>(base::Error(base::EXPIRED)).first}};
            // The zero timer delivers the failure from the event loop, after sendQuery has
            // returned, so the caller is not re-entered.
            QTimer::singleShot(0, [reply = std::move(reply), failed] { reply(failed); });
        }
        return;
    }
    auto message = std::make_shared<proto::MessageData>(m_dataType, m_format, m_encoding);
    message->json = std::move(query);
    message->replyCallback = std::move(reply);
    m_send(std::move(message));
}

void DataHandler::setContentPayload(const QJsonObject& payload)
{
    const QJsonObject impersonation = payload.value(PAYLOAD_SESSION_IMPERSONATION).toObject();
    if (impersonation.isEmpty())
        return;
    const QString account = impersonation.value(PAYLOAD_SESSION_IMPERSONATION_ACCOUNT).toString();
    // An account that matches neither name leaves NONE, so an unknown value resets the type; a
    // missing or empty impersonation object changes nothing.
    proto::ImpersonationType type = proto::IMPERSONATION_NONE;
    if (account == PAYLOAD_SESSION_IMPERSONATION_ACCOUNT_USER)
        type = proto::IMPERSONATION_USER;
    else if (account == PAYLOAD_SESSION_IMPERSONATION_ACCOUNT_SYSTEM)
        type = proto::IMPERSONATION_SYSTEM;
    // The base version is empty, so m_impersonation changes only where an override stores the
    // type.
    setImpersonation(type);
    qDebug() << "DataHandler::setContentPayload impersonation: " << int(m_impersonation);
}

void DataHandler::setContentDescription(const proto::ContentDescription& description)
{
    m_description.items = description.items;
    m_description.xmlns = description.xmlns;
    qDebug("setContentDescription");
}

const DataHandler::DescriptionHandler* DataHandler::findCommand(const QString& name) const
{
    // The result points into m_commands, so use it before the table changes.
    const auto found = m_commands.constFind(name);
    return found == m_commands.cend() ? nullptr : &found.value();
}

void DataHandler::addCommand(const QString& name, proto::DescriptionType right, MemberHandler handler)
{
    if (!m_commands.contains(name))
        m_commands.insert(name, DescriptionHandler{right, std::move(handler)});
}

DataHandler::MemberHandler DataHandler::refusing()
{
    return [](const QJsonObject&, ReplyFunction reply) {
        const base::Error refused(base::NOT_PERMITTED, QStringLiteral("Data request is not permitted"));
        reply(QJsonObject{{DATA_ERROR_INFO, base::serialize<QJsonObject>(refused).first}});
    };
}

} // namespace remote::handler
