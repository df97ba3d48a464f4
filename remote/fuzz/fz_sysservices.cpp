// Feeds arbitrary bytes to the readers of the system services: as kernel
// files to the stat, meminfo, cpuinfo and mounts parsers, and as a JSON body
// to every record reader (writing what was read and reading it again), to the
// transmitters as the peer's answer, and to a host-side dispatcher serving
// "remote-info", "remote-process" and "remote-shell" from scripted providers
// as a data message of every command.

#include "remote/handler/DataMessages.h"
#include "remote/handler/HandlerNames.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/services/platform/ProcParsers.h"
#include "remote/services/process/ProcessCommands.h"
#include "remote/services/process/ProcessInfoHandler.h"
#include "remote/services/process/ProcessInfoTransmitter.h"
#include "remote/services/process/ProcessJson.h"
#include "remote/services/shell/ShellCommands.h"
#include "remote/services/shell/ShellHandler.h"
#include "remote/services/shell/ShellTransmitter.h"
#include "remote/services/sysinfo/SysInfoCommands.h"
#include "remote/services/sysinfo/SysInfoHandler.h"
#include "remote/services/sysinfo/SysInfoJson.h"
#include "remote/services/sysinfo/SysInfoTransmitter.h"
#include "remote/tests/support/HostFileService.h"
#include "remote/tests/support/ScriptedSysServices.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace remote;

namespace {

// Installed once by ensureApplication; the empty body discards the debug lines the handlers print
// for each input.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void ensureApplication()
{
    // Only the first call runs the lambda; the static then marks the work as done for the whole
    // process, which may hold just one QCoreApplication.
    static const int initialised = [] {
        // These are static because the application object goes on referring to them after the
        // lambda has returned.
        static int argc = 1;
        static char name[] = "fz_sysservices";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quietMessages);
        return 0;
    }();
    Q_UNUSED(initialised)
}

// Gives the same bytes to each parser in turn, each with its own fresh output, so what one parser
// leaves behind cannot affect the next.
void parseKernelFiles(const QByteArray& bytes)
{
    procfs::ProcessStat stat;
    // Pointer and length are passed separately; the bytes come from a raw buffer without a
    // terminating zero, so the length is the only bound.
    procfs::parseProcessStat(bytes.constData(), bytes.size(), stat);
    procfs::MemInfo memory;
    procfs::parseMemInfo(bytes, memory);
    procfs::CpuStat cpu;
    procfs::parseCpuStat(bytes, cpu);
    procfs::parseCpuInfo(bytes);
    quint64 number = 0;
    procfs::parseNumber(bytes, number);
    procfs::parseMounts(bytes);
}

// The second read checks that the writer's own output can be read without a crash; whether both
// records are equal is not tested.
template <typename Record>
void readWriteRead(const QJsonObject& json)
{
    // The error half of the pair is ignored, so records from unsuitable input are written too.
    const Record record = base::deserialize<Record>(json).first;
    base::deserialize<Record>(base::serialize<QJsonObject>(record).first);
}

void readRecords(const QJsonObject& json)
{
    readWriteRead<sysinfo::SystemInfo>(json);
    readWriteRead<sysinfo::MemoryUsage>(json);
    readWriteRead<sysinfo::CpuUsage>(json);
    readWriteRead<sysinfo::DiskUsage>(json);
    readWriteRead<sysinfo::DiskUsageList>(json);
    readWriteRead<sysinfo::SystemMetrics>(json);
    readWriteRead<process::Process>(json);
    // An absent or non-array "list" gives an empty array and so reaches the list reader with no
    // elements. The list is written once and not read again.
    const process::ProcessList list = base::deserialize<process::ProcessList>(json.value("list").toArray()).first;
    base::serialize<QJsonArray>(list);
}

// The body as the peer's answer to each transmitter call.
void answerTransmitters(const QJsonObject& body)
{
    // Replies inside the query call itself, with a copy of the body, whatever was asked. Each
    // callback has therefore run before the next transmitter call starts.
    const auto answerAtOnce = [body](QJsonObject, handler::DataTransmitter::ReplyFunction reply) { reply(body); };
    handler::SysInfoTransmitter info;
    info.setQueryFunction(answerAtOnce);
    info.fetchSystemInfo(common::makeCallback<sysinfo::SystemInfoResult>([](const sysinfo::SystemInfoResult&) {}));
    info.fetchSystemMetrics(
        common::makeCallback<sysinfo::SystemMetricsResult>([](const sysinfo::SystemMetricsResult&) {}));
    handler::ProcessInfoTransmitter processes;
    processes.setQueryFunction(answerAtOnce);
    processes.fetchProcessList(
        common::makeCallback<process::ProcessListResult>([](const process::ProcessListResult&) {}));
    // The arguments are constants because only the answer is under test here; the input reaches
    // this call through the reply alone.
    processes.killProcess(7, "x", common::makeCallback<base::Error>([](const base::Error&) {}));
    handler::ShellTransmitter shell;
    shell.setQueryFunction(answerAtOnce);
    const auto token = common::makeCallback<shell::ShellTokenResult>([](const shell::ShellTokenResult&) {});
    shell.startShell({}, common::makeCallback<shell::ShellStartResult>([](const shell::ShellStartResult&) {}));
    shell.stopShell("t", token);
    // The explicit length 2 keeps the leading zero byte; building the array from the literal as a
    // C string would stop there and give no bytes.
    shell.sendInputSequence("t", QByteArray::fromRawData("\0\x01", 2), token);
    // Here the input is what is sent: the body's "x" as UTF-8, or no bytes when it is missing or
    // not a string.
    shell.sendOutputSequence("t", shell::ShellOutput(body.value("x").toString().toUtf8(), base::Error()));
}

