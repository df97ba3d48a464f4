/*
 * Builds and takes apart the JSON envelope around commands and answers. The readers lean on Qt's
 * toObject, which turns a missing or mistyped member into an empty object, so callers need no
 * checks before reading.
 */
#include "remote/handler/DataMessages.h"

#include "remote/handler/HandlerNames.h"

namespace remote::handler {

QJsonObject command(const QString& name, const QJsonObject& query)
{
    return QJsonObject{{DATA_CMD_NAME, name}, {DATA_CMD_QUERY, query}};
}

QJsonObject queryOf(const QJsonObject& message)
{
    return message.value(DATA_CMD_QUERY).toObject();
}

QJsonObject writeError(const base::Error& error)
{
    return base::serialize<QJsonObject>(error).first;
}

// An empty object goes through the same deserialisation as a real error; there is no separate
// branch for it.
base::Error readError(const QJsonValue& value)
{
    return base::deserialize<base::Error>(value.toObject()).first;
}

QJsonObject resultAnswer(const QJsonObject& reply, const base::Error& error)
{
    return QJsonObject{{DATA_CMD_REPLY, reply}, {DATA_ERROR_INFO, writeError(error)}};
}

std::pair<QJsonObject, base::Error> readAnswer(const QJsonObject& answer)
{
    return {answer.value(DATA_CMD_REPLY).toObject(), readError(answer.value(DATA_ERROR_INFO))};
}

base::Error readNotificationError(const QJsonObject& message)
{
    return readError(message.value(DATA_ERROR_INFO));
}

} // namespace remote::handler
