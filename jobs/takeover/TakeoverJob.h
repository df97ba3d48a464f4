#pragma once

#include "foundation/takeover/RelaySupport.h"
#include "jobs/core/ConnectionJob.h"
#include "jobs/core/TakeoverType.h"
#include "jobs/link/LumovLink.h"
#include "jobs/viewer/ViewerManager.h"
#include "signalling/client/QadCheckResult.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTimer;

namespace portal {
class PortalRequests;
}
namespace qmltransport {
class QmlResponse;
}

// What both takeover jobs do before their own path: the portal's takeover
// link (TakeoverLinkAnswer.h), the takeover settings for the device, and a
// probe of the device's agent (check_point, answered within 5 s or the job
// ends). Then the job's path runs (proceed()); every path ends in the
// viewer, which the job starts through the viewer manager with the link.
// The job is linked, and connected, once the viewer shows the session; it
// ends when the viewer closes.
class TakeoverJob : public ConnectionJob
{
    Q_OBJECT

public:
    static constexpr int kProbeTimeoutMs = 3000;
    static constexpr int kProbeGuardMs = 5000;

    ~TakeoverJob() override;

    // `variant` is a resolved one (1 to 4). The job keeps the portal only
    // weakly; the viewer manager outlives every job.
    void init(const QString& deviceToken, TakeoverType variant, jobs::ViewerManager* viewers,
              const std::shared_ptr<portal::PortalRequests>& portal);

    RemoteToolType tool() const override { return RemoteToolType::Takeover; }
    TakeoverType variant() const { return m_variant; }

    // The variant a request runs: the default is the new takeover over
    // signalling when the device supports it and "Debug/ForceLumov" is off,
    // else the viewer-link takeover over signalling.
    static TakeoverType resolveVariant(TakeoverType requested, const DeviceInfo& device, bool forceLumov);
    // Per operating system, the agent version from which the device's side
    // may relay too.
    static const common::OsVersionSet& bothSidesRelayMinimums();

    const LumovLink& link() const { return m_link; }
    const QString& connectionType() const { return m_connectionType; }
    bool isSignallingLink() const;
    int policy() const { return m_policy; }
    const QJsonObject& takeoverSettings() const { return m_settings; }
    // The agent JID the probe went to.
    const QString& deviceJid() const { return m_deviceJid; }

protected:
    explicit TakeoverJob(QObject* parent = nullptr);

    // The link is there and the device answered: the job's own path.
    virtual void proceed() = 0;

    // Replaces (or adds) one parameter of the link's params.
    void setLinkParam(const QString& key, const QString& value) { m_link.setAdditionalParam(key, value); }
    jobs::ViewerManager* viewers() const { return m_viewers; }
    // Starts the viewer with the link as it stands, unless one runs; a
    // viewer that cannot start ends the job.
    void startViewer();
    void closeViewer();

    void doStart() override;
    void doOnClosed() override;
    void doFinish() override;
    void doRaiseWindow() override;

private:
    void onLinkAnswer(const qmltransport::QmlResponse& answer);
    void probe();
    void onProbeResult(const QString& jid, QadCheckResult result);
    void endProbe();
    void onViewerReady(quint64 jobId);

    TakeoverType m_variant = TakeoverType::QadOnProtoQad;
    QPointer<jobs::ViewerManager> m_viewers;
    std::weak_ptr<portal::PortalRequests> m_portal;
    LumovLink m_link;
    QString m_connectionType;
    int m_policy = 0;
    QJsonObject m_settings;
    QString m_deviceJid;
    QString m_resource;
    QTimer* m_probeGuard = nullptr;
    QMetaObject::Connection m_probeAnswers;
};
