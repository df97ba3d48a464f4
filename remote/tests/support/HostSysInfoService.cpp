/*
 * Answers system-information queries with scripted values and hands the others to the data hook
 * that was set before it. It therefore has to be made after a service whose queries should still
 * be served, such as HostFileService, and destroyed before it, because the destructor puts the
 * earlier hook back.
 */
#include "remote/tests/support/HostSysInfoService.h"

#include "remote/handler/HandlerNames.h"
#include "remote/tests/support/HostFileService.h"


namespace testsupport {

using namespace remote;

HostSysInfoService::HostSysInfoService(FakeHost& host, proto::ClientType consoleType)
    : m_host(host)
    , m_next(host.dataHook())
    , m_dispatcher(std::make_shared<handler::SessionDataDispatcher>())
    , m_provider(std::make_shared<ScriptedSysInfoProvider>())
{
    sysinfo::SystemInfo device;
    device.directorySeparator = QStringLiteral("/");
    device.machineName = QStringLiteral("device-host");
    setSystemInfo(device);

    m_dispatcher->init(nullptr, consoleType);
    // Messages the device side sends on its own are dropped; only replies to queries reach the
    // console.
    m_dispatcher->start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    m_handler = std::make_shared<handler::SysInfoHandler>(m_provider, consoleType);
    m_handler->setContentDescription(HostFileService::rights({proto::DESCRIPTION_LIST}));
    m_dispatcher->addHandler(m_handler);

    m_host.setDataHook([this](const QJsonObject& body, FakeHost::DataAnswer answer) {
        // The handler's own command table decides which queries belong here. Others go on
        // untouched and are not counted; with no earlier hook they get no answer.
        if (!m_handler->findCommand(body.value(handler::DATA_CMD_NAME).toString())) {
            if (m_next)
                m_next(body, std::move(answer));
            return;
        }
        ++m_served;
        auto request = std::make_shared<proto::MessageData>(proto::DATA_SYSTEM_INFO, handler::CMD_FORMAT_JSON,
                                                            handler::CMD_ENCODING_PLAIN);
        request->json = body;
        m_dispatcher->handle(request, [answer](std::shared_ptr<proto::MessageData> reply) {
            answer(reply ? reply->json : QJsonObject());
        });
    });
}

HostSysInfoService::~HostSysInfoService()
{
    m_host.setDataHook(m_next);
}

void HostSysInfoService::setSystemInfo(const sysinfo::SystemInfo& info, const base::Error& error)
{
    // Value and error are replaced together, so an earlier error does not linger beside new
    // values.
    m_provider->info = {info, error};
}

void HostSysInfoService::setMetrics(const sysinfo::SystemMetrics& metrics, const base::Error& error)
{
    m_provider->metrics = {metrics, error};
}

} // namespace testsupport
