/*
 * Supplies the file-transfer steps of a data job. prepareConnection fetches the relay address
 * before connecting, and doOnConnecting checks the negotiated contents and passes the address to
 * the new window. The job's id is the key for raising and closing that window.
 */
#include "jobs/data/RemoteFileJob.h"

#include "jobs/host/JobHost.h"
#include "jobs/host/JobWindow.h"
#include "portal/bridge/PortalRequests.h"
#include "remote/proto/RemoteConfig.h"

#include <QtDebug>

RemoteFileJob::RemoteFileJob() = default;

void RemoteFileJob::getRelayUrl(const std::function<void(const QString&)>& callback) const
{
    if (const auto requests = portal())
        requests->relayUrl(callback);
    else if (callback)
        callback(QString());
}

void RemoteFileJob::prepareConnection(std::function<void()> ready)
{
    if (!m_relayUrl.isEmpty()) {
        ready();
        return;
    }
    const std::weak_ptr<ConnectionJob> weak = shared_from_this();
    // The job connects only when `ready` runs, so this callback must call it even for an empty
    // address.
    getRelayUrl([weak, ready = std::move(ready)](const QString& url) {
        const auto job = lockRunning<RemoteFileJob>(weak);
        if (!job)
            return;
        // Listing works without one; transfers then report their failure.
        if (url.isEmpty())
            qWarning("ConnectionJob (%llu): no relay address for file transfers",
                     static_cast<unsigned long long>(job->id()));
        // Stored before ready(), which may lead on to doOnConnecting, where the address is read.
        job->m_relayUrl = url;
        ready();
    });
}

RemoteDataJob::ConnectionPtr RemoteFileJob::openConnection(remote::client::RemotingClient& client, const QString& jid,
                                                            const QJsonObject& auth)
{
    return client.startRemoteFileConnection(jid, nullptr, auth, QJsonObject());
}

void RemoteFileJob::doOnConnecting()
{
    const auto contents = config();
    // A session can be accepted without remote-file in its contents; the job then ends before a
    // window is created.
    if (!contents || !contents->contains(remote::proto::REMOTE_FILE)) {
        finish(FILE_TRANSFER_FORBIDDEN);
        return;
    }
    jobs::JobWindow* window =
        host() ? host()->createFileManager(std::static_pointer_cast<RemoteFileJob>(shared_from_this()), id()) : nullptr;
    // Set before the window is shown. A null window is left to showWindow, which logs it and
    // finishes the job.
    if (window)
        window->setServiceUrl(m_relayUrl);
    showWindow(window);
}

void RemoteFileJob::doRaiseWindow()
{
    if (!host())
        return;
    if (jobs::JobWindow* window = host()->getFileManager(id()))
        window->raise();
}

void RemoteFileJob::doFinish()
{
    reportError();
    if (host())
        host()->closeFileManager(id());
}
