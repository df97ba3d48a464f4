/*
 * Runs the life of a job as two linked machines: the job's state and its connection's progress.
 * Progress reports enter through updateProgress, which announces them and calls a hook; a close
 * leads through doOnClosed either to finish or, for a linked job with a recoverable loss, to a
 * restart on a later turn. Presence changes feed the same path by stopping the connection or
 * releasing a waiting restart. Derived classes supply doStart, doStop and doRestart, and hasEnded
 * guards the entry points against calls that arrive during or after finish.
 */
#include "jobs/core/ConnectionJob.h"

#include "foundation/common/BareJid.h"
#include "foundation/common/Identifiers.h"
#include "jobs/core/AgentAddress.h"
#include "jobs/host/JobHost.h"
#include "remote/proto/SessionErrors.h"
#include "signalling/manager/XmppClientManager.h"

#include <QTimer>
#include <QtDebug>

using namespace remote::proto;

namespace {

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ConnectionJob::ConnectionJobInfo>("ConnectionJob::ConnectionJobInfo");
        qRegisterMetaType<ConnectionJob::ConnectionJobProgress>("ConnectionJob::ConnectionJobProgress");
        qRegisterMetaType<ConnectionJob::JobState>("ConnectionJob::JobState");
        return true;
    }();
    Q_UNUSED(registered)
}

// The losses a linked job recovers from by connecting again.
bool isRestartError(SessionError error)
{
    return error == PEER_IS_OFFLINE || error == CHANNEL_CONNECTION_ERROR || error == SIGNALING_TIMEOUT;
}

} // namespace

ConnectionJob::ConnectionJobInfo::ConnectionJobInfo(const ConnectionJob& job)
    : jobId(job.id())
    , deviceName(job.deviceName())
    , deviceId(job.deviceId())
    , fileSessionId(job.sessionId())
{
}

ConnectionJob::ConnectionJob(QObject* parent)
    : QObject(parent)
    , m_sessionId(common::createUniqueId())
{
    registerMetaTypes();
}

ConnectionJob::~ConnectionJob() = default;

void ConnectionJob::setDevice(const QString& token, const QString& name, qint32 id)
{
    m_deviceToken = token;
    m_deviceName = name;
    m_deviceId = id;
}

// --- life cycle ---

void ConnectionJob::start()
{
    if (m_state != CREATED)
        return;
    m_started.start();
    // Set before doStart, so that a markConnecting call made from inside it already finds
    // STARTING.
    setState(STARTING);
    doStart();
}

void ConnectionJob::raiseWindow()
{
    if (!hasEnded())
        doRaiseWindow();
}

void ConnectionJob::finish(JobError error)
{
    if (hasEnded())
        return;
    // Set before stop: a close reported from inside doStop is still announced, but runs no hook,
    // starts no restart and can't enter finish again.
    m_finishing = true;
    m_error = error;
    stop(m_sessionError);
    qDebug("ConnectionJob (%llu) finish: error code %d (%s)", static_cast<unsigned long long>(m_id), int(error),
           jobs::jobErrorName(error));
    doFinish();
    setState(FINISHED);
}

void ConnectionJob::stop(SessionError error)
{
    // A finishing job ends its session whatever the error.
    if (m_state == LINKED && !m_finishing && isRestartError(error)) {
        // The connection isn't closed here; doRestart drops it when the restart runs.
        scheduleRestart(error);
        return;
    }
    if (m_progress == PROGRESS_CLOSED)
        return;
    doStop(error);
}

void ConnectionJob::failSession(SessionError sessionError)
{
    m_sessionError = sessionError;
    finish(jobs::jobErrorOfSession(sessionError));
}

void ConnectionJob::markConnecting()
{
    // Only STARTING moves on, so a connection reopened by a restart leaves a LINKED job LINKED.
    if (m_state == STARTING)
        setState(CONNECTING);
}

void ConnectionJob::setLinked()
{
    if (hasEnded())
        return;
    m_wasLinked = true;
    setState(LINKED);
    watchDevicePresence();
}

void ConnectionJob::setState(JobState state)
{
    if (state == m_state)
        return;
    const JobState previous = m_state;
    // Stored before the signal, so a slot that asks state() gets the new value.
    m_state = state;
    emit sig_onStateChanged(ConnectionJobInfo(*this), previous, state);
}

void ConnectionJob::reportError() const
{
    const QString reason = jobs::jobErrorText(m_error, m_sessionError);
    if (reason.isEmpty())
        return;
    // The user reads what went wrong; the codes are for the log.
    qInfo("ConnectionJob (%llu) failed to start: %s, session error %d (%s)", static_cast<unsigned long long>(m_id),
          jobs::jobErrorName(m_error), int(m_sessionError), sessionErrorToString(m_sessionError));
    if (m_host)
        m_host->showError(jobs::startFailureText(tool()) + QLatin1Char(' ') + reason);
}

// --- connection progress ---

