#include "jobs/coordinator/AssistantVesk.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/executor/JobMonitor.h"
#include "jobs/host/JobHost.h"
#include "jobs/logging/JobLogger.h"
#include "portal/account/UserAccount.h"
#include "remote/helper/Configurator.h"
#include "signalling/manager/XmppClientManager.h"

#include <QCoreApplication>

using jobs::JobError;

AssistantVesk::AssistantVesk(QObject* parent)
    : QObject(parent)
    , m_executor(new jobs::JobExecutor(this))
{
}

AssistantVesk::~AssistantVesk() = default;

void AssistantVesk::init()
{
    if (isInitialized())
        return;
    m_logger = new jobs::JobLogger(this);
    m_logger->init(m_executor, m_host ? m_host->account() : nullptr);
    m_monitor = new jobs::JobMonitor(m_host, this);
    m_monitor->init(m_executor);
    applyProxySettings();
    m_proxyChanges = connect(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged, this,
                             &AssistantVesk::applyProxySettings);
    setInitialized(true);
}

void AssistantVesk::shutdown()
{
    if (!isInitialized())
        return;
    common::Initializer::shutdown();
    disconnect(m_proxyChanges);
    m_monitor->shutdown();
    m_executor->shutdown();
    m_clients.shutdown();
    m_logger->shutdown();
}

void AssistantVesk::applyProxySettings()
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    auto* configurator = remote::helper::Configurator::instance();
    configurator->setNetworkProxy(proxy.useSystem ? QNetworkProxy(QNetworkProxy::DefaultProxy) : proxy.networkProxy());
    configurator->setNetworkProxyFallback(proxy.directFallback);
    configurator->setNetworkProxyFallbackTimeout(proxy.directFallbackTimeout > 0
                                                     ? proxy.directFallbackTimeout
                                                     : remote::helper::Configurator::kDefaultFallbackTimeoutMs);
}

// --- starting and raising ---

ConnectionJob::_ptr AssistantVesk::findJob(const QString& token, RemoteToolType tool) const
{
    for (const auto& job : m_executor->jobsOf(token)) {
        if (job->tool() == tool && !job->hasEnded())
            return job;
    }
    return nullptr;
}

void AssistantVesk::showStartFailure(RemoteToolType tool, const QString& reason) const
{
    if (!m_host)
        return;
    const QString start = jobs::startFailureText(tool);
    m_host->showError(reason.isEmpty() ? start : start + QLatin1Char(' ') + reason);
}

void AssistantVesk::connectRemoteControl(const QString& token, RemoteToolType tool, TakeoverType type)
{
    Q_UNUSED(type)
    if (!isInitialized() || !m_host)
        return;
    if (const auto running = findJob(token, tool)) {
        running->raiseWindow();
        return;
    }
    if (m_host->deviceInfo(token).id == -1) {
        showStartFailure(tool, jobs::jobErrorText(JobError::DEVICE_NOT_FOUND, remote::proto::OK));
        return;
    }
    switch (tool) {
    case RemoteToolType::RemoteFile: startDataJob(std::make_shared<RemoteFileJob>(), token); return;
    case RemoteToolType::RemoteDeviceInfo: startDataJob(std::make_shared<RemoteDeviceInfoJob>(), token); return;
    case RemoteToolType::Takeover: break;
    }
    // Takeovers need the viewer manager, which this coordinator does not run.
    showStartFailure(tool, QString());
}

void AssistantVesk::startDataJob(const std::shared_ptr<RemoteDataJob>& job, const QString& token)
{
    remote::client::RemotingClient::_ptr client;
    if (const auto xmpp = m_host->xmppClient()) {
        const QString jid = m_host->deviceInfo(token).jid;
        const QString user = m_host->account() ? m_host->account()->displayUserName() : QString();
        client = m_clients.clientFor(*xmpp, xmpp->getObserverKey(jid), user);
    }
    job->setHost(m_host);
    job->init(token, QString(), client, m_host->portal().lock());
    const ConnectionJob::_ptr running = m_executor->execute(job);
    if (running && running != job)
        running->raiseWindow();
}

// --- aborting ---

void AssistantVesk::abortRemoteControl(const QString& token)
{
    const QList<ConnectionJob::_ptr> jobs = token.isEmpty() ? m_executor->jobs() : m_executor->jobsOf(token);
    int aborted = 0;
    for (const auto& job : jobs) {
        if (job->hasEnded())
            continue;
        job->finish(JobError::ABORTED);
        ++aborted;
    }
    if (!token.isEmpty() && aborted > 0 && m_host)
        m_host->showError(QCoreApplication::translate(
            "app::strings",
            "Session has been terminated. The device either got unenrolled or its access settings were changed."));
}

bool AssistantVesk::hasActiveClients() const
{
    return m_executor->count() > 0;
}
