/*
 * Carries the steps that the takeover variants share. The job asks the portal for a link, derives
 * the takeover settings from it and the agent's version, and probes the device; only an answered
 * probe leads to proceed(), where the subclass takes over. The subclass later calls startViewer(),
 * and the viewer manager's ready signal marks the job as linked. Link, connection type, policy and
 * settings are filled in before the probe, so subclasses can rely on them from proceed() on.
 * Ending the job stops a pending probe and closes the viewer.
 */
#include "jobs/takeover/TakeoverJob.h"

#include "foundation/common/BareJid.h"
#include "foundation/takeover/TakeoverSettings.h"
#include "jobs/core/AgentAddress.h"
#include "jobs/host/JobHost.h"
#include "jobs/takeover/TakeoverLinkAnswer.h"
#include "jobs/viewer/ViewerManager.h"
#include "portal/bridge/PortalRequests.h"
#include "signalling/manager/XmppClientManager.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QTimer>
#include <QXmppUtils.h>
#include <QtDebug>

using namespace remote::proto;

TakeoverJob::TakeoverJob(QObject* parent)
    : ConnectionJob(parent)
{
}

TakeoverJob::~TakeoverJob() = default;

void TakeoverJob::init(const QString& deviceToken, TakeoverType variant, jobs::ViewerManager* viewers,
                       const std::shared_ptr<portal::PortalRequests>& portal)
{
    // Without a host the device data stays at its defaults, but the token is still recorded.
    const DeviceInfo device = host() ? host()->deviceInfo(deviceToken) : DeviceInfo();
    setDevice(deviceToken, device.name, device.id);
    m_variant = variant;
    m_viewers = viewers;
    m_portal = portal;
    if (viewers)
        connect(viewers, &jobs::ViewerManager::sigViewerReady, this, &TakeoverJob::onViewerReady);
}

// An explicit request wins, even over forceLumov. For Default, a device that supports the new
// takeover gets QadOnProtoQad; with forceLumov set, or with no takeover tool info, the result is
// VncOnProtoQad.
TakeoverType TakeoverJob::resolveVariant(TakeoverType requested, const DeviceInfo& device, bool forceLumov)
{
    if (requested != TakeoverType::Default)
        return requested;
    const auto info = std::dynamic_pointer_cast<DeviceInfo::TakeoverToolInfo>(
        device.toolInfos.value(RemoteToolType::Takeover));
    const bool newTakeover = info && info->isSupportNewHuxTakeover && !forceLumov;
    return newTakeover ? TakeoverType::QadOnProtoQad : TakeoverType::VncOnProtoQad;
}

// Built on the first call and returned by reference afterwards. Windows and macOS agents have an
// entry, both at version 2.0.
const common::OsVersionSet& TakeoverJob::bothSidesRelayMinimums()
{
    static const common::OsVersionSet minimums{{RemoteOsType::Windows, common::Version(2, 0)},
                                               {RemoteOsType::MacOs, common::Version(2, 0)}};
    return minimums;
}

// Meaningful only after onLinkAnswer() has stored the connection type.
bool TakeoverJob::isSignallingLink() const
{
    return m_connectionType == QadCommandNames::QAD_CONNECTION_TYPE_QAD;
}

// --- the link ---

void TakeoverJob::doStart()
{
    const auto requests = m_portal.lock();
    if (!requests) {
        qWarning("ConnectionJob (%llu): no portal to ask for the takeover link", static_cast<unsigned long long>(id()));
        finish(PORTAL_ERROR);
        return;
    }
    // The callback holds the job weakly, so a pending request does not keep it alive, and an
    // answer for which lockRunning() yields no job is dropped.
    const std::weak_ptr<ConnectionJob> weak = shared_from_this();
    requests->takeoverLink(deviceToken(), int(m_variant), [weak](const qmltransport::QmlResponse& answer) {
        if (const auto job = lockRunning<TakeoverJob>(weak))
            job->onLinkAnswer(answer);
    });
}

void TakeoverJob::onLinkAnswer(const qmltransport::QmlResponse& answer)
{
    const jobs::TakeoverLinkAnswer read = jobs::TakeoverLinkAnswer::read(answer);
    // Nothing of a failed answer is stored; the members below change only on success.
    if (read.error != NO_ERROR) {
        qWarning("ConnectionJob (%llu): no takeover link (status %d, code %d): %s",
                 static_cast<unsigned long long>(id()), answer.status(), answer.code(), jobs::jobErrorName(read.error));
        finish(read.error);
        return;
    }
    m_link = read.link;
    m_connectionType = read.connectionType;
    m_policy = read.policy;
    qInfo("ConnectionJob (%llu): %s takeover, policy %d, link %s", static_cast<unsigned long long>(id()),
          qPrintable(m_connectionType), m_policy, qPrintable(m_link.maskedText()));

    const DeviceInfo device = host() ? host()->deviceInfo(deviceToken()) : DeviceInfo();
    const common::OsVersion os{RemoteOsType(device.osType), common::Version::parseVersion(device.agentVersion)};
    // Has to be ready before probe(), because proceed() may send these settings to the device.
    m_settings = common::constructTakeoverSettings(m_link, common::supportsBothSidesRelay(os, bothSidesRelayMinimums()));
    probe();
}

