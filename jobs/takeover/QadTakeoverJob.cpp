/*
 * Runs the signalling side of a takeover once the base class has the link and the device has
 * answered the probe. A viewer link starts the viewer directly; otherwise the job sends start_qad
 * under a fresh session key and is then driven by two client signals, one for answers and one for
 * commands. Answers are matched by request id, commands by session key and sender. m_deviceSession
 * records whether the device may still hold the session, which decides if stopping or restarting
 * has to send a cancellation.
 */
#include "jobs/takeover/QadTakeoverJob.h"

#include "foundation/common/BareJid.h"
#include "jobs/host/JobHost.h"
#include "jobs/link/LinkParams.h"
#include "jobs/printing/RemotePrinting.h"
#include "jobs/takeover/QadRequests.h"
#include "portal/account/UserAccount.h"
#include "remote/proto/SessionErrors.h"
#include "signalling/manager/XmppClientManager.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QHostInfo>
#include <QUuid>
#include <QtDebug>

using namespace remote::proto;
using Names = QadCommandNames;

QadTakeoverJob::QadTakeoverJob() = default;

QadTakeoverJob::~QadTakeoverJob() = default;

// Only the bare JID counts, so the device may speak from another resource than the one that was
// probed.
bool QadTakeoverJob::fromDevice(const QString& jid) const
{
    return common::sameBareJid(jid, deviceJid());
}

// --- start ---

void QadTakeoverJob::proceed()
{
    if (!isSignallingLink()) {
        startViewer();
        return;
    }
    const auto xmpp = host() ? host()->xmppClient() : nullptr;
    if (!xmpp) {
        finish(DEVICE_OFFLINE);
        return;
    }
    // Both signals are connected before start_qad goes out, so no answer is missed. They are
    // connected here and not in sendStart(), because doRestart() calls that again and would double
    // them.
    m_commands = connect(xmpp.get(), &XmppClientManager::sigQadCommand, this, &QadTakeoverJob::onCommand);
    m_responses = connect(xmpp.get(), &XmppClientManager::sigQadCommandResponse, this, &QadTakeoverJob::onResponse);
    m_printing = std::make_unique<jobs::RemotePrinting>(host());
    sendStart();
}

// Used for the first start and for restarts. The new key makes late commands of an earlier session
// fail the key comparison in onCommand().
void QadTakeoverJob::sendStart()
{
    const auto xmpp = host() ? host()->xmppClient() : nullptr;
    if (!xmpp) {
        finish(DEVICE_OFFLINE);
        return;
    }
    m_sessionKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const app::UserAccount* account = host()->account();
    const QJsonObject body{{Names::QAD_SESSION_KEY_FIELD, m_sessionKey},
                           {Names::QAD_PROTOCOL_VER_FIELD, QadCommandIq::qadProtocolVersion().toString()},
                           {Names::QAD_USERNAME_FIELD, account ? account->displayUserName() : QString()},
                           {Names::QAD_HOST_FIELD, QHostInfo::localHostName()},
                           {Names::QAD_TIMEOUT_FIELD, kApprovalTimeoutSeconds},
                           {QStringLiteral("settings"), takeoverSettings()}};
    const QadCommandIq start = jobs::qadRequest(deviceJid(), QadCommandIq::CMD_START_QAD, body);
    // Overwrites the id of an earlier start, whose late answer then matches nothing.
    m_startId = start.id();
    // Set before sending: from here on the device may open a session, so a stop has to cancel it
    // even if no answer has come.
    m_deviceSession = true;
    markConnecting();
    qInfo("ConnectionJob (%llu): start_qad to %s", static_cast<unsigned long long>(id()), qPrintable(deviceJid()));
    // The 30000 ms cover only the answer to start_qad. Approval, for which the device is asked to
    // allow 60 seconds, may outlast them: an "approving" answer ends this wait, and the decision
    // comes later as a qad_status.
    xmpp->sendQadCommand(start, kCommandTimeoutMs);
}

// --- what the device says ---

