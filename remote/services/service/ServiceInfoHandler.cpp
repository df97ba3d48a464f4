/*
 * Serves the service commands of a session by unpacking each message, calling the provider and
 * turning its result back into a JSON reply. The constructor registers every command with the
 * right it needs; the start, stop, pause, resume, restart and query commands share one method that
 * gets its command value by binding. Replies travel inside the callback given to the provider, so
 * they may be sent after the method has returned. Pushed progress takes the other direction: it is
 * passed into the provider and acknowledged at once.
 */
#include "remote/services/service/ServiceInfoHandler.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/service/ServiceCommands.h"
#include "remote/services/service/ServiceInfoTransmitter.h"
#include "remote/services/service/ServiceJson.h"

namespace remote::handler {

using namespace remote::service;

namespace {

// Wraps the reply in a callback that sends the record as JSON. The bool of the serialize pair is
// dropped, as writing a record has no failing case.
ServiceCallback answeringService(DataHandler::ReplyFunction reply)
{
    return answering<ServiceResponse>(std::move(reply),
                                      [](const Service& service) { return base::serialize<QJsonObject>(service).first; });
}

struct ServedCommand
{
    // A reference is enough: it names a command constant with static lifetime, and the table is
    // used up inside the constructor.
    const QString& name;
    Service::Command command;
    proto::DescriptionType right;
};

} // namespace

ServiceInfoHandler::ServiceInfoHandler(std::shared_ptr<ServiceInfoProvider> provider, proto::ClientType clientType)
    : ProviderDataHandler<ServiceInfoProvider>(std::move(provider), proto::REMOTE_SERVICE, clientType)
    , m_transmitter(linkTransmitter<ServiceInfoTransmitter>())
{
    using namespace std::placeholders;
    addServed(CMD_SERV_LIST, proto::DESCRIPTION_LIST, std::bind(&ServiceInfoHandler::onServiceList, this, _1, _2));
    const ServedCommand changes[] = {
        {CMD_SERV_START, Service::START, proto::DESCRIPTION_CONTROL},
        {CMD_SERV_STOP, Service::STOP, proto::DESCRIPTION_CONTROL},
        {CMD_SERV_PAUSE, Service::PAUSE, proto::DESCRIPTION_CONTROL},
        {CMD_SERV_RESUME, Service::RESUME, proto::DESCRIPTION_CONTROL},
        {CMD_SERV_QUERY, Service::QUERY, proto::DESCRIPTION_LIST},
        {CMD_SERV_QUERY2, Service::QUERY2, proto::DESCRIPTION_LIST},
        {CMD_SERV_RESTART, Service::RESTART, proto::DESCRIPTION_CONTROL},
    };
    // std::bind stores its own copy of the command value, so the registered function stays valid
    // after this local table is gone. The bound `this` is a plain pointer and keeps nothing alive.
    for (const ServedCommand& change : changes) {
        addServed(change.name, change.right,
                  std::bind(&ServiceInfoHandler::onServiceChange, this, _1, _2, change.command));
    }
    addServed(CMD_SERV_STATUS, proto::DESCRIPTION_CONTROL, std::bind(&ServiceInfoHandler::onCommandStatus, this, _1, _2));
    // The push reaches the asking side too: that is where its subscriber is.
    addCommand(CMD_SERV_PROGRESS, proto::DESCRIPTION_CONTROL,
               std::bind(&ServiceInfoHandler::onCommandProgress, this, _1, _2));
}

ServiceInfoHandler::~ServiceInfoHandler()
{
    // Members are destroyed after this body, so the transmitter still exists while it is unlinked.
    unlinkTransmitter(m_transmitter.get());
}

void ServiceInfoHandler::setImpersonation(proto::ImpersonationType type)
{
    m_impersonation = type;
    m_provider->setImpersonation(type);
}

void ServiceInfoHandler::onServiceList(const QJsonObject&, ReplyFunction reply)
{
    // A reply is a JSON object, so the array is put under "list";
    // ServiceInfoTransmitter::fetchServiceList unpacks it from the same key.
    m_provider->fetchServiceList(answering<ServiceListResult>(std::move(reply), [](const ServiceList& list) {
        return QJsonObject{{CMD_OPT_SERV_LIST, base::serialize<QJsonArray>(list).first}};
    }));
}

void ServiceInfoHandler::onServiceChange(const QJsonObject& data, ReplyFunction reply, Service::Command command)
{
    // A missing or non-string member becomes an empty string here and is passed on as such. The
    // command comes from the registration, not from the message, so the right checked for it
    // belongs to the command that runs.
    const QJsonObject query = queryOf(data);
    const ServiceRequest request{query.value(CMD_OPT_TOKEN).toString(), query.value(CMD_OPT_SERV_QUERYNAME).toString(),
                                 command};
    m_provider->changeServiceState(request, answeringService(std::move(reply)));
}

void ServiceInfoHandler::onCommandStatus(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->commandStatus(queryOf(data).value(CMD_OPT_TOKEN).toString(), answeringService(std::move(reply)));
}

void ServiceInfoHandler::onCommandProgress(const QJsonObject& data, ReplyFunction reply)
{
    // The record is read from the query part but the error from the whole message, matching
    // ServiceInfoTransmitter::commandProgress, which puts the error beside the query.
    m_provider->commandProgress({base::deserialize<Service>(queryOf(data)).first, readNotificationError(data)});
    reply(QJsonObject());
}

} // namespace remote::handler
