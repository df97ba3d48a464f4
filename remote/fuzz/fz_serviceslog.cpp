// Feeds arbitrary bytes to the readers of the service-control and system-log
// services: as systemctl's output to its parsers, as a peer's service name
// to the allow-list's check, and as a JSON body to every record reader
// (writing what was read and reading it again), to the transmitters as the
// peer's answer, to a host-side dispatcher serving every command of
// "remote-service" and "remote-syslog" from scripted providers, and to the
// asking side's handler as a "serv-progress" push.

#include "remote/handler/DataMessages.h"
#include "remote/handler/HandlerNames.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/services/service/RemoteServiceInfoProvider.h"
#include "remote/services/service/ServiceBackend.h"
#include "remote/services/service/ServiceCommands.h"
#include "remote/services/service/ServiceInfoHandler.h"
#include "remote/services/service/ServiceInfoTransmitter.h"
#include "remote/services/service/ServiceJson.h"
#include "remote/services/service/SystemctlOutput.h"
#include "remote/services/syslog/SysLogCommands.h"
#include "remote/services/syslog/SysLogHandler.h"
#include "remote/services/syslog/SysLogJson.h"
#include "remote/services/syslog/SysLogTransmitter.h"
#include "remote/tests/support/HostFileService.h"
#include "remote/tests/support/ScriptedServiceBackend.h"
#include "remote/tests/support/ScriptedSysServices.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace remote;

namespace {

// Drops each Qt message, so logging done by the handlers neither fills the output nor slows the
// runs.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void ensureApplication()
{
    // The initialiser of a function-local static runs once per process, so the application is made
    // for the first input and later inputs pass straight through. Qt allows only one
    // QCoreApplication at a time.
    static const int initialised = [] {
        // QCoreApplication keeps a reference to argc and the argv pointer, so both must outlive
        // it; locals without static would dangle once the lambda returns.
        static int argc = 1;
        static char name[] = "fz_serviceslog";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quietMessages);
        return 0;
    }();
    Q_UNUSED(initialised)
}

// Takes each parsed row and block one reader further, so values built from damaged output are
// interpreted as well. The results are dropped: no output is checked for being right.
void parseSystemctl(const QByteArray& bytes)
{
    for (const service::systemctl::UnitRow& row : service::systemctl::parseListUnits(bytes))
        service::systemctl::stateOf(row.active);
    for (const service::systemctl::Properties& block : service::systemctl::parseShow(bytes))
        service::systemctl::serviceOf(block);
    service::systemctl::errorOf(1, bytes);
    // The same text goes to the backend here and to admit below as the requested name, so the two
    // agree for each input.
    const testsupport::ScriptedServiceBackend backend({QString::fromUtf8(bytes)});
    QString unit;
    // Casts nine numbers, -1 to 7, to Command without a range check, so admit must cope with
    // whatever value it is given. The one unit string is handed to all nine calls.
    for (int command = -1; command <= 7; ++command)
        backend.admit(QString::fromUtf8(bytes), service::Service::Command(command), unit);
}

// Reads a record, writes it and reads the written form. The two records are not compared, so a
// value lost on the way goes unnoticed here.
template <typename Record>
void readWriteRead(const QJsonObject& json)
{
    // Takes the record and ignores the error returned beside it, so a record that was read with an
    // error is still written.
    const Record record = base::deserialize<Record>(json).first;
    base::deserialize<Record>(base::serialize<QJsonObject>(record).first);
}

// Offers the same object to each reader whether or not it fits, so most members a reader looks for
// may be missing or of another type.
void readRecords(const QJsonObject& json)
{
    readWriteRead<service::Service>(json);
    readWriteRead<syslog::LogEntry>(json);
    readWriteRead<syslog::LogNameTable>(json);
    readWriteRead<syslog::LogFilterInfo>(json);
    readWriteRead<syslog::LogSettingsResponse>(json);
    // This response is written as a pair with a default error, a form readWriteRead does not
    // produce, and it is not read back.
    const auto page = base::deserialize<syslog::LogEntryListResponse>(json).first;
    base::serialize<QJsonObject>(std::make_pair(page, base::Error()));
    // A missing or non-array member becomes an empty array, so the three list readers below still
    // run, on no elements.
    const QJsonArray list = json.value(handler::CMD_OPT_LIST).toArray();
    base::serialize<QJsonArray>(base::deserialize<service::ServiceList>(list).first);
    base::serialize<QJsonArray>(base::deserialize<syslog::LogEntryList>(list).first);
    base::serialize<QJsonArray>(base::deserialize<QStringList>(list).first);
}

