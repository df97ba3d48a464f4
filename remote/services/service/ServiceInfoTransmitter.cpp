/*
 * Packs each service operation into a command message, sends it with query and turns the reply
 * back into records for the caller's callback. It is the counterpart of ServiceInfoHandler, so the
 * keys and nesting used here have to match what that class reads. Nothing is kept between calls:
 * tokens and states belong to the providers at either end.
 */
#include "remote/services/service/ServiceInfoTransmitter.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/service/ServiceCommands.h"
#include "remote/services/service/ServiceJson.h"

namespace remote::handler {

using namespace remote::service;

namespace {

Service readService(const QJsonObject& reply)
{
    return base::deserialize<Service>(reply).first;
}

} // namespace

void ServiceInfoTransmitter::fetchServiceList(ServiceListCallback cb)
{
    query(command(CMD_SERV_LIST, {}), answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<ServiceList>(reply.value(CMD_OPT_SERV_LIST).toArray()).first;
          }));
}

void ServiceInfoTransmitter::changeServiceState(const QString& name, Service::Command command, ServiceCallback cb)
{
    // The `command` parameter hides the function of that name, hence the qualified call; the
    // overload below has no such parameter.
    query(handler::command(Service::commandText(command), QJsonObject{{CMD_OPT_SERV_QUERYNAME, name}}),
          answerTo(std::move(cb), readService));
}

void ServiceInfoTransmitter::changeServiceState(const ServiceRequest& request, ServiceCallback cb)
{
    const QJsonObject arguments{{CMD_OPT_TOKEN, request.token}, {CMD_OPT_SERV_QUERYNAME, request.name}};
    query(command(Service::commandText(request.command), arguments), answerTo(std::move(cb), readService));
}

void ServiceInfoTransmitter::configService(const ConfigServiceRequest& request, ServiceCallback cb)
{
    QJsonObject arguments = base::serialize<QJsonObject>(request.service).first;
    // The service to configure goes under "servname", while the record's own name stays under
    // "name", so neither overwrites the other.
    arguments.insert(CMD_OPT_SERV_QUERYNAME, request.name);
    query(command(CMD_SERV_CONFIG, arguments), answerTo(std::move(cb), readService));
}

void ServiceInfoTransmitter::commandStatus(const QString& token, ServiceCallback cb)
{
    query(command(CMD_SERV_STATUS, QJsonObject{{CMD_OPT_TOKEN, token}}), answerTo(std::move(cb), readService));
}

void ServiceInfoTransmitter::commandProgress(const ServiceResponse& response)
{
    QJsonObject message = command(CMD_SERV_PROGRESS, base::serialize<QJsonObject>(response.first).first);
    // The error is added to the finished message rather than to the record's arguments, because
    // the receiving handler reads it from the top level.
    message.insert(DATA_ERROR_INFO, writeError(response.second));
    query(message, [](const QJsonObject&) {});
}

bool ServiceInfoTransmitter::subscribeOnProgress(const QString&, ServiceCallback)
{
    // Nothing is stored, so the callback passed in is released without being run.
    return true;
}

} // namespace remote::handler
