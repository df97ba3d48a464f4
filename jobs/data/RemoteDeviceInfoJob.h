#pragma once

#include "jobs/data/RemoteDataJob.h"

#include <functional>

namespace qmltransport {
class DeviceDetailDataResponse;
}

// The job of one device-information session. Its view opens once the
// session is connected (approved); closing the view's tab finishes the job.
class RemoteDeviceInfoJob : public RemoteDataJob
{
    Q_OBJECT

public:
    using DeviceDataCallback = std::function<void(qmltransport::DeviceDetailDataResponse&)>;

    RemoteDeviceInfoJob();

    RemoteToolType tool() const override { return RemoteToolType::RemoteDeviceInfo; }

    // The portal's details of the device, later; at once an empty (invalid)
    // answer when there is no portal.
    void getDeviceDataFromPortal(const DeviceDataCallback& callback) const;

protected:
    ConnectionPtr openConnection(remote::client::RemotingClient& client, const QString& jid,
                                 const QJsonObject& auth) override;
    void doOnConnected() override;
    void doRaiseWindow() override;
    // Reports why the job ended only when it never got its view; the view
    // shows the rest itself.
    void doFinish() override;
};