void ConnectionJob::updateProgress(ConnectionJobProgress progress, SessionError sessionError)
{
    if (m_state == FINISHED || progress == m_progress)
        return;
    if (progress == PROGRESS_CLOSED)
        m_sessionError = sessionError;
    // Only a reached connection clears the count; one that gets no further than approval still
    // uses up a restart.
    if (progress == PROGRESS_CONNECTED)
        m_restarts = 0;
    const ConnectionJobProgress previous = m_progress;
    m_progress = progress;
    emit sig_onConnectionProgress(ConnectionJobInfo(*this), previous, progress);
    // Checked again because a slot of the signal may have finished the job.
    if (!hasEnded())
        runHook(progress);
}

void ConnectionJob::runHook(ConnectionJobProgress progress)
{
    switch (progress) {
    case PROGRESS_CONNECTING: doOnConnecting(); break;
    case PROGRESS_APPROVING: doOnApproving(); break;
    case PROGRESS_CONNECTED: doOnConnected(); break;
    case PROGRESS_SUSPENDED: doOnSuspended(); break;
    case PROGRESS_RESUMING: doOnResuming(); break;
    case PROGRESS_CLOSED: doOnClosed(); break;
    case PROGRESS_NONE: break;
    }
}

void ConnectionJob::doOnClosed()
{
    // For a recoverable error stop schedules a restart. For another error it finds the progress
    // already closed and returns, so the job stays LINKED.
    if (m_state == LINKED)
        stop(m_sessionError);
    else
        finish(jobs::jobErrorOfSession(m_sessionError));
}

// --- restarts ---

void ConnectionJob::scheduleRestart(SessionError error)
{
    // Recorded even when a restart is pending: two losses in one turn give one restart, which
    // carries the later error.
    m_restartError = error;
    if (m_restartPending)
        return;
    m_restartPending = true;
    // Not inside the connection's own report.
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a loss reported while restart runs can queue the next one.
        m_restartPending = false;
        restart();
    });
}

void ConnectionJob::requestRestart(SessionError error)
{
    if (!hasEnded())
        scheduleRestart(error);
}

void ConnectionJob::restart()
{
    if (hasEnded())
        return;
    if (m_deviceOffline) {
        if (!m_waitingForDevice)
            qInfo("ConnectionJob (%llu) waits for the device to come back on line",
                  static_cast<unsigned long long>(m_id));
        m_waitingForDevice = true;
        return;
    }
    m_waitingForDevice = false;
    // With the limit at 5, restarts 1 to 5 run; the next one in a row without a connection ends
    // the job with the latest restart error.
    if (m_restarts >= kMaxRestarts) {
        qInfo("ConnectionJob (%llu) gives up after %d restarts without a connection",
              static_cast<unsigned long long>(m_id), m_restarts);
        failSession(m_restartError);
        return;
    }
    ++m_restarts;
    qInfo("ConnectionJob (%llu) restart %d of %d after %s", static_cast<unsigned long long>(m_id), m_restarts,
          kMaxRestarts, sessionErrorToString(m_restartError));
    // The new connection reports from the start.
    m_progress = PROGRESS_NONE;
    // The progress was reset without a signal. Had it stayed at closed, updateProgress would take
    // the next close for a repeat and drop it, and no further restart would follow.
    doRestart();
}

// --- the device's presence ---

void ConnectionJob::watchDevicePresence()
{
    // A takeover's media may outlive a gap in the signalling: its own
    // session decides. A data session travels over the signalling alone.
    const auto xmpp = m_host ? m_host->xmppClient() : nullptr;
    // A job linked a second time keeps its first watch, so each presence change is handled once.
    if (!xmpp || m_presenceWatch || tool() == RemoteToolType::Takeover)
        return;
    m_presenceWatch = connect(xmpp.get(), &XmppClientManager::devicePresencesInfoChanged, this,
                              [this](const QString& bareJid, const QadDevicePresencesInfo& info) {
                                  onDevicePresence(bareJid, info.agentResources);
                              });
}

void ConnectionJob::onDevicePresence(const QString& bareJid, const QStringList& agentResources)
{
    if (hasEnded() || !m_host)
        return;
    const DeviceInfo device = m_host->deviceInfo(m_deviceToken);
    // The signal reports other accounts too; their presence must not change this job's offline
    // flag.
    if (!common::sameBareJid(bareJid, device.jid))
        return;
    // Only the agent serves the session: another resource of the device
    // coming first (a Mac's screen) is not the device back on line.
    m_deviceOffline = !jobs::isAgentOnline(device, agentResources);
    if (!m_deviceOffline) {
        // Only a restart that was held back is released here; a device merely coming on line
        // starts nothing.
        if (m_waitingForDevice)
            scheduleRestart(m_restartError);
        return;
    }
    // The session would learn of it only from its next failed request.
    if (m_state == LINKED && m_progress != PROGRESS_NONE && m_progress != PROGRESS_CLOSED) {
        qInfo("ConnectionJob (%llu): the device went off line", static_cast<unsigned long long>(m_id));
        // The offline flag is already set, so a restart that follows this close waits in restart()
        // without being counted.
        doStop(PEER_IS_OFFLINE);
    }
}