// Makes a callback that discards its result. Result has to be named at the call, as there is no
// argument to deduce it from.
template <typename Result>
std::shared_ptr<common::Callback<Result>> ignore()
{
    return common::makeCallback<Result>([](const Result&) {});
}

// The body as the peer's answer to each transmitter call.
void answerTransmitters(const QJsonObject& body)
{
    // Holds its own copy of the body and replies before the transmitter's call returns. The query
    // is ignored, so the answer need not suit the command that was sent.
    const auto answerAtOnce = [body](QJsonObject, handler::DataTransmitter::ReplyFunction reply) { reply(body); };
    handler::ServiceInfoTransmitter services;
    services.setQueryFunction(answerAtOnce);
    const auto serviceAnswer = ignore<service::ServiceResponse>();
    // The body also supplies the arguments: name, token, state and pid come from this record, so
    // the queries vary with the input as the answers do.
    const service::Service record = base::deserialize<service::Service>(body).first;
    services.fetchServiceList(ignore<service::ServiceListResult>());
    services.changeServiceState(record.name, service::Service::Command(record.state), serviceAnswer);
    // This overload takes a whole request; its command is fixed to RESTART, while the call above
    // takes the command from the record's state.
    services.changeServiceState(service::ServiceRequest{record.token, record.name, service::Service::RESTART},
                                serviceAnswer);
    services.configService(service::ConfigServiceRequest{record.name, record}, serviceAnswer);
    services.commandStatus(record.token, serviceAnswer);
    // Progress carries a result outward and takes no callback, so the body is used as the record
    // and as the source of the error beside it.
    services.commandProgress({record, handler::readNotificationError(body)});

    handler::SysLogTransmitter logs;
    logs.setQueryFunction(answerAtOnce);
    const auto filter = base::deserialize<syslog::LogFilterInfo>(body).first;
    logs.fetchLogs(ignore<syslog::LogListResult>());
    // The record's pid and state fill the numeric arguments here, while the filtered call below
    // keeps 0 and 1.
    logs.fetchLogEntries(record.name, true, record.pid, record.state, ignore<syslog::LogEntriesResult>());
    logs.fetchLogEntriesByFilter(record.name, filter, false, 0, 1, ignore<syslog::LogEntriesResult>());
    logs.clearLogEntries(record.name, record.display, ignore<base::Error>());
    logs.getLogSettings(record.name, ignore<syslog::LogSettingsResult>());
}

// Puts the object straight into a plain JSON message, so no text, compression or base64 layer
// stands between the input and the handler. Whatever is sent in return is dropped.
void dispatch(handler::SessionDataDispatcher& dispatcher, proto::MessageDataType type, const QJsonObject& json)
{
    auto message = std::make_shared<proto::MessageData>(type, handler::CMD_FORMAT_JSON, handler::CMD_ENCODING_PLAIN);
    message->json = json;
    dispatcher.handle(message, [](std::shared_ptr<proto::MessageData>) {});
}

