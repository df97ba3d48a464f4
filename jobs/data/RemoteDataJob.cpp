/*
 * Gets a data job from its link token to a connection, and stops or restarts it. doStart uses the
 * token from init or asks the portal for one; prepareThenConnect then lets the subclass prepare,
 * and connectToDevice opens and attaches the connection. A restart goes straight to
 * connectToDevice with the stored token. Callbacks hold the job weakly, so a pending answer does
 * not keep it alive.
 */
#include "jobs/data/RemoteDataJob.h"

#include "jobs/core/AgentAddress.h"
#include "jobs/core/LinkAnswer.h"
#include "jobs/host/JobHost.h"
#include "jobs/host/JobWindow.h"
#include "jobs/link/LumovLink.h"
#include "portal/bridge/PortalRequests.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/helper/SessionFields.h"

#include <QtDebug>

using remote::client::RemotingClient;
using namespace remote::proto;

RemoteDataJob::RemoteDataJob(QObject* parent)
    : ConnectionJob(parent)
{
}

void RemoteDataJob::init(const QString& deviceToken, const QString& linkText, RemotingClient::_ptr client,
                         const std::shared_ptr<portal::PortalRequests>& portal)
{
    const DeviceInfo device = host() ? host()->deviceInfo(deviceToken) : DeviceInfo();
    setDevice(deviceToken, device.name, device.id);
    // An invalid link leaves m_linkToken empty, and that is what makes doStart ask the portal.
    const LumovLink link(linkText);
    if (link.isValid())
        m_linkToken = link.token();
    m_client = std::move(client);
    m_portal = portal;
}

std::shared_ptr<remote::client::RemoteConnectionToHost> RemoteDataJob::connection() const
{
    return std::dynamic_pointer_cast<remote::client::RemoteConnectionToHost>(currentConnection());
}

QString RemoteDataJob::linkToken(const qmltransport::QmlResponse& answer)
{
    const LumovLink link(jobs::linkTextOf(answer));
    return link.isValid() ? link.token() : QString();
}

// --- start ---

void RemoteDataJob::doStart()
{
    if (!m_linkToken.isEmpty()) {
        prepareThenConnect();
        return;
    }
    const auto requests = portal();
    if (!requests) {
        qWarning("ConnectionJob (%llu): no portal to ask for the session link", static_cast<unsigned long long>(id()));
        finish(PORTAL_ERROR);
        return;
    }
    const std::weak_ptr<ConnectionJob> weak = shared_from_this();
    // The answer may come when the job is already gone; the callback then does nothing.
    requests->toolLink(deviceToken(), int(tool()), [weak](const qmltransport::QmlResponse& answer) {
        if (const auto job = lockRunning<RemoteDataJob>(weak))
            job->onLinkAnswer(answer);
    });
}

void RemoteDataJob::onLinkAnswer(const qmltransport::QmlResponse& answer)
{
    m_linkToken = linkToken(answer);
    if (m_linkToken.isEmpty()) {
        qWarning("ConnectionJob (%llu): the portal gave no session link (status %d, code %d)",
                 static_cast<unsigned long long>(id()), answer.status(), answer.code());
        finish(PORTAL_ERROR);
        return;
    }
    prepareThenConnect();
}

void RemoteDataJob::prepareThenConnect()
{
    const std::weak_ptr<ConnectionJob> weak = shared_from_this();
    prepareConnection([weak] {
        if (const auto job = lockRunning<RemoteDataJob>(weak))
            job->connectToDevice();
    });
}

void RemoteDataJob::connectToDevice()
{
    // Worked out anew for each connection, so a restart does not reuse the JID of the lost one.
    const QString jid = host() ? jobs::agentJid(*host(), deviceToken(), m_resource) : QString();
    if (!m_client || jid.isEmpty()) {
        qDebug("ConnectionJob (%llu): no agent of the device is on line", static_cast<unsigned long long>(id()));
        finish(DEVICE_OFFLINE);
        return;
    }
    const ConnectionPtr connection = openConnection(*m_client, jid, QJsonObject{{remote::helper::TOKEN_FIELD, m_linkToken}});
    if (!connection) {
        failSession(INCOMPATIBLE_CONTENT);
        return;
    }
    // The cast is needed because ConnectionJob is no StateHandler; RemoteDataJob derives from
    // both. The resulting pointer shares ownership with the job's other owners.
    attachConnection(connection, std::static_pointer_cast<RemoteDataJob>(shared_from_this()));
    markConnecting();
}

void RemoteDataJob::showWindow(jobs::JobWindow* window)
{
    if (!window) {
        qWarning("ConnectionJob (%llu): the application has no window for %s", static_cast<unsigned long long>(id()),
                 className());
        // NO_ERROR has no user text, so the warning in the log is what tells the reason.
        finish(NO_ERROR);
        return;
    }
    window->show();
    setLinked();
}

// --- stop and restart ---

void RemoteDataJob::doStop(SessionError error)
{
    // The local copy keeps the connection alive during disconnect(), even if a callback detaches
    // it meanwhile.
    if (const ConnectionPtr connection = currentConnection())
        connection->disconnect(error);
}

void RemoteDataJob::doRestart()
{
    // Detached before it is disconnected, so that the CLOSED state of the old connection is
    // ignored and not taken as progress of the restarted job.
    const ConnectionPtr lost = detachConnection();
    if (lost && lost->state() != remote::client::ConnectionToHost::CLOSED)
        lost->disconnect(END_SESSION);
    connectToDevice();
}

void RemoteDataJob::onPolicyProgress(ConnectionJobProgress progress, SessionError sessionError)
{
    updateProgress(progress, sessionError);
}