void QadTakeoverJob::onResponse(const QadCommandIq& iq)
{
    if (hasEnded())
        return;
    // The id is cleared before the answer is handled, so the same answer cannot be processed
    // twice.
    if (!m_startId.isEmpty() && iq.id() == m_startId) {
        m_startId.clear();
        onStartAnswer(iq, commandBodyToJson(iq));
        return;
    }
    if (m_printing && m_printing->handleResponse(iq))
        return;
}

void QadTakeoverJob::onStartAnswer(const QadCommandIq& iq, const QJsonObject& body)
{
    // Tested first, because without an answer there is no type or body from the device to judge.
    if (iq.internalError != 0) {
        qWarning("ConnectionJob (%llu): start_qad got no answer", static_cast<unsigned long long>(id()));
        endSession(SIGNALING_TIMEOUT);
        return;
    }
    // An answer that does not repeat the key of this start counts as a failure, whatever its
    // status says.
    if (iq.type() == QXmppIq::Error || body.value(Names::QAD_SESSION_KEY_FIELD).toString() != m_sessionKey) {
        qWarning("ConnectionJob (%llu): start_qad refused (%s)", static_cast<unsigned long long>(id()),
                 iq.type() == QXmppIq::Error ? "error answer" : "another session key");
        endSession(SIGNALING_ERROR);
        return;
    }
    const QString status = body.value(Names::QAD_STATUS_FIELD).toString();
    qInfo("ConnectionJob (%llu): start_qad answered \"%s\"", static_cast<unsigned long long>(id()),
          qPrintable(status.left(32)));
    if (status == Names::QAD_STATUS_OK) {
        updateProgress(PROGRESS_CONNECTING, OK);
        // hasEnded() is asked again after updateProgress(), so printing is not activated for a job
        // that ended during that call.
        if (m_printing && !hasEnded())
            m_printing->activate(host()->xmppClient(), deviceJid(), m_sessionKey);
    } else if (status == Names::QAD_STATUS_APPROVING) {
        updateProgress(PROGRESS_APPROVING, OK);
    } else if (status == Names::QAD_STATUS_RESTART_WITH_LUMOV) {
        // The device gave this session up itself, so cancelApproval() must find nothing left to
        // cancel when the job ends.
        m_deviceSession = false;
        // Ended first: the new takeover is a job of the same tool.
        const QString token = deviceToken();
        // Token and host are copied while the job is still running; after finish() only these
        // locals are used.
        jobs::JobHost* application = host();
        finish(NO_ERROR);
        if (application)
            application->startTakeover(token, TakeoverType::VncOnProtoQad);
    } else if (status == Names::QAD_STATUS_DENIED) {
        endSession(SESSION_REJECTED);
    } else if (status == Names::QAD_STATUS_BUSY) {
        endSession(HOST_OVERLOAD);
    } else {
        // Takes "error" as well as a missing or unknown status.
        endSession(UNKNOWN_ERROR);
    }
}

void QadTakeoverJob::onCommand(const QadCommandIq& iq)
{
    if (hasEnded())
        return;
    // Both command kinds share the checks below; other commands are left unanswered here.
    const bool status = iq.command() == QadCommandIq::CMD_QAD_STATUS;
    const bool action = iq.command() == QadCommandIq::CMD_ACTION_QAD;
    if (!status && !action)
        return;
    const QJsonObject body = commandBodyToJson(iq);
    // Another job's session, or none.
    if (m_sessionKey.isEmpty() || body.value(Names::QAD_SESSION_KEY_FIELD).toString() != m_sessionKey)
        return;
    // Reached only with the right session key. A status from a foreign sender gets no response,
    // while a print_file is answered as denied and accepts no task.
    if (!fromDevice(iq.from())) {
        qWarning("ConnectionJob (%llu): %s for this session from another sender", static_cast<unsigned long long>(id()),
                 qPrintable(iq.command()));
        if (action && m_printing)
            m_printing->refuse(iq, body);
        return;
    }
    if (status) {
        // Acknowledged before it is acted on, since onStatus() may end or restart the job.
        // Statuses that onStatus() does not know are acknowledged too.
        if (const auto xmpp = host() ? host()->xmppClient() : nullptr)
            xmpp->sendQadCommandResponse(iq);
        onStatus(iq, body);
        return;
    }
    // RemotePrinting sends its own answer to a print request, so a false result is only logged.
    if (!m_printing || !m_printing->handleAction(iq, body))
        qWarning("ConnectionJob (%llu): unexpected action \"%s\"", static_cast<unsigned long long>(id()),
                 qPrintable(body.value(Names::QAD_ACTION_FIELD).toString().left(32)));
}

