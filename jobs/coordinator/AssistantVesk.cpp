/*
 * Starts, raises and ends the remote sessions of devices, each named by a token. A request either
 * raises the window of a running job or creates a new one, gives it host, client and portal, and
 * passes it to the executor. init must come first, or connecting does nothing. Aborting asks the
 * executor for its jobs and finishes those still running.
 */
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
#include "jobs/takeover/QadTakeoverJob.h"
#include "jobs/takeover/RemoteTakeoverJob.h"
#include "jobs/viewer/ViewerManager.h"
#include "portal/account/UserAccount.h"
#include "remote/helper/Configurator.h"
#include "signalling/manager/XmppClientManager.h"

#include <QCoreApplication>

using jobs::JobError;

// The executor exists from construction on, so aborting and counting jobs work even before init.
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
    m_viewers = new jobs::ViewerManager(m_host, this);
    // Before the logger's: the jobs' end records go out ahead of the
    // sign-out's, all under the ending session.
    if (app::UserAccount* account = m_host ? m_host->account() : nullptr)
        m_signOut = connect(account, &app::UserAccount::sig_onUserLoggingOut, this, &AssistantVesk::endSignedOutWork);
    m_logger = new jobs::JobLogger(this);
    // Qt runs direct connections in the order they were made, so this must stay below the sign-out
    // connect above.
    m_logger->init(m_executor, m_host ? m_host->account() : nullptr);
    m_monitor = new jobs::JobMonitor(m_host, this);
    m_monitor->init(m_executor);
    // The signal reports later changes only, so the current settings are applied once by hand.
    applyProxySettings();
    m_proxyChanges = connect(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged, this,
                             &AssistantVesk::applyProxySettings);
    setInitialized(true);
}

void AssistantVesk::shutdown()
{
    if (!isInitialized())
        return;
    // The qualified name reaches the base class; a plain shutdown() would call this method again.
    common::Initializer::shutdown();
    // Cut first, so that neither a proxy change nor a sign-out can reach parts already taken down.
    disconnect(m_proxyChanges);
    disconnect(m_signOut);
    m_monitor->shutdown();
    m_executor->shutdown();
    m_clients.shutdown(jobs::RemoteClients::kSessionEndWaitMs);
    // Takeover jobs are given this pointer, so it goes only after the executor has shut down.
    delete m_viewers;
    m_viewers = nullptr;
    // Last, so the logger is still there while the executor shuts down.
    m_logger->shutdown();
}

void AssistantVesk::applyProxySettings()
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    auto* configurator = remote::helper::Configurator::instance();
    // The system choice wins over a proxy entered in the settings; DefaultProxy makes Qt use the
    // application-wide proxy.
    configurator->setNetworkProxy(proxy.useSystem ? QNetworkProxy(QNetworkProxy::DefaultProxy) : proxy.networkProxy());
    configurator->setNetworkProxyFallback(proxy.directFallback);
    // Zero or a negative timeout counts as not set and selects the default.
    configurator->setNetworkProxyFallbackTimeout(proxy.directFallbackTimeout > 0
                                                     ? proxy.directFallbackTimeout
                                                     : remote::helper::Configurator::kDefaultFallbackTimeoutMs);
}

// --- starting and raising ---

ConnectionJob::_ptr AssistantVesk::findJob(const QString& token, RemoteToolType tool) const
{
    // The executor's list can hold jobs that have ended; skipping them lets the same tool be
    // started again.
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
    // Looked up before the device check, so an open session can still be raised when its device is
    // no longer known.
    if (const auto running = findJob(token, tool)) {
        running->raiseWindow();
        return;
    }
    // An id of -1 marks a token the host has no device for.
    if (m_host->deviceInfo(token).id == -1) {
        showStartFailure(tool, jobs::jobErrorText(JobError::DEVICE_NOT_FOUND, remote::proto::OK));
        return;
    }
    switch (tool) {
    case RemoteToolType::RemoteFile: startDataJob(std::make_shared<RemoteFileJob>(), token); return;
    case RemoteToolType::RemoteDeviceInfo: startDataJob(std::make_shared<RemoteDeviceInfoJob>(), token); return;
    case RemoteToolType::Takeover: startTakeover(token, type); return;
    }
}

remote::client::RemotingClient::_ptr AssistantVesk::clientFor(const QString& token)
{
    // Without an XMPP client the result is null. The callers pass it on unchecked, so a job has to
    // accept an empty client.
    const auto xmpp = m_host->xmppClient();
    if (!xmpp)
        return nullptr;
    const QString jid = m_host->deviceInfo(token).jid;
    const QString user = m_host->account() ? m_host->account()->displayUserName() : QString();
    return m_clients.clientFor(*xmpp, xmpp->getObserverKey(jid), user);
}

void AssistantVesk::execute(const ConnectionJob::_ptr& job)
{
    // The executor may answer with another job than the one given; that one is then shown instead.
    // A null answer or the same job needs no raising.
    const ConnectionJob::_ptr running = m_executor->execute(job);
    if (running && running != job)
        running->raiseWindow();
}

void AssistantVesk::startDataJob(const std::shared_ptr<RemoteDataJob>& job, const QString& token)
{
    job->setHost(m_host);
    job->init(token, QString(), clientFor(token), m_host->portal().lock());
    execute(job);
}

void AssistantVesk::startTakeover(const QString& token, TakeoverType type)
{
    // The requested type is only a wish: device data and the force setting can change it, and the
    // result picks the job class.
    const TakeoverType variant = TakeoverJob::resolveVariant(type, m_host->deviceInfo(token),
                                                             settings::Configuration::instance()->getForceLumov());
    std::shared_ptr<TakeoverJob> job;
    if (variant == TakeoverType::QadOnProtoRemote || variant == TakeoverType::VncOnProtoRemote) {
        auto remote = std::make_shared<RemoteTakeoverJob>();
        // Set through the derived pointer before it is stored as a TakeoverJob. The other branch
        // uses no client.
        remote->setClient(clientFor(token));
        job = remote;
    } else {
        job = std::make_shared<QadTakeoverJob>();
    }
    job->setHost(m_host);
    job->init(token, variant, m_viewers, m_host->portal().lock());
    execute(job);
}

// --- aborting ---

void AssistantVesk::abortRemoteControl(const QString& token)
{
    // An empty token selects the jobs of all devices. The local list holds shared pointers, so a
    // job stays alive while finish runs, even if the executor drops it.
    const QList<ConnectionJob::_ptr> jobs = token.isEmpty() ? m_executor->jobs() : m_executor->jobsOf(token);
    int aborted = 0;
    for (const auto& job : jobs) {
        if (job->hasEnded())
            continue;
        job->finish(JobError::ABORTED);
        ++aborted;
    }
    // Shown only if a job of one named device was really ended; a sign-out passes an empty token
    // and stays silent.
    if (!token.isEmpty() && aborted > 0 && m_host)
        m_host->showError(QCoreApplication::translate(
            "app::strings",
            "Session has been terminated. The device either got unenrolled or its access settings were changed."));
}

// What the question at sign-out promises: the account's sessions end with
// it, and so does every window a job opened.
void AssistantVesk::endSignedOutWork()
{
    // The jobs finish before their windows are closed, so they end as aborted and not through a
    // closing window.
    abortRemoteControl(QString());
    if (m_host)
        m_host->closeJobWindows();
}

bool AssistantVesk::hasActiveClients() const
{
    // Any job the executor still holds counts, without the hasEnded test findJob makes.
    return m_executor->count() > 0;
}