// A host's dispatcher granting every right, over providers that answer at once.
void serve(const QJsonObject& body)
{
    handler::SessionDataDispatcher dispatcher;
    dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    auto info = std::make_shared<testsupport::ScriptedSysInfoProvider>();
    auto processes = std::make_shared<testsupport::ScriptedProcessInfoProvider>();
    auto shell = std::make_shared<testsupport::ScriptedShellProvider>();
    // Sets all three flags in one chained assignment. It has to happen before dispatching, since
    // no event loop runs here to bring a later answer.
    info->immediate = processes->immediate = shell->immediate = true;
    // The kill right is needed beside list and control, so that a command asking for it is not
    // turned away before its provider.
    const proto::ContentDescription rights = testsupport::HostFileService::rights(
        {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL, proto::DESCRIPTION_KILL});
    const handler::DataHandler::_ptr handlers[] = {
        std::make_shared<handler::SysInfoHandler>(info, proto::CLIENT_KORVINAL),
        std::make_shared<handler::ProcessInfoHandler>(processes, proto::CLIENT_KORVINAL),
        std::make_shared<handler::ShellHandler>(shell, proto::CLIENT_KORVINAL),
    };
    // Rights and payload are set before the handler joins the dispatcher, so the first message
    // already finds them in place.
    for (const auto& handler : handlers) {
        handler->setContentDescription(rights);
        handler->setContentPayload(body);
        dispatcher.addHandler(handler);
    }
    const QString commands[] = {handler::CMD_SYSINFO,     handler::CMD_SYSINFO_METRICS, handler::CMD_PROC_LIST,
                                handler::CMD_PROC_KILL,   handler::CMD_SHELL_START,     handler::CMD_SHELL_STOP,
                                handler::CMD_SHELL_INPUT, handler::CMD_SHELL_OUTPUT};
    // Starts with the body as it came, then adds one message for each of the 8 names, 9 in all.
    QList<QJsonObject> messages{body};
    for (const QString& command : commands) {
        // A body with a "query" object lends that object to each command; otherwise the whole body
        // serves as the query, so {"token":"t"} works without a wrapper.
        QJsonObject message = handler::command(command, body.value(handler::DATA_CMD_QUERY).isObject()
                                                            ? handler::queryOf(body)
                                                            : body);
        // An absent error is an undefined value, which insert treats as removal, so the message
        // then has no error member at all.
        message.insert(handler::DATA_ERROR_INFO, body.value(handler::DATA_ERROR_INFO));
        messages << message;
    }
    // Each of the 9 messages goes to each of the 3 data types, 27 dispatches, so a handler also
    // meets names that belong to the other two.
    for (const auto& handler : handlers) {
        for (const QJsonObject& json : qAsConst(messages)) {
            // A new message is made for each dispatch, so nothing a handler changes in one can
            // carry over to the next.
            auto message = std::make_shared<proto::MessageData>(handler->dataType(), handler::CMD_FORMAT_JSON,
                                                                handler::CMD_ENCODING_PLAIN);
            message->json = json;
            dispatcher.handle(message, [](std::shared_ptr<proto::MessageData>) {});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    // A view of the fuzzer's buffer without a copy, valid only until this function returns.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    parseKernelFiles(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // The kernel-file parsers take any bytes, but what follows needs a JSON object, so other input
    // stops here.
    if (!document.isObject())
        return 0;
    const QJsonObject body = document.object();
    readRecords(body);
    const auto [reply, error] = handler::readAnswer(body);
    Q_UNUSED(error)
    readRecords(reply);
    // Goes one level down: for a reply {"a":{},"b":3} the readers get the object under "a" and
    // skip "b". Objects nested deeper are left to the readers themselves.
    for (const QString& key : reply.keys()) {
        if (reply.value(key).isObject())
            readRecords(reply.value(key).toObject());
    }
    answerTransmitters(body);
    serve(body);
    return 0;
}