// A status outside the branches below is logged and leaves the job as it was.
void QadTakeoverJob::onStatus(const QadCommandIq&, const QJsonObject& body)
{
    const QString status = body.value(Names::QAD_STATUS_FIELD).toString();
    const QString reason = body.value(Names::QAD_STATUS_REASON_FIELD).toString();
    qInfo("ConnectionJob (%llu): qad_status \"%s\" (%s)", static_cast<unsigned long long>(id()),
          qPrintable(status.left(32)), qPrintable(reason.left(32)));
    if (status == Names::QAD_STATUS_READY) {
        const QString token = body.value(Names::QAD_TOKEN_FIELD).toString();
        // Without a token the viewer is not started and the job goes on waiting.
        if (token.isEmpty()) {
            qWarning("ConnectionJob (%llu): \"ready\" without a qad_token", static_cast<unsigned long long>(id()));
            return;
        }
        // Must come before startViewer(), which hands over the text of the link as it stands at
        // that moment.
        setLinkParam(link_params::QAD_TOKEN, token);
        startViewer();
    } else if (status == Names::QAD_STATUS_RESTART) {
        requestRestart(END_SESSION);
    } else if (status == Names::QAD_STATUS_FINISH) {
        endSession(END_SESSION);
    } else if (status == Names::QAD_STATUS_DENIED) {
        // The reason tells an expired approval from a refusal by the user; any other reason counts
        // as a refusal.
        endSession(reason == Names::QAD_APPROVAL_BY_TIMEOUT ? SESSION_REJECTED_BY_TIMEOUT : SESSION_REJECTED);
    } else if (status == Names::QAD_STATUS_ERROR) {
        // A reason that converts to OK is replaced by UNKNOWN_ERROR, so an "error" status cannot
        // close the session as a success.
        const SessionError error = jsonToSessionError(reason);
        endSession(error == OK ? UNKNOWN_ERROR : error);
    }
}

// The flag is cleared before the progress changes, so whatever the closing sets off, a restart
// included, sends no approval_cancel for a session the device has ended.
void QadTakeoverJob::endSession(SessionError error)
{
    m_deviceSession = false;
    updateProgress(PROGRESS_CLOSED, error);
}

// --- stop and restart ---

void QadTakeoverJob::cancelApproval()
{
    // Nothing is sent when no start went out, the device has ended the session, or the
    // cancellation was already made.
    if (!m_deviceSession || m_sessionKey.isEmpty())
        return;
    // Both are reset even if no client is left to send through. With the start id gone, a late
    // answer to start_qad no longer reaches onStartAnswer().
    m_deviceSession = false;
    m_startId.clear();
    const auto xmpp = host() ? host()->xmppClient() : nullptr;
    if (!xmpp)
        return;
    qInfo("ConnectionJob (%llu): approval_cancel", static_cast<unsigned long long>(id()));
    xmpp->sendQadCommand(jobs::qadRequest(deviceJid(), QadCommandIq::CMD_ACTION_QAD,
                                          {{Names::QAD_SESSION_KEY_FIELD, m_sessionKey},
                                           {Names::QAD_ACTION_FIELD, Names::QAD_ACTION_APPROVAL_CANCEL}}),
                         kCommandTimeoutMs);
}

// The error plays no part: the device gets the same cancellation whatever the reason.
void QadTakeoverJob::doStop(SessionError)
{
    cancelApproval();
}

void QadTakeoverJob::doRestart()
{
    // The viewer goes first, because startViewer() does nothing while the job still has one.
    closeViewer();
    if (!isSignallingLink()) {
        startViewer();
        return;
    }
    // Has to run before sendStart(), which replaces the session key that the cancellation must
    // carry.
    cancelApproval();
    // RemotePrinting ignores a second activate(), so the new session needs a new object. Tasks
    // accepted under the old key go with the old one.
    m_printing = std::make_unique<jobs::RemotePrinting>(host());
    sendStart();
}
