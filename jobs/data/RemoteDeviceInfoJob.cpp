/*
 * Supplies the device-information steps of a data job: openConnection chooses the kind of
 * connection, and doOnConnected has the host create the view. The view is created under the job's
 * id, and doRaiseWindow finds it again by that id.
 */
#include "jobs/data/RemoteDeviceInfoJob.h"

#include "jobs/host/JobHost.h"
#include "jobs/host/JobWindow.h"
#include "portal/bridge/PortalRequests.h"

RemoteDeviceInfoJob::RemoteDeviceInfoJob() = default;

void RemoteDeviceInfoJob::getDeviceDataFromPortal(const DeviceDataCallback& callback) const
{
    if (const auto requests = portal()) {
        requests->deviceDetails(deviceToken(), callback);
        return;
    }
    // The callback takes a non-const reference, so the empty answer must be a named object; it
    // lives only until this method returns.
    qmltransport::DeviceDetailDataResponse none{QString()};
    if (callback)
        callback(none);
}

RemoteDataJob::ConnectionPtr RemoteDeviceInfoJob::openConnection(remote::client::RemotingClient& client,
                                                                  const QString& jid, const QJsonObject& auth)
{
    return client.startRemoteInfoConnection(jid, nullptr, auth);
}

void RemoteDeviceInfoJob::doOnConnected()
{
    showWindow(host() ? host()->createDeviceInfo(std::static_pointer_cast<RemoteDeviceInfoJob>(shared_from_this()), id())
                      : nullptr);
}

void RemoteDeviceInfoJob::doRaiseWindow()
{
    if (!host())
        return;
    if (jobs::JobWindow* view = host()->getDeviceInfo(id()))
        view->raise();
}

void RemoteDeviceInfoJob::doFinish()
{
    if (!wasLinked())
        reportError();
}
