/*
 * Runs a takeover over a remoting connection to the device. Once the probe is answered, the
 * connection is opened with the link's token and the takeover settings and attached to the job.
 * From then on progress and host reports arrive through the policy callbacks, where "ready" starts
 * the viewer and "restart" asks for a new session.
 */
#include "jobs/takeover/RemoteTakeoverJob.h"

#include "remote/client/ConnectionToHost.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QtDebug>

using namespace remote::proto;
using Names = QadCommandNames;

RemoteTakeoverJob::RemoteTakeoverJob() = default;

RemoteTakeoverJob::~RemoteTakeoverJob() = default;

void RemoteTakeoverJob::proceed()
{
    openConnection();
}

void RemoteTakeoverJob::openConnection()
{
    // A missing client is treated like an unreachable device.
    if (!m_client) {
        qDebug("ConnectionJob (%llu): no remoting client for the device", static_cast<unsigned long long>(id()));
        finish(DEVICE_OFFLINE);
        return;
    }
    const ConnectionPtr connection =
        m_client->startTakeoverConnection(deviceJid(), link().token(), takeoverSettings(), nullptr);
    if (!connection) {
        failSession(INCOMPATIBLE_CONTENT);
        return;
    }
    attachConnection(connection, std::static_pointer_cast<RemoteTakeoverJob>(shared_from_this()));
    markConnecting();
}

void RemoteTakeoverJob::onPolicyProgress(ConnectionJobProgress progress, SessionError sessionError)
{
    updateProgress(progress, sessionError);
}

void RemoteTakeoverJob::onPolicyHostReport(const QJsonObject& status)
{
    if (hasEnded())
        return;
    const QString state = status.value(Names::RT_STATUS_FIELD).toString();
    qInfo("ConnectionJob (%llu): the device's host reports \"%s\"", static_cast<unsigned long long>(id()),
          qPrintable(state.left(32)));
    // Other states are only logged. A repeated "ready" is harmless, as startViewer() keeps a
    // viewer that already runs.
    if (state == Names::QAD_STATUS_READY)
        startViewer();
    else if (state == Names::QAD_STATUS_RESTART)
        requestRestart(END_SESSION);
}

void RemoteTakeoverJob::doStop(SessionError error)
{
    // Before the connection is attached there is nothing to disconnect.
    if (const ConnectionPtr connection = currentConnection())
        connection->disconnect(error);
}

void RemoteTakeoverJob::doRestart()
{
    closeViewer();
    // The old connection is taken off the job and, unless already closed, disconnected before
    // openConnection() attaches its successor.
    const ConnectionPtr lost = detachConnection();
    if (lost && lost->state() != remote::client::ConnectionToHost::CLOSED)
        lost->disconnect(END_SESSION);
    openConnection();
}