// --- the probe ---

void TakeoverJob::probe()
{
    const auto xmpp = host() ? host()->xmppClient() : nullptr;
    m_deviceJid = host() ? jobs::agentJid(*host(), deviceToken(), m_resource) : QString();
    // Without a presence the bare JID is asked: the server answers for it.
    if (m_deviceJid.isEmpty() && host())
        m_deviceJid = QXmppUtils::jidToBareJid(host()->deviceInfo(deviceToken()).jid);
    // Covers a missing host as well, which leaves both values empty.
    if (!xmpp || m_deviceJid.isEmpty()) {
        finish(DEVICE_OFFLINE);
        return;
    }
    // A company without an observer drops the probe: the guard ends it.
    m_probeGuard = new QTimer(this);
    // Single shot, and stopped by endProbe() when an answer comes first, so only one of the two
    // decides the outcome.
    m_probeGuard->setSingleShot(true);
    connect(m_probeGuard, &QTimer::timeout, this, [this] {
        qWarning("ConnectionJob (%llu): the device's probe got no answer in %d ms",
                 static_cast<unsigned long long>(id()), kProbeGuardMs);
        endProbe();
        finish(NO_ANSWER);
    });
    m_probeAnswers = connect(xmpp.get(), &XmppClientManager::checkPointResult, this,
                             [this](const QString& jid, QadCheckResult result) { onProbeResult(jid, result); });
    // Guard and signal are both in place before the probe goes out, so even an immediate answer
    // finds them.
    m_probeGuard->start(kProbeGuardMs);
    xmpp->checkPoint(m_deviceJid, kProbeTimeoutMs);
}

void TakeoverJob::onProbeResult(const QString& jid, QadCheckResult result)
{
    // The signal also reports other devices. Bare JIDs are compared, so an answer counts whether
    // or not its address carries the resource that was asked.
    if (!common::sameBareJid(jid, m_deviceJid))
        return;
    // Done before the result is acted on, so neither a second answer nor the guard can lead to
    // another proceed() or finish().
    endProbe();
    if (result != QadCheckAnswered) {
        finish(NO_ANSWER);
        return;
    }
    proceed();
}

// Runs on an answer, on the timeout and again from doFinish(); the reset pointer makes repeated
// calls harmless. The timer is deleted later because this can run inside its own timeout signal.
void TakeoverJob::endProbe()
{
    disconnect(m_probeAnswers);
    if (m_probeGuard) {
        m_probeGuard->stop();
        m_probeGuard->deleteLater();
        m_probeGuard = nullptr;
    }
}

// --- the viewer ---

void TakeoverJob::startViewer()
{
    if (hasEnded() || !m_viewers)
        return;
    // A second "ready" from the device must not open another viewer for the same job.
    if (m_viewers->hasViewer(id())) {
        qDebug("ConnectionJob (%llu): the viewer runs already", static_cast<unsigned long long>(id()));
        return;
    }
    markConnecting();
    // The viewer receives the link as text, so link parameters have to be set before this call.
    if (!m_viewers->startViewer(shared_from_this(), m_link.text(), m_policy))
        finish(VIEWER_FAILED);
}

void TakeoverJob::closeViewer()
{
    if (m_viewers)
        m_viewers->closeViewer(id());
}

// The viewer manager reports by job id, so ready signals meant for other jobs are filtered out
// here.
void TakeoverJob::onViewerReady(quint64 jobId)
{
    if (jobId != id() || hasEnded())
        return;
    // doFinish() later reads this mark to tell a takeover that worked from one that failed to
    // start.
    setLinked();
    updateProgress(PROGRESS_CONNECTED, OK);
}

void TakeoverJob::doRaiseWindow()
{
    if (m_viewers)
        m_viewers->raiseViewer(id());
}

// --- the end ---

void TakeoverJob::doOnClosed()
{
    // A linked takeover whose session was lost starts it again; any other
    // end of the session ends the takeover.
    ConnectionJob::doOnClosed();
    // The base class goes first, as it may end the job or schedule a restart. Only when it did
    // neither does the closed session finish the takeover, without an error.
    if (!hasEnded() && !isRestartPending())
        finish(NO_ERROR);
}

void TakeoverJob::doFinish()
{
    // A job can end while its probe is still open; without this the guard or a late answer would
    // call into an ended job.
    endProbe();
    closeViewer();
    // Once the viewer showed the session there was no failure to start.
    if (!wasLinked())
        reportError();
}