// The body as every command of both contents, to a host granting every
// right over providers that answer at once, and as a push to the asking
// side, whose subscription is the body's token.
void serve(const QJsonObject& body)
{
    // The handlers need these rights before the first dispatch; a command whose right is not
    // granted could be refused without reaching its provider.
    const proto::ContentDescription rights = testsupport::HostFileService::rights(
        {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});
    handler::SessionDataDispatcher host;
    host.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    auto services = std::make_shared<testsupport::ScriptedServiceInfoProvider>();
    auto logs = std::make_shared<testsupport::ScriptedSysLogProvider>();
    // No event loop runs in this function, so an answer put off until later would not be delivered
    // during the run.
    services->immediate = logs->immediate = true;
    const handler::DataHandler::_ptr handlers[] = {
        std::make_shared<handler::ServiceInfoHandler>(services, proto::CLIENT_KORVINAL),
        std::make_shared<handler::SysLogHandler>(logs, proto::CLIENT_KORVINAL),
    };
    // The body is also the content payload, so an impersonation member in the input is read before
    // any command is served.
    for (const auto& handler : handlers) {
        handler->setContentDescription(rights);
        handler->setContentPayload(body);
        host.addHandler(handler);
    }
    const QString commands[] = {
        handler::CMD_SERV_LIST,     handler::CMD_SERV_START,   handler::CMD_SERV_STOP,
        handler::CMD_SERV_PAUSE,    handler::CMD_SERV_RESUME,  handler::CMD_SERV_QUERY,
        handler::CMD_SERV_QUERY2,   handler::CMD_SERV_RESTART, handler::CMD_SERV_STATUS,
        handler::CMD_SERV_PROGRESS, handler::CMD_SERV_CONFIG,  handler::CMD_SYSLOG_LIST,
        handler::CMD_SYSLOG_CONTENT, handler::CMD_SYSLOG_CONTENT_FILTERED, handler::CMD_SYSLOG_CLEAR,
        handler::CMD_SYSLOG_SETTINGS,
    };
    // Accepts two input shapes: {"query":{"name":"a"}} gives {"name":"a"}, while {"name":"a"} has
    // no query object and is used whole. Either way the command readers find the members where
    // they look for them.
    const QJsonObject query = body.value(handler::DATA_CMD_QUERY).isObject() ? handler::queryOf(body) : body;
    // The unwrapped body goes first, so a command name of the input's own is tried too.
    QList<QJsonObject> messages{body};
    for (const QString& command : commands) {
        QJsonObject message = handler::command(command, query);
        // If the body has no error, value() is undefined, and inserting an undefined value leaves
        // the key out rather than writing null.
        message.insert(handler::DATA_ERROR_INFO, body.value(handler::DATA_ERROR_INFO));
        messages << message;
    }
    // The body and 16 commands make 17 messages, and each goes to both data types, 34 dispatches
    // in all. Each handler therefore also receives the other service's command names.
    for (const auto& handler : handlers) {
        for (const QJsonObject& json : qAsConst(messages))
            dispatch(host, handler->dataType(), json);
    }

    // A separate dispatcher keeps the push away from the host's handlers, which serve the same
    // data type from scripted providers.
    handler::SessionDataDispatcher asking;
    asking.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    auto remoteServices = std::make_shared<service::RemoteServiceInfoProvider>();
    // The subscription must exist before the push is dispatched. Its token comes from the same
    // query the push carries, so the two match.
    remoteServices->subscribeOnProgress(query.value(handler::CMD_OPT_TOKEN).toString(),
                                        ignore<service::ServiceResponse>());
    auto askingHandler = std::make_shared<handler::ServiceInfoHandler>(remoteServices, proto::CLIENT_KORVINAL);
    askingHandler->setContentDescription(rights);
    asking.addHandler(askingHandler);
    QJsonObject push = handler::command(handler::CMD_SERV_PROGRESS, query);
    push.insert(handler::DATA_ERROR_INFO, body.value(handler::DATA_ERROR_INFO));
    dispatch(asking, proto::DATA_SERVICE_VIEW, push);
    dispatch(asking, proto::DATA_SERVICE_VIEW, body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    // fromRawData does not copy: the array points into the fuzzer's buffer, has no terminating
    // zero of its own and must not be used after this function returns.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    parseSystemctl(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Text that fails to parse, and a JSON array, end here; they have been through the systemctl
    // parsers only.
    if (!document.isObject())
        return 0;
    const QJsonObject body = document.object();
    readRecords(body);
    const auto [reply, error] = handler::readAnswer(body);
    Q_UNUSED(error)
    readRecords(reply);
    // Records can sit at several depths, so the readers also get the query and the filter inside
    // it. A missing level reads as an empty object and needs no check.
    readRecords(handler::queryOf(body));
    readRecords(handler::queryOf(body).value(handler::CMD_OPT_FILTER).toObject());
    answerTransmitters(body);
    serve(body);
    return 0;
}
